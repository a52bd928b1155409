/*
 * Drives the leaderboard screen through real taps and checks its rows, tabs and info blocks
 * against the replies of the practice gateway. A test first enters the game with a prepared hero,
 * then opens the screen, and reads the rows from the list of the panel that is current at that
 * moment. Replies arrive after the taps, so rows are checked only once the traffic has settled.
 * The later tests cover a late reply, repeated opening and closing, and random play with faults.
 */
#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/rank/RankPanel.h"
#include "game/view/panel/role/RolePanelNew.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// A level-45 swordsman past the newbie guide's last module, in a guild or not.
nlohmann::json player(int legionId = 0) {
    nlohmann::json game = battles::hero(45, 1001);
    game["roleData"]["guideId"] = 99;
    // 0 means no guild, which hides tabBtn2; 5 brings it up.
    game["roleData"]["legionId"] = legionId;
    return game;
}

}  // namespace

// The leaderboards from the map's rank button: the level, guild and combat-power boards.
class RankJourney : public Journey {
protected:
    // Looked up anew at each call. The tests read an empty result as the boards being closed, so
    // rows() and cell() need the panel open.
    static Ref<RankPanel> ranks() { return UIManager::inst().getCurOpenPanel().as<RankPanel>(); }
    void openRanks() {
        play().tap("rankBtn").until("rankMc");
        settle();
        play().wait(300);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(ranks());
    }
    static std::vector<Ref<DisplayObject>> rows() { return ranks()->list()->content(); }
    // Rows count from 0, while txt1 shows the rank from 1. A missing row makes at() throw.
    static std::string cell(std::size_t row, const char* part) {
        return rows().at(row).as<Clip>()->part<TextField>(part)->text();
    }
    void tapTab(int tab) {
        play().tap("rankMc/tabBtn" + std::to_string(tab));
        settle();
        play().wait(300);
    }
};

TEST_F(RankJourney, WithoutAGuildTheLevelBoardAndThePowerBoardShowAndANameOpensThePlayer) {
    enterPolled(player());
    openRanks();
    EXPECT_FALSE(play().shows("rankMc/tabBtn2"));
    EXPECT_TRUE(play().shows("rankMc/myInfo"));
    EXPECT_FALSE(play().shows("rankMc/unionInfo"));
    // Fatal, because the lines below index into these rows.
    ASSERT_EQ(rows().size(), 30u);
    int general = 0;
    for (std::size_t i = 0; i < rows().size(); ++i) {
        EXPECT_EQ(cell(i, "txt1"), std::to_string(i + 1));
        if (cell(i, "txt3") == "通用") ++general;
    }
    EXPECT_EQ(general, 1) << "the wanderer of job 1004";
    EXPECT_EQ(play().textOf("rankMc/myInfo/txt2"), "45");
    EXPECT_NE(play().textOf("rankMc/warPower").find("战力   "), std::string::npos);
    shot("ranks.png");

    // A name opens that player's character screen.
    std::string name = cell(0, "txt2");
    play().tap(*rows().front().as<Clip>()->part<TextField>("txt2")).until("rolePanelNew");
    settle();
    EXPECT_NE(last("OTHER_ROLE_DATA"), "");
    play().wait(500);
    shot("ranks-player.png");
    play().tap("rolePanelNew/closeBtn").wait(300);
    EXPECT_TRUE(ranks());

    tapTab(3);
    EXPECT_EQ(ranks()->board(), RankPanel::POWER);
    ASSERT_EQ(rows().size(), 30u);
    // rfind from position 0 tests the prefix alone: "lv 45" gives 0, "x lv 45" gives npos.
    EXPECT_EQ(cell(0, "txt3").rfind("lv ", 0), 0u);
    shot("ranks-power.png");
    tapTab(1);
    EXPECT_EQ(cell(0, "txt2"), name);
}

TEST_F(RankJourney, InAGuildTheGuildBoardShowsTheGuildsBlock) {
    enterPolled(player(5));
    openRanks();
    ASSERT_TRUE(play().shows("rankMc/tabBtn2"));
    tapTab(2);
    EXPECT_TRUE(play().shows("rankMc/unionInfo"));
    EXPECT_FALSE(play().shows("rankMc/myInfo"));
    ASSERT_EQ(rows().size(), 15u);
    EXPECT_EQ(cell(0, "txt4"), "98000");
    shot("ranks-guilds.png");
}

// The power answers first and lifts the wait indicator while the level board is still out: the combat-power board
// chosen meanwhile keeps its rows when the level board lands.
TEST_F(RankJourney, ADelayedLevelReplyAfterSwitchingToCombatPowerLeavesThePowerRows) {
    enterPolled(player());
    // Set before the tap, since opening the panel is what asks for the level board.
    next(R"({"command": "RANK", "action": "delay", "ms": 2500})");
    // openRanks and tapTab would settle, and so wait out the delay this test depends on.
    play().tap("rankBtn").until("rankMc");
    play().until([&] { return play().textOf("rankMc/warPower").find("战力") != std::string::npos; },
                 "the combat power");
    play().tap("rankMc/tabBtn3");
    play().until([] { return !ranks()->list()->content().empty(); }, "the combat-power rows");
    // Lets the held level reply land; checked earlier, the rows would prove nothing.
    settle();
    play().wait(500);
    EXPECT_EQ(ranks()->board(), RankPanel::POWER);
    // Both boards have 30 rows, so only the text of txt3 tells them apart.
    ASSERT_EQ(rows().size(), 30u);
    EXPECT_EQ(cell(0, "txt3").rfind("lv ", 0), 0u) << "a combat-power row";
}

TEST_F(RankJourney, OpeningAndClosingTheBoardsTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player(5));
    expectRoundsLeaveNothing([&] {
        play().tap("rankBtn");
        settle();
        play().tap("rankMc/tabBtn2");
        settle();
        play().tap("rankMc/tabBtn3");
        settle();
        play().tap("rankMc/bg/closeBtn");
    });
}

// Random taps from the boards while the gateway misbehaves end back on the world map with nothing gone wrong.
TEST_F(RankJourney, TheMonkeyFindsItsWayBackFromTheBoardsAgainstFaults) {
    enterPolled(player(5));
    openRanks();
    // With 0 actions only the way back is played.
    play().monkey(5, 0);
    EXPECT_FALSE(ranks());
    openRanks();
    // Set after the boards are open again, so that the faults meet the random taps and not the
    // opening.
    faults(5);
    play().monkey(5, 60);
    EXPECT_FALSE(ranks());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
