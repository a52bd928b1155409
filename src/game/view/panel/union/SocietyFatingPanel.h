#pragma once

#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class CustomList;
class GongListData;
class Event;
class SoundButton;

/// The guild war's declaration list, laid into the activity hub while the war takes declarations: one row a guild,
/// each with the button that declares war on it. Only the guild's leader may declare; anyone else is told so and
/// nothing is sent.
class SocietyFatingPanel : public Sprite {
public:
    SocietyFatingPanel();

    /// Fills the list with one row a guild, in order, in place of what it held.
    void addItem(std::vector<Ref<GongListData>> guilds);

    const Ref<CustomList>& list() const { return list_; }

    static constexpr const char* NOT_LEADER_TEXT = "您非所在公会会长！！！";
    static constexpr const char* DECLARED_TEXT = "宣战成功！！！";

private:
    void onChoose(Event& e);
    void onDeclared(const Value& reply);

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    std::vector<Ref<GongListData>> guilds_;
    std::vector<Ref<SoundButton>> chooseBtns_;
};
