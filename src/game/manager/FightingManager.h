#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

class FightingPanel;
class FightingReply;
class RoundRecord;

/// The one road between the world map and the battle screen. It opens the screen for a battle reply and drops it
/// when the screen has quit, turns each round into the screen's action, passes the sprites' and loaders' reports
/// on to the screen and keeps the flags that outlive one battle. Every relay does nothing while no screen is open.
class FightingManager : public Object {
public:
    static FightingManager& inst();

    /// Starts a battle from a battle reply, or sets up its next wave on the open screen; `currentMissionID` is the
    /// dungeon mission whose background the battle shows. A reply that cannot be played is refused and opens
    /// nothing.
    void setFighting(const Value& data, std::int32_t currentMissionID);
    /// The screen has quit (or a level-up guide ends the battle): the screen goes and the map's music comes back.
    void fightingPanelOver();
    /// Quits the open battle at once, as at logout.
    void closeFighting();
    /// Starts one round on the screen.
    void fightingMotion(const RoundRecord& round);
    /// Shows the battle guide card of the guide's current step.
    void fightingGuideGoon();

    // Reports of the sprites and loaders, passed on to the open screen.
    void attackActionOver(bool isEffect = true, bool isRecoverPoint = true);
    void effectDisplacementM(std::int32_t uId);
    void effectActionOver();
    void skillActionOver(std::int32_t type, std::int32_t uId);
    void progressLength();
    void guide(const std::string& buttonName);
    void fightingGoon(std::int32_t id);

    /// The open battle screen, or empty.
    const Ref<FightingPanel>& panel() const { return panel_; }

    /// Playback speed: 0 fast, 1 normal; kept from battle to battle.
    std::int32_t fightingSpeed = 1;
    /// Stars of the last battle that reached its end.
    std::int32_t fightingStar = 1;
    /// Unit id of the player's own figure in the current battle.
    std::int32_t currenSelfUid = 0;
    /// An action is being played; a stepped battle starts a new round only while it is off.
    bool isAttick = false;
    /// The guide asked to stop before the next step; the screen shows the guide card instead. Each battle starts
    /// without it.
    bool isStopFighting = false;
    /// An in-battle guide step is running.
    bool isFightGuide = false;

    static constexpr const char* FIGHTING_MUSIC = "fighting";
    /// The guide module and step that lead into the first battle.
    static constexpr std::int32_t FIRST_BATTLE_MODULE = 3;
    static constexpr std::int32_t FIRST_BATTLE_STEP = 15;

private:
    void openPanel();
    void advanceGuideBeforeBattle();

    Ref<FightingPanel> panel_;
};
