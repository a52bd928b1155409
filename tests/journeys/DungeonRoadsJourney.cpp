/*
 * Plays three ways into a fight or its rewards: sweeping a mission already beaten, an elite
 * mission, and the tribulation reached from the character screen. Each journey seeds the gateway
 * with a hero, enters the game and drives it by taps, waiting on screen text or panel state before
 * it goes on. The results are then compared on both sides: the client's singletons such as
 * RoleData, and the gateway's own record from gameNow().
 */
#include "Battles.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/view/panel/duJie/DujiePanel.h"

namespace {

using battles::hero;
using battles::QUIT;

constexpr int FIRST_MISSION = 200101;
constexpr int FIRST_ELITE_MISSION = 300101;
constexpr int SECOND_ELITE_MISSION = 300102;
// The hero's silver on entering. Gains and costs are worked out from it, so it must match what
// hero() grants.
constexpr int SILVER = 100000;
constexpr const char* SWEEP = "ectypeSaodangJiesuan";

}  // namespace

// The other roads of the dungeon and the tribulation, from where the player starts them to their end and back.

TEST_F(BattleJourney, ASweepOfAThreeStarMissionCreditsItsDropsWhenDismissedAndUsesUpItsAttempts) {
    nlohmann::json game = hero(20, 200104);
    // The json library reads nested pairs that begin with a string as objects, so this becomes
    // {"stars": {"200101": 3}}. Object keys must be strings, hence to_string.
    game["raids"] = {{"stars", {{std::to_string(FIRST_MISSION), 3}}}};
    enter(game);
    openDungeon();
    // Read before the sweep, to be compared once the sweep has been dismissed.
    std::string header = play().textOf("ectypePanelMc/fightTimesTxt");
    openMission(FIRST_MISSION);
    play().until([&] { return play().textOf("ectypeAlertPanel/num") == "5"; }, "the attempts left");

    play().tap("ectypeAlertPanel/downFtBtn").until(SWEEP);
    settle();
    play().wait(500);
    shot("sweep.png");
    EXPECT_NE(last("MOP_UP").find(R"("account":5)"), std::string::npos) << last("MOP_UP");
    EXPECT_FALSE(play().shows("ectypeAlertPanel")) << "the dialog gives way to the result";
    // The gateway has already added the drops while the client still holds the old sum. With
    // 100500 here, the window would show 500 and RoleData would stay at 100000 until the reward
    // button is tapped.
    nlohmann::json after = gameNow();
    int silver = after["roleData"]["silver"].get<int>();
    ASSERT_GT(silver, SILVER);
    EXPECT_EQ(play().textOf(std::string(SWEEP) + "/money"), std::to_string(silver - SILVER));
    EXPECT_EQ(RoleData::inst().silver(), SILVER) << "the sweep is credited when it is dismissed";

    play().tap(std::string(SWEEP) + "/getRewardBtn").wait(300);
    EXPECT_FALSE(play().shows(SWEEP));
    EXPECT_EQ(RoleData::inst().silver(), silver);
    EXPECT_EQ(HeroDataNew::inst().experience(), after["hero"]["experience"].get<int>());
    // Stops here if nothing dropped, since two empty bags would match and prove nothing.
    ASSERT_FALSE(after["itemData"]["items"].empty());
    expectBagMatchesGateway();
    EXPECT_EQ(play().textOf("ectypePanelMc/fightTimesTxt"), header) << "a sweep is no challenge";

    // Every attempt of the day went into the sweep.
    openMission(FIRST_MISSION);
    play().until([&] { return play().textOf("ectypeAlertPanel/num") == "0"; }, "no attempt left");
    play().tap("ectypeAlertPanel/closeBtn").tap("ectypePanelMc/closeBtn").wait(300);
    EXPECT_FALSE(dungeon()->parent());
    EXPECT_TRUE(play().shows("city_1003"));
}

