#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/cfg/CfgLegionLevel.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class CustomList;
class Event;
class SoundButton;

/// The instance tab of the guild window: the missions of the guild's chapters, six a page on pages side by side,
/// those the guild's level opens with their challenge, the others locked; and the fights left today. Made anew at
/// every showing.
class InstanceView : public Sprite {
public:
    static constexpr int GUILD_CHAPTER = 2;
    static constexpr int SLOTS = 6;
    static constexpr const char* LEFT_TIMES = "剩余挑战次数：";

    InstanceView();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    /// The ids of the guild's missions, in the order the pages show them.
    const std::vector<std::int32_t>& missions() const { return missions_; }

private:
    void build();
    void showLeftTimes();
    void onMissionTap(Event& e);
    void onEntered(const Value& reply);
    void onBattle(const Value& reply);

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<CfgLegionLevel> level_;
    std::vector<std::int32_t> missions_;
    std::vector<Ref<SoundButton>> buttons_;
    // The mission of each open slot's button, by the button's name.
    std::map<std::string, std::int32_t> byButton_;
    std::int32_t entering_ = 0;
};
