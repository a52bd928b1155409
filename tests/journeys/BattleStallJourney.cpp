#include "Battles.h"
#include "game/data/Role/RoleData.h"

namespace {

using battles::hero;
using battles::QUIT;

constexpr int CLEARED = 200104;
// Two waves: a stall can come between them.
constexpr int TWO_WAVES = 200105;
constexpr const char* CLOSE = "FightingPanel/closeBtn";

// A battle request whose answer never reaches the client, however often it is sent again.
struct Stall {
    const char* command;
    const char* action;
    const char* button;
    // Scripted once the battle is under way: the battle's own first request is answered.
    bool once;
};
constexpr Stall STALLS[] = {
    {"RAID_INFO", "drop", "selfFtBtn", false},
    {"BATTLE", "drop", "selfFtBtn", true},
    {"RAID_MISSION_REWARD", "drop", "selfFtBtn", false},
    // A dropped step would still be taken by the server and its round polled: this one never reaches it.
    {"BATLLE_ACTION", "forbid", "handFtBtn", false},
};

}  // namespace

// A battle whose end or next step never comes shows its hidden way out, which leaves without a win.
class BattleStallJourney : public BattleJourney {
protected:
    void stall(const Stall& stall) {
        for (int send = 0; send < CheckServerManager::MAX_SENDS; ++send)
            next(std::string(R"({"command": ")") + stall.command + R"(", "action": ")" + stall.action + R"("})");
    }
    // Computed battles are played fast; the speed holds for the battles after.
    void fast() {
        if (FightingManager::inst().fightingSpeed != 0)
            play().until("FightingPanel/speedMc").tap("FightingPanel/speedMc");
    }
};

TEST_F(BattleStallJourney, AStalledBattleShowsItsWayOutWhichLeavesWithoutAWinAndTheMissionCanBeFoughtAgain) {
    enter(hero(20, CLEARED));
    openDungeon();
    for (const Stall& each : STALLS) {
        SCOPED_TRACE(each.command);
        openMission(TWO_WAVES);
        if (!each.once) stall(each);
        play().tap(std::string("ectypeAlertPanel/") + each.button).until([&] { return bool(battle()); }, "the battle");
        if (each.once) stall(each);
        if (std::string(each.button) == "selfFtBtn") fast();
        play().until(CLOSE);
        shot(std::string("stall-") + each.command + ".png");
        EXPECT_FALSE(play().shows("FightingPanelJiesuan")) << "no result came";
        EXPECT_NE(last(each.command), "");

        play().tap(CLOSE).until("ectypePanelMc");
        settle();
        play().until([&] { return !dungeon()->missionIcons().empty(); }, "the chapter's missions");
        EXPECT_FALSE(battle());
        EXPECT_EQ(RoleData::inst().missionId, CLEARED) << "a stalled battle counts no win";
        // What the client never heard of is forgotten, and the next fight starts clean.
        httpReset();
    }
    openMission(TWO_WAVES);
    play().tap("ectypeAlertPanel/selfFtBtn").until([&] { return bool(battle()); }, "the battle");
    fast();
    play().until(QUIT);
    EXPECT_TRUE(play().shows("FightingPanelJiesuan/victory"));
    play().tap(QUIT).until("ectypePanelMc");
    EXPECT_EQ(RoleData::inst().missionId, TWO_WAVES);
}
