#include <chrono>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/worldBoss/WordBoosPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// The game's day, which turns at midnight of UTC+8, as the gateway counts it.
long long today() {
    using namespace std::chrono;
    return (duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + 8LL * 3600 * 1000) /
           (24LL * 3600 * 1000);
}

// A level-45 swordsman with 25 yuanbao, through the guide, whose bounty and ghoul palace have nothing waiting
// and whose slot game has its prize to collect.
nlohmann::json player(int guideDone, int bossFightsUsed = 0) {
    nlohmann::json game = battles::hero(45, 1001);
    game["roleData"]["guideId"] = guideDone;
    game["roleData"]["gold"] = 25;
    game["prompt"] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    game["roleData"]["zombieCount"] = 5;
    if (bossFightsUsed) game["boss"] = {{"day", today()}, {"bossCount", bossFightsUsed}};
    return game;
}

}  // namespace

// The activity hub from the HUD's home-page button, and the world boss behind its first banner.
class ActivityJourney : public Journey {
protected:
    static Ref<ActivityPanel> hub() { return UIManager::inst().getCurOpenPanel().as<ActivityPanel>(); }
    static Ref<WordBoosPanel> boss() { return UIManager::inst().getCurOpenPanel().as<WordBoosPanel>(); }
    void openHub() {
        play().tap("homePageBtn").until("activityPanel").wait(300);
        ASSERT_TRUE(hub());
    }
    static bool dotted(const Ref<Clip>& tile) {
        auto top = tile->childAt(tile->numChildren() - 1).as<Clip>();
        return top && top->symbol() == "helpPoint";
    }
    void openBoss() {
        play().tap(*hub()->tiles().front()).until("wordBoosPanel");
        settle();
        play().wait(300);
    }
    std::string text(const std::string& path) { return play().textOf(path); }
};

TEST_F(ActivityJourney, TheHubDotsItsBannersFromThePollAndOpensTheBossByATapButNotByADrag) {
    enterPolled(player(GUIDE_DONE));
    openHub();
    const auto& tiles = hub()->tiles();
    ASSERT_EQ(tiles.size(), 5u);
    const bool dots[] = {true, false, false, true, false};
    for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(dotted(tiles[i]), dots[i]) << ActivityPanel::TILES[i];
    // The five banners fit the view unscrolled.
    EXPECT_LE(hub()->list()->contentHeight(), 540);
    shot("hub.png");

    // A drag across the banners opens nothing.
    auto at = tiles.front()->localToGlobal({100, 40});
    play().drag(at.x, at.y, at.x, at.y + 60).wait(300);
    EXPECT_EQ(last("DRAGON_BOSS"), "");
    EXPECT_TRUE(hub());

    // A refused boss reply leaves the hub open.
    next(R"({"command": "DRAGON_BOSS", "action": "refuse", "code": 1203})");
    play().tap(*tiles.front());
    settle();
    play().wait(300);
    EXPECT_NE(last("DRAGON_BOSS"), "");
    EXPECT_TRUE(hub());

    // Its close button closes it.
    play().tap("activityPanel/bg/closeBtn").until([] { return !UIManager::inst().getCurOpenPanel(); }, "the hub shut");
    openHub();
    openBoss();
    ASSERT_TRUE(boss());
    EXPECT_EQ(text("wordBoosPanel/ftPage/rusNum"), "3");
    shot("boss.png");

    // A ranked name opens that player's character screen.
    const auto& rows = boss()->rankList()->holder();
    ASSERT_GT(rows->numChildren(), 2);
    auto third = rows->childAt(2).as<Clip>();
    play().tap(*third->part<TextField>("roleName")).until("rolePanelNew/bg_panel/closeBtn");
    EXPECT_NE(last("OTHER_ROLE_DATA").find("\"roleId\":" + third->name()), std::string::npos)
        << last("OTHER_ROLE_DATA");
    play().wait(500);
    shot("boss-ranked-player.png");
}

// The ranking is read whole: a list past its bound draws no row and leaves the screen as it was.
TEST_F(ActivityJourney, AnOversizedBossRankingDrawsNoRow) {
    enterPolled(player(GUIDE_DONE));
    nlohmann::json ranked = nlohmann::json::array();
    for (int i = 0; i < 5000; ++i) ranked.push_back({{"roleId", 900 + i}, {"roleName", "客"}, {"damage", 10}});
    nlohmann::json data = {{"bossRankList", ranked}, {"damageMySelf", 1}, {"damageRank", 1}};
    next(nlohmann::json{{"command", "BOSS_RANK_INFO"}, {"action", "reply"}, {"data", data}}.dump());
    openHub();
    openBoss();
    ASSERT_TRUE(boss());
    EXPECT_EQ(boss()->rankList()->holder()->numChildren(), 0);
    EXPECT_TRUE(play().shows("wordBoosPanel/ftPage/ftBoosBtn"));
}

