/*
 * Plays the bounty screen through real taps against the practice gateway. Each test seeds a player
 * whose bounty record fixes the kills left, the bounties done today and the refresh time, enters
 * the game, and reaches the screen through the hub. Checks then read the client from several
 * sides: texts and buttons on show, the role's balances, the last request sent for a command, and
 * the countdown's timers. The gateway holds the matching state, so a test can rewrite it or script
 * an answer while the screen is open.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/FightingManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/Main.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/rewardOff/RewardOff.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// Wall-clock milliseconds since the epoch, the unit in which `refreshAt` is seeded.
long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A level-45 swordsman with 25 yuanbao and 1000 silver, through the guide, on a bounty of the task whose rewards
// are of every kind: `left` kills of its bats still needed, `done` bounties done today, refreshed in 90 s.
nlohmann::json player(long long left, long long done) {
    // The shared hero brings 100000 silver and a guide step of 4; the lines below override both,
    // so the balances checked later start from 25 and 1000.
    nlohmann::json game = battles::hero(45, 1001);
    game["roleData"]["guideId"] = 99;
    game["roleData"]["gold"] = 25;
    game["roleData"]["silver"] = 1000;
    // The task needs 8 kills, so `left` = 1 shows as 7/8, and `left` = 0 shows as 8/8 and also
    // sets `finish`. Five bounties make a day: `done` = 5 leaves none.
    game["bounty"] = {{"refreshAt", nowMs() + 90000}, {"taskId", 4},       {"taskMonsterId", 5006},
                      {"taskAmount", left},           {"taskCount", done}, {"finish", left == 0}};
    return game;
}

}  // namespace

// The bounty behind the hub's third banner: its fight, reward and swap, its countdown, and several of it on the
// map at once.
class BountyJourney : public Journey {
protected:
    // The hub and the bounty sit in different slots of UIManager, the current panel and the
    // special panel. Either getter is null when its slot is empty or holds another type.
    static Ref<ActivityPanel> hub() { return UIManager::inst().getCurOpenPanel().as<ActivityPanel>(); }
    static Ref<RewardOff> bounty() { return UIManager::inst().specialPanel.as<RewardOff>(); }
    // A failed ASSERT here ends this helper only; the calling test runs on.
    void openBounty() {
        play().tap("homePageBtn").until("activityPanel").wait(300);
        ASSERT_TRUE(hub());
        play().tap(*hub()->tiles()[2]).until("rewardOffer");
        settle();
        play().wait(300);
        ASSERT_TRUE(bounty());
    }
    // The bounties on the map layer, bottom to top.
    static std::vector<Ref<RewardOff>> onMap() {
        // Child 0 is the bottom of the layer, so the scan order gives the stacking order. With no
        // Main the result is empty too.
        std::vector<Ref<RewardOff>> found;
        auto main = Main::instance();
        for (int i = 0; main && i < main->midUI()->numChildren(); ++i)
            if (auto screen = main->midUI()->childAt(i).as<RewardOff>()) found.push_back(screen);
        return found;
    }
    std::string text(const std::string& part) { return play().textOf("rewardOffer/" + part); }
    // Needs an open bounty. The buttons belong to the screen's second child, and frame 4 is a
    // button's disabled look.
    bool enabled(const std::string& part) {
        return bounty()->childAt(1).as<Clip>()->part<Clip>(part)->currentFrame() != 4;
    }
};

TEST_F(BountyJourney, AFightKillsTheLastMonsterAndTheRewardIsCollectedThenASwapCostsTenYuanbao) {
    // One kill short, so a single won battle finishes the bounty.
    enterPolled(player(1, 0));
    openBounty();
    EXPECT_EQ(text("stateTxt"), "7/8");
    EXPECT_EQ(text("leftTime"), "剩余次数:5");
    EXPECT_EQ(text("monsterName"), "蝙蝠群");
    EXPECT_TRUE(play().shows("rewardOffer/acceptBtn"));
    EXPECT_FALSE(play().shows("rewardOffer/fetchBtn"));
    shot("bounty.png");

    // The fragment's tile opens its look-only tip; the card's opens none.
    play().tap("rewardOffer/item1").wait(500);
    EXPECT_EQ(TipManager::getInstance().openCount(), 1);
    // The tip must go first, or the count after the next tap would still include it.
    TipManager::getInstance().closeAll();
    play().tap("rewardOffer/item4").wait(500);
    EXPECT_EQ(TipManager::getInstance().openCount(), 0);

    play().tap("rewardOffer/acceptBtn").until([] { return bool(FightingManager::inst().panel()); }, "the battle");
    EXPECT_NE(last("BATTLE"), "");
    play().until(battles::QUIT).tap(battles::QUIT).until([] { return !FightingManager::inst().panel(); }, "the map");
    settle();
    play().wait(500);
    ASSERT_TRUE(bounty()) << "the bounty lay under the battle";
    ASSERT_TRUE(play().shows("rewardOffer/fetchBtn")) << "the practice hero beats the bats";
    EXPECT_EQ(text("stateTxt"), "8/8");
    shot("bounty-done.png");

    play().tap("rewardOffer/fetchBtn");
    settle();
    play().wait(300);
    // The 1000 seeded plus the 3500 silver of this task's reward.
    EXPECT_EQ(RoleData::inst().silver(), 1000 + 3500);
    EXPECT_EQ(text("leftTime"), "剩余次数:4");
    EXPECT_TRUE(play().shows("rewardOffer/acceptBtn"));

    std::string task = text("monsterName");
    play().tap("rewardOffer/freshBtn");
    settle();
    play().wait(300);
    // 25 less the swap's price of 10.
    EXPECT_EQ(RoleData::inst().gold(), 15);
    EXPECT_NE(last("REFRESH_DAILY_TASK"), "");

    // A refused swap leaves the screen and the yuanbao as they were.
    next(R"({"command": "REFRESH_DAILY_TASK", "action": "refuse", "code": 1001})");
    // Taken before the tap, since the comparison needs the task and progress from before the
    // refusal.
    std::string before = text("monsterName") + text("stateTxt");
    play().tap("rewardOffer/freshBtn");
    settle();
    play().wait(300);
    EXPECT_EQ(text("monsterName") + text("stateTxt"), before);
    EXPECT_EQ(RoleData::inst().gold(), 15);

    play().tap("rewardOffer/backBtn").wait(300);
    EXPECT_FALSE(bounty());
    EXPECT_TRUE(onMap().empty());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(BountyJourney, ADoneBountyDotsItsBannerAndATapOnTheDotOpensItToCollect) {
    enterPolled(player(0, 2));
    EXPECT_EQ(UpdateData::inst().prompt()[9], Value(1));
    play().tap("homePageBtn").until("activityPanel").wait(300);
    const auto& banner = hub()->tiles()[2];
    // The dot is the banner's last child, drawn above its other parts.
    auto dot = banner->childAt(banner->numChildren() - 1).as<Clip>();
    ASSERT_TRUE(dot && dot->symbol() == "helpPoint");
    play().tap(*dot).until("rewardOffer");
    settle();
    play().wait(300);
    EXPECT_TRUE(play().shows("rewardOffer/fetchBtn"));
    EXPECT_FALSE(play().shows("rewardOffer/acceptBtn"));
    EXPECT_EQ(text("stateTxt"), "8/8");
}

TEST_F(BountyJourney, TheCountdownAsksAgainAtZeroAndTheNextDaysFirstBountyCanBeFought) {
    auto game = player(3, 5);
    enterPolled(game);
    openBounty();
    EXPECT_EQ(text("leftTime"), "剩余次数:0");
    EXPECT_FALSE(enabled("acceptBtn"));
    EXPECT_FALSE(enabled("freshBtn"));
    // The refresh was seeded 90 s ahead, so the text starts near 00:01:30. Comparing only the
    // first six characters lets up to 30 s pass before this line.
    EXPECT_EQ(text("timeTxt").substr(0, 6), "00:01:");
    shot("bounty-day-done.png");

    // The day turns on the server while the countdown runs.
    game["bounty"]["refreshAt"] = nowMs() - 1;
    // `taskCount` stays at 5 here, so the five tries expected below come from the gateway turning
    // the day on a past `refreshAt`. The client still runs its old countdown and learns of the
    // change only by asking at zero.
    state(game.dump());
    play().until([] { return bounty()->countdown() <= 0; }, "the countdown's end").wait(2500);
    settle();
    play().wait(300);
    EXPECT_EQ(text("leftTime"), "剩余次数:5");
    EXPECT_TRUE(enabled("acceptBtn"));
    EXPECT_TRUE(enabled("freshBtn"));
    EXPECT_TRUE(GameTimer::getInstance().hasTimer(bounty()->timerId())) << "the new day counts down again";
}

TEST_F(BountyJourney, ASecondBountyOverTheFirstCountsDownAndLeavingTheGameTakesBothOff) {
    enterPolled(player(3, 0));
    openBounty();
    // Both handles are kept because the special panel slot will name only the second bounty, and
    // the timer ids are still needed after the screens have left the map.
    auto first = bounty();
    openBounty();
    auto second = bounty();
    ASSERT_NE(first, second);
    ASSERT_EQ(onMap().size(), 2u);
    EXPECT_TRUE(play().shows("homePageBtn")) << "the HUD stays above the activity screens";
    std::string shown = play().textOf("rewardOffer/timeTxt");
    play().wait(3000);
    // Three seconds have passed, so a running countdown must show another text.
    EXPECT_NE(second->childAt(1).as<Clip>()->part<TextField>("timeTxt")->text(), shown);
    EXPECT_TRUE(GameTimer::getInstance().hasTimer(first->timerId()));
    EXPECT_TRUE(GameTimer::getInstance().hasTimer(second->timerId()));
    shot("bounty-twice.png");

    std::size_t timers = GameTimer::getInstance().timerCount();
    play().sdkSwitch("player").until("enterBtn");
    // At least the two countdowns must be gone; other timers may end as well, hence no exact
    // count.
    EXPECT_LE(GameTimer::getInstance().timerCount(), timers - 2);
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(first->timerId()));
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(second->timerId()));
    play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(500);
    // Checked only once the game is entered again, as an absent Main would also give an empty
    // list.
    EXPECT_TRUE(onMap().empty());
    EXPECT_FALSE(UIManager::inst().specialPanel);
}

TEST_F(BountyJourney, OpeningAndClosingTheBountyTwoHundredTimesLeavesNothingAliveAndNoTimer) {
    enterPolled(player(3, 0));
    // No wait follows the first tap, so the hub has to be open as soon as that tap returns. The
    // answer is awaited before going back, which keeps one round's request out of the next.
    expectRoundsLeaveNothing([&] {
        play().tap("homePageBtn");
        play().tap(*hub()->tiles()[2]);
        settle();
        play().tap("rewardOffer/backBtn");
    });
}

// Random play from over two bounties while the gateway misbehaves now and then ends with no error on the map.
TEST_F(BountyJourney, RandomPlayOverTwoBountiesAgainstFaultsLeavesNoError) {
    enterPolled(player(2, 0));
    openBounty();
    openBounty();
    // Switched on only after both bounties are open, so the faults meet the random play and not
    // the setup.
    faults(16);
    play().monkey(16, 80);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