TEST_F(BattleJourney, AnEliteMissionWonRaisesTheEliteProgressAndTheDungeonReopensOnTheEliteTab) {
    // The second argument is the progress on the normal line, expected to be still 200104 after
    // the elite win.
    enter(hero(20, 200104));
    openDungeon();
    play().tap("ectypePanelMc/tapBtn_2");
    settle();
    // The empty test must come first: the condition is tried repeatedly while the list may be
    // unfilled, and front() needs an element.
    play().until([&] { return !dungeon()->missions().empty() && dungeon()->missions().front() == FIRST_ELITE_MISSION; },
                 "the elite chapter");
    EXPECT_NE(last("RAID_STARS").find(R"("cfgRaidId":3001)"), std::string::npos) << last("RAID_STARS");
    openMission(FIRST_ELITE_MISSION);
    fightToTheEnd("selfFtBtn");
    play().wait(1500);
    shot("elite-won.png");
    EXPECT_EQ(battle()->type(), EctypePanel::ELITE);
    EXPECT_TRUE(play().shows("FightingPanelJiesuan/victory"));

    play().tap(QUIT).until("ectypePanelMc");
    settle();
    play().until([&] { return !dungeon()->missions().empty() && dungeon()->missions().front() == FIRST_ELITE_MISSION; },
                 "the elite chapter again");
    EXPECT_EQ(dungeon()->currentRaidType, EctypePanel::ELITE);
    EXPECT_EQ(RoleData::inst().areaMissionId, FIRST_ELITE_MISSION);
    EXPECT_EQ(RoleData::inst().missionId, 200104) << "an elite win leaves the normal line alone";
    EXPECT_EQ(gameNow()["roleData"]["areaMissionId"], FIRST_ELITE_MISSION);
    expectBagMatchesGateway();
    // Winning the first elite mission opens the second, so its lock is hidden.
    EXPECT_FALSE(seal(SECOND_ELITE_MISSION).part<DisplayObject>("icon_lock")->visible());
    play().wait(500);
    shot("elite-back.png");
}

TEST_F(BattleJourney, TheTribulationOfTheCharacterScreenIsPaidForOnceAndShowsTheNextGradeWhenWon) {
    nlohmann::json game = hero(35, 200104);
    // Starts before the first grade; the win raises this to 1.
    game["roleData"]["recordId"] = 0;
    enter(game);
    play().tap("roleHead").until("rolePanelNew");
    settle();
    play().tap("rolePanelNew/dujieBtn").until("dujie");
    play().until([&] { return play().textOf("dujie/monsterName") == "练气"; }, "the first grade");
    EXPECT_FALSE(play().shows("rolePanelNew")) << "the character screen gives way";
    // The gap is one ideographic space followed by three plain ones, and the comparison is exact.
    EXPECT_EQ(play().textOf("dujie/attTxt"), "生命值\u3000   +800");
    play().wait(500);
    shot("tribulation.png");

    play().tap("dujie/dujieBtn").until("AlertFrame/okBtn");
    EXPECT_NE(play().textOf("AlertFrame/txt").find("渡劫需要20000银子祭天！现在开始渡劫吗？"), std::string::npos);
    play().tap("AlertFrame/okBtn").until([&] { return bool(battle()); }, "the battle screen");
    httpReset();
    shot("tribulation-loading.png");
    // Four on the field: played fast, once the grade asked under the battle is in.
    settle();
    play().tap("FightingPanel/speedMc");
    play().until(QUIT).wait(1500);
    shot("tribulation-won.png");
    EXPECT_EQ(battle()->type(), DujiePanel::BATTLE_TYPE);
    EXPECT_TRUE(play().shows("FightingPanelJiesuan/victory"));
    EXPECT_NE(last("RAID_MISSION_REWARD"), "");

    play().tap(QUIT).until([&] { return !battle(); }, "the battle gone");
    settle();
    // The screen beneath asked for the grade while the battle played; it shows the next one now.
    play().until([&] { return play().textOf("dujie/monsterName") == "筑基"; }, "the next grade");
    EXPECT_EQ(RoleData::inst().recordId, 1);
    // One payment leaves 100000 - 20000 = 80000 on client and gateway alike; a second charge would
    // leave 60000.
    EXPECT_EQ(RoleData::inst().silver(), SILVER - 20000);
    EXPECT_EQ(gameNow()["roleData"]["silver"], SILVER - 20000);
    play().wait(500);
    shot("tribulation-grade.png");
    // The next grade asks a higher level: its fight button stays shut.
    play().tap("dujie/dujieBtn").wait(300);
    // The same tap opened this alert for the first grade, so its absence after the wait shows the
    // button refused.
    EXPECT_FALSE(play().shows("AlertFrame"));

    play().tap("dujie/backBtn").wait(300);
    EXPECT_FALSE(play().shows("dujie"));
    EXPECT_TRUE(play().shows("roleHead"));
}
