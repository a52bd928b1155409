#pragma once

#include <cstdint>
#include <vector>

#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class CfgRaidMission;
class Clip;
class MouseEvent;
class Record;

/// The dungeon screen's mission dialog: the mission's name and level, today's attempts, up to two pages of what
/// it may drop, and the auto fight, the manual fight and the sweep. A fight is let in by the server before it
/// starts, and the dialog remembers the chapter and tab so the dungeon screen reopens on them after the battle.
class AlertPanel : public Sprite {
public:
    /// A fight was let in and asked for; the dungeon screen closes.
    static constexpr const char* STAR_FIGHTING = "starFigting";
    /// A sweep's reply has been kept in the panel manager for the result to show.
    static constexpr const char* MOP_UP_REWARD = "MopUpReward";

    static constexpr int PAGE = 4;
    static constexpr int PAGES = 2;
    /// Fight modes: the server's computed record, or stepped with the player's skills.
    static constexpr int AUTO = 1;
    static constexpr int MANUAL = 2;

    AlertPanel(std::int32_t missionId, std::int32_t raidId);

    /// The tab the dialog was opened from, which is also the battle's type: 1 normal, 10 elite.
    int raidType = 1;

    /// Today's attempts left, as the server counts them.
    void setSurplusNum(std::int32_t count);
    /// The guide lights up the manual fight.
    void guide();
    void onCount(const Value& reply);

    std::int32_t missionId() const { return missionId_; }
    /// The page of drops on show, from 0.
    int page() const { return page_; }

private:
    void build();
    void collectDrops();
    void showPage(int page);
    void emptySlot(int slot);
    void fillSlot(int slot, const Record& row);
    void onPrevious();
    void onNext();
    void onSlot(MouseEvent& e);

    void onAuto();
    void onManual();
    void fight(int mode);
    void onEntered(const Value& reply);
    void sweep();
    void onSwept(const Value& reply);
    Ref<SoundButton> manualBtn_;
    void close();

    std::int32_t missionId_;
    std::int32_t raidId_;
    Ref<CfgRaidMission> mission_;
    Ref<Sprite> veil_;
    Ref<Clip> skin_;
    SoundButtons buttons_;
    std::vector<Ref<Clip>> slots_;
    std::vector<std::int32_t> drops_;
    int page_ = 0;
    std::int32_t count_ = 0;
    int mode_ = AUTO;
};