TEST_F(ActivityJourney, TheBossOffersAFightWhenTheFreeOnesAreUsedAndABoughtOneBringsTheFightBack) {
    enterPolled(player(GUIDE_DONE, 3));
    openHub();
    openBoss();
    EXPECT_EQ(text("wordBoosPanel/ftPage/rusNum"), "0");
    EXPECT_FALSE(play().shows("wordBoosPanel/ftPage/ftBoosBtn"));
    ASSERT_TRUE(play().shows("wordBoosPanel/ftPage/getRewardBtn"));

    // Cancel sends nothing.
    play().tap("wordBoosPanel/ftPage/getRewardBtn").until("cancelBtn").tap("cancelBtn").wait(300);
    EXPECT_EQ(last("BUY_DRAGON_BOSS_COUNTS"), "");

    // A refused, garbled, out-of-range or oversized answer to either purchase changes neither the yuanbao nor the
    // buttons. (Bytes garbled on the way are sent again, and the resend gets the purchase's own answer.)
    const std::string bonus = WordBoosPanel::buffText(0);
    for (const char* command : {"BUY_DRAGON_BOSS_COUNTS", "BUY_DRAGON_BOSS_BUFF_COUNTS"}) {
        const std::string button = command == std::string("BUY_DRAGON_BOSS_COUNTS") ? "getRewardBtn" : "buffBtn";
        for (const std::string& answer :
             {std::string(R"("action": "refuse", "code": 1201)"),
              std::string(R"("action": "reply", "data": {"buyCount": 1, "counts": 1, "bossCount": 3, "gold": [15]})"),
              std::string(R"("action": "reply", "data": {"buyCount": 1, "counts": 1, "bossCount": 3,
                              "gold": 4294967296})"),
              R"("action": "reply", "data": {"buyCount": 1, "counts": 1, "bossCount": 3, "gold": ")" +
                  std::string(10000, '9') + R"("})"}) {
            SCOPED_TRACE(command + (" " + answer.substr(0, 40)));
            next(R"({"command": ")" + std::string(command) + R"(", )" + answer + "}");
            play().tap("wordBoosPanel/ftPage/" + button).until("okBtn").tap("okBtn");
            settle();
            play().wait(300);
            EXPECT_EQ(RoleData::inst().gold(), 25);
            EXPECT_TRUE(play().shows("wordBoosPanel/ftPage/getRewardBtn"));
            EXPECT_FALSE(play().shows("wordBoosPanel/ftPage/ftBoosBtn"));
            EXPECT_EQ(text("wordBoosPanel/ftPage/buffTxt"), bonus);
        }
    }

    // OK buys a fight for 10 yuanbao and the fight button is back.
    play().tap("wordBoosPanel/ftPage/getRewardBtn").until("okBtn").tap("okBtn");
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 15);
    EXPECT_EQ(text("wordBoosPanel/ftPage/rusNum"), "1");
    EXPECT_TRUE(play().shows("wordBoosPanel/ftPage/ftBoosBtn"));

    // The rewards page and back.
    play().tap("wordBoosPanel/ftPage/checkRewardbtn").wait(300);
    EXPECT_TRUE(play().shows("wordBoosPanel/rewardPage/backBtn"));
    shot("boss-rewards.png");
    play().tap("wordBoosPanel/rewardPage/backBtn").wait(300);

    // The fight plays and lands on the map.
    play()
        .tap("wordBoosPanel/ftPage/ftBoosBtn")
        .until([] { return bool(FightingManager::inst().panel()); }, "the boss battle");
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    // A boss fight is stepped round by round and lasts longer than a mission's.
    for (int i = 0; i < 8 && !play().shows(battles::QUIT); ++i) play().wait(30000);
    play().until(battles::QUIT).tap(battles::QUIT).until("frontUI");
    play().wait(500);
    EXPECT_FALSE(FightingManager::inst().panel());
}

TEST_F(ActivityJourney, OpeningAndClosingTheHubAndTheBossTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player(GUIDE_DONE));
    expectRoundsLeaveNothing([&] {
        play().tap("homePageBtn");
        play().tap(*hub()->tiles().front());
        settle();
        play().tap("wordBoosPanel/bg/closeBtn");
    });
}
