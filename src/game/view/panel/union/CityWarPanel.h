#pragma once

#include <array>
#include <cstdint>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomList;
class Event;
class MouseEvent;
class SoundButton;

/// The city siege's team panel: three slots for the heads of a team of up to three, the button that makes a team
/// (which the panel's player then leads) and the one that queues it for a match. The leader's tap on an empty
/// slot lists the guild's members to invite. While the panel is shown it asks the team's news every second on the
/// timer "3", and while matching the match's state on "4"; both go with the panel whichever way it leaves the
/// display, and so does the panel manager's mark of a team (`isCityWarTeam`), once its quit has gone out.
class CityWarPanel : public State {
public:
    static constexpr int SLOTS = 3;

    CityWarPanel();

    const Ref<Clip>& skin() const { return skin_; }
    std::int32_t leaderRoleId() const { return leaderRoleId_; }
    bool isTeam() const { return isTeam_; }
    std::int32_t battleId() const { return battleId_; }
    /// Whether the slot (0 to 2) holds a member.
    bool filled(std::size_t slot) const { return filled_[slot]; }
    /// The invitation pop-up, once a leader's tap has made it.
    const Ref<Clip>& teamList() const { return teamList_; }

    static constexpr const char* CREATED_TEXT = "成功创建队伍！！！";
    static constexpr const char* NOT_LEADER_TEXT = "您不是队长！！！";
    static constexpr const char* STATUS_TEXT = "获取匹配状态信息！！！";
    static constexpr const char* MATCHED_TEXT = "匹配成功  获取战斗数据！！！";
    static constexpr const char* BATTLE_TEXT = "获取战斗数据成功！！！";

private:
    void onAdded(Event& e);
    void onRemoved(Event& e);
    void newsPoll();
    void onNews(const Value& reply);
    void onTeam(const Value& reply);
    void join(std::int32_t job, std::int32_t sex, std::int32_t level);
    void onSlot(MouseEvent& e);
    void onMembers(const Value& reply);
    void closeTeamList();
    void onCreate();
    void onCreated(const Value& reply);
    void onStart();
    void onMatching(const Value& reply);
    void matchPoll();
    void onStatus(const Value& reply);
    void onBattle(const Value& reply);
    void onClose();

    Ref<Clip> skin_;
    Ref<Clip> reading_;
    Ref<SoundButton> createsTeamBtn_;
    Ref<SoundButton> starFtBtn_;
    Ref<SoundButton> getAwardBtn_;
    Ref<SoundButton> closeBtn_;
    std::array<Ref<Clip>, SLOTS> grids_;
    std::array<bool, SLOTS> filled_{};
    Ref<Clip> teamList_;
    Ref<CustomList> names_;
    // Where the last tap on an empty slot was, in the panel's space: the pop-up opens there.
    double tapX_ = 0, tapY_ = 0;
    std::int32_t leaderRoleId_ = 0;
    bool isTeam_ = false;
    std::int32_t battleId_ = 0;
};
