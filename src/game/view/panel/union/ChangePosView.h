#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class SoundButton;

/// The guild window's view that gives one member a position: leader, which hands the leadership over, vice
/// leader or member. A change that the server takes becomes the player's position and the guild's leader in the
/// last guild read (`InfoView::unionInfo`) at once, so the member list after it shows the rights as they are now;
/// the player's enter-game position (`legionJob` of `RoleData`) stays as it was. Done or backed out of, the view
/// raises its close on the window, its parent.
class ChangePosView : public Sprite {
public:
    /// Raised on the window for a new member list.
    static constexpr const char* CLOSE_CHANGE_POS = "CLOSE_CHANGE_POS";
    static constexpr const char* CHANGED = "更换职位成功！";

    /// The positions of the three buttons, from post1 to post3.
    static constexpr std::int32_t LEADER = 2, VICE_LEADER = 1, MEMBER = 0;

    /// For the member of this name.
    explicit ChangePosView(std::string name);

    const Ref<Clip>& skin() const { return skin_; }
    const std::string& memberName() const { return name_; }

private:
    void onLeader() { give(LEADER); }
    void onViceLeader() { give(VICE_LEADER); }
    void onMember() { give(MEMBER); }
    void give(std::int32_t position);
    void onGiven(const Value& reply);
    void close();

    std::string name_;
    Ref<Clip> skin_;
    Ref<SoundButton> post1_;
    Ref<SoundButton> post2_;
    Ref<SoundButton> post3_;
    Ref<SoundButton> backBtn_;
};
