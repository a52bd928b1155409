/*
 * Drives the bounty screen through its buttons and its countdown, with a gateway that answers from
 * the state each test sets. Opening the screen asks for BOUNTY, and a fight or a swap that
 * succeeds asks for it again, so tests set the next state before they tap. Counting the BOUNTY
 * requests therefore shows whether a reply was accepted. A scripted reply overrides the standing
 * answer once, and a held one lets a test close the screen while a request is still outstanding.
 * Ticks are stepped by hand, so the countdown can be followed value by value.
 */
#include <cmath>
#include <map>
#include <mutex>

#include "../ectype/EctypeFixture.h"
#include "framework/core/Config.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/utils/GameTimer.h"
#include "game/view/panel/rewardOff/RewardOff.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

/// The bounty over a loopback gateway that answers "BOUNTY" with the state the test sets.
class RewardOffTest : public EctypeFixture {
protected:
    // In milliseconds, like lastRefreshTime: a refresh at NOW + 90500 is 90.5 seconds away.
    static constexpr double NOW = 1'000'000'000;

    // The rows are chosen so that each reward takes another path: a fragment whose icon is that of
    // a sword, an equipment, a card whose icon differs from its id, and a plain item. Task 1 lists
    // monster 5001 second, so its amount 10 has to be found by the monster's position and not
    // taken from the front.
    RewardOffTest() {
        tables({{"cfg_item", rows(R"([
                   {"cfgItemId": 10001, "name": "回春丹", "icon": 10001, "quality": 2, "type": 1},
                   {"cfgItemId": 10009, "name": "剑之碎片", "icon": 3101, "quality": 4, "type": 9}
                 ])")},
                {"cfg_equipment", rows(R"([{"cfgEquipmentId": 3101, "name": "铁剑", "type": 1, "icon": 3101,
                                            "quality": 3}])")},
                {"cfg_card", rows(R"([{"cfgCardId": 4001, "name": "白虎卡", "icon": 4011}])")},
                {"cfg_monster", rows(R"([{"cfgMonsterId": 5001, "name": "山魈", "face": 5011},
                                         {"cfgMonsterId": 5002, "name": "狐妖", "face": 5002}])")},
                {"cfg_daily_task", rows(R"([
                   {"cfgDailyTaskId": 1, "monsters": [5002, 5001], "monsterAmounts": [6, 10],
                    "rewardItems": [10009, 3101, 4001, 10001], "rewardItemAmounts": [2, 1, 1, 3]},
                   {"cfgDailyTaskId": 2, "monsters": [5001], "monsterAmounts": [4],
                    "rewardItems": [10001], "rewardItemAmounts": [5]}
                 ])")}});
        UpdateData::inst().setTime(NOW);
        RoleData::inst().setSilver(1000);
        RoleData::inst().setGold(25);
    }

    // Stands until it is set again and changes nothing on screen by itself; a screen sees it with
    // its next BOUNTY reply.
    void setBounty(Value state) {
        std::lock_guard lock(mutex_);
        bounty_ = std::move(state);
    }
    // The amount is what is still to be killed, not what has been. The monster is 5001 for every
    // task, so the needed total is 10 for task 1 and 4 for task 2.
    static Value task(int taskId, int amount, int count, Value rewards, int type = 1, bool finish = false) {
        return Value{{"taskId", taskId},      {"type", type},
                     {"taskMonsterId", 5001}, {"taskAmount", amount},
                     {"taskCount", count},    {"taskReward", std::move(rewards)},
                     {"finish", finish},      {"lastRefreshTime", NOW + 90500}};
    }

    // Looks for a scripted reply first, then for the standing answers of the bounty commands, and
    // leaves the rest to the base fixture.
    TestGateway::Reply answerOf(const TestGateway::Received& r) override {
        std::string command = r.envelope["command"].text();
        std::lock_guard lock(mutex_);
        if (auto scripted = scripted_.find(command); scripted != scripted_.end()) {
            auto reply = scripted->second;
            // Taking the script out makes it good for one request; the next one for the same
            // command gets the standing answer again.
            scripted_.erase(scripted);
            return reply;
        }
        if (command == "BOUNTY") return TestGateway::ok(bounty_);
        if (command == "BOUNTY_REWARD")
            return TestGateway::ok(
                {{"silver", 4500},
                 {"reward", Value{{"itemRewardList", Value::list({Value{{"id", 77}, {"cfgId", 10001}, {"amount", 3}}})},
                                  {"equipRewardList", Value::list({})},
                                  {"cardRewardList", Value::list({})}}}});
        if (command == "REFRESH_DAILY_TASK") return TestGateway::ok({{"gold", 15}});
        return EctypeFixture::answerOf(r);
    }
    // Holds one reply per command, so a second call before the first was used replaces it.
    void script(const std::string& command, TestGateway::Reply reply) {
        std::lock_guard lock(mutex_);
        scripted_[command] = std::move(reply);
    }

    // The screen is taken from UIManager's slot within the same turn, because a later open() puts
    // another screen there. It returns once the BOUNTY reply has been dealt with.
    Ref<RewardOff> open() {
        Ref<RewardOff> screen;
        turn([&] {
            RewardOff::open();
            screen = UIManager::inst().specialPanel.as<RewardOff>();
        });
        settle();
        return screen;
    }
    // The skin is the screen's second child, at index 1.
    static Ref<Clip> skin(const Ref<RewardOff>& screen) { return screen->childAt(1).as<Clip>(); }
    static std::string text(const Ref<RewardOff>& screen, const char* name) {
        return skin(screen)->part<TextField>(name)->text();
    }
    // Tiles are numbered from 1, unlike children.
    static Ref<Clip> tile(const Ref<RewardOff>& screen, int n) {
        return skin(screen)->part<Clip>("item" + std::to_string(n));
    }
    // A tile as "url|badges|quality frame or -|amount".
    static std::string drawn(const Ref<RewardOff>& screen, int n) {
        // An empty tile reads "|0|-|". A holder adds its name and a colon even when it has no
        // picture, so a reward that no table knows reads "99999:|0|-|" and can be told from an
        // empty tile.
        auto cell = tile(screen, n);
        auto sp = cell->part<Clip>("sp");
        std::string url;
        if (sp->numChildren() > 0) {
            auto holder = sp->childAt(0).as<Container>();
            url = holder->name() + ":";
            if (holder->numChildren() > 0) url += holder->childAt(0).as<IconLoader>()->url();
        }
        auto quality = cell->part<Clip>("quality");
        return url + "|" + std::to_string(cell->part<Clip>("topLayer")->numChildren()) + "|" +
               (quality->visible() ? std::to_string(quality->currentFrame()) : "-") + "|" +
               cell->part<TextField>("num")->text();
    }
    static int frame(const Ref<RewardOff>& screen, const char* button) {
        return skin(screen)->part<Clip>(button)->currentFrame();
    }
    // Each step moves the clock by one timer delay, so n steps make n ticks. Requests a tick sends
    // are answered before this returns.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) step(GameTimer::DELAY);
        settle();
    }

    std::mutex mutex_;
    Value bounty_;
    std::map<std::string, TestGateway::Reply> scripted_;
};

TEST_F(RewardOffTest, TheTaskShowsItsKillsAndEachRewardInThePictureOfItsKind) {
    // Five rewards for four tiles, the last repeating an earlier one.
    setBounty(task(1, 4, 2, Value::list({10009, 3101, 4001, 10001, 3101})));
    auto screen = open();
    EXPECT_EQ(sent("BOUNTY").size(), 1u);
    // Task 1 needs 10 of monster 5001 and 4 are left, so 10 - 4 gives 6.
    EXPECT_EQ(text(screen, "stateTxt"), "6/10") << "the kills of the task's second monster";
    // Two of the day's five are done, which leaves 3.
    EXPECT_EQ(text(screen, "leftTime"), "剩余次数:3");
    EXPECT_EQ(text(screen, "monsterName"), "山魈");
    auto bg = skin(screen)->part<Clip>("bg");
    // The monster's picture is the topmost child of bg. The reference is kept, since the later
    // redraws are checked on the same loader.
    auto monster = bg->childAt(bg->numChildren() - 1).as<IconLoader>();
    EXPECT_EQ(monster->url(), "assets/monster/5011.png");
    EXPECT_EQ(monster->x(), -30);
    EXPECT_EQ(monster->y(), -320);
    EXPECT_EQ(drawn(screen, 1), "10009:assets/icon/equip/3101.png|1|4|2") << "a fragment under its badge";
    EXPECT_EQ(drawn(screen, 2), "3101:assets/icon/equip/3101.png|0|3|1");
    EXPECT_EQ(drawn(screen, 3), "4001:assets/icon/card/4011.png|0|-|1") << "a card has no quality frame";
    EXPECT_EQ(drawn(screen, 4), "10001:assets/icon/item/10001.png|0|2|3") << "the fifth reward is left out";
    look("bounty");

    // A redraw starts from empty tiles.
    setBounty(task(2, 4, 2, Value::list({10001, 99999})));
    // The swap's reply makes the screen ask for BOUNTY again, and that brings the state set just
    // before.
    tap(skin(screen)->part<Clip>("freshBtn"));
    settle();
    EXPECT_EQ(drawn(screen, 1), "10001:assets/icon/item/10001.png|0|2|5");
    EXPECT_EQ(drawn(screen, 2), "99999:|0|-|") << "a reward no table holds";
    EXPECT_EQ(drawn(screen, 3), "|0|-|");
    EXPECT_EQ(drawn(screen, 4), "|0|-|");
    // Task 2 needs 4 and 4 are left: 4 - 4 gives 0.
    EXPECT_EQ(text(screen, "stateTxt"), "0/4");

    // A task or monster the tables lack leaves its texts and picture empty.
    setBounty(Value{{"taskId", 9},
                    {"type", 1},
                    {"taskMonsterId", 5009},
                    {"taskAmount", 1},
                    {"taskCount", 0},
                    {"taskReward", Value::list({4001})},
                    {"finish", false},
                    {"lastRefreshTime", NOW}});
    tap(skin(screen)->part<Clip>("freshBtn"));
    settle();
    EXPECT_EQ(text(screen, "stateTxt"), "");
    EXPECT_EQ(text(screen, "monsterName"), "");
    // The loader from the first drawing is emptied in place, so no picture of the earlier monster
    // stays behind.
    EXPECT_EQ(monster->url(), "");
    // The card's picture comes from its own table, but the amount comes from the task's row, and
    // no row has id 9.
    EXPECT_EQ(drawn(screen, 1), "4001:assets/icon/card/4011.png|0|-|");
}

TEST_F(RewardOffTest, TheButtonsFollowTheTaskStateAndTheDaysCount) {
    struct Case {
        const char* name;
        int type;
        bool finish;
        int count;
        bool collect;
        bool enabled;
    };
    // In these cases the reward can be collected only with type 2 and finish together, and the
    // count of 5 disables both buttons whichever of them is shown.
    const Case cases[] = {
        {"under way", 1, false, 0, false, true},
        {"done", 2, true, 4, true, true},
        {"done as the fifth", 2, true, 5, true, false},
        {"type 2 without its kills", 2, false, 1, false, true},
        {"the day's five done", 1, false, 5, false, false},
        {"a new day", 1, false, 0, false, true},
    };
    // A first screen is needed because every round of the loop begins by closing the one before.
    setBounty(task(1, 4, 0, Value::list({})));
    auto screen = open();
    for (const Case& c : cases) {
        setBounty(task(1, 4, c.count, Value::list({}), c.type, c.finish));
        tap(skin(screen)->part<Clip>("backBtn"));
        screen = open();
        EXPECT_EQ(skin(screen)->part<Clip>("acceptBtn")->visible(), !c.collect) << c.name;
        EXPECT_EQ(skin(screen)->part<Clip>("fetchBtn")->visible(), c.collect) << c.name;
        // Frame 4 is the look of a disabled button.
        EXPECT_EQ(frame(screen, "acceptBtn") != 4, c.enabled) << c.name;
        EXPECT_EQ(frame(screen, "freshBtn") != 4, c.enabled) << c.name;
    }
}

TEST_F(RewardOffTest, TheCountdownShowsTheTimeToTheRefreshAndAsksAgainWhenItRunsOut) {
    setBounty(task(1, 4, 0, Value::list({})));
    auto screen = open();
    EXPECT_EQ(text(screen, "timeTxt"), "00:01:30 ");
    ASSERT_TRUE(GameTimer::getInstance().hasTimer(screen->timerId()));
    ticks(1);
    EXPECT_EQ(text(screen, "timeTxt"), "00:01:30 ");
    // Tick n shows 90.5 - (n - 1) seconds with the fraction cut off, so after 91 ticks in all 0.5
    // is left and reads as zero.
    ticks(90);
    EXPECT_EQ(text(screen, "timeTxt"), "00:00:00 ");
    EXPECT_EQ(sent("BOUNTY").size(), 1u) << "ticks 1 to 91 show 90.5 down to 0.5";
    // A failed ask leaves the countdown stopped at its last value.
    script("BOUNTY", TestGateway::refused(1000));
    // The 92nd tick takes the time below zero, which stops the timer and asks again.
    ticks(1);
    EXPECT_EQ(sent("BOUNTY").size(), 2u);
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(screen->timerId()));

    // A refresh already past asks again at the first tick; before a poll the login's clock stands for the time.
    UpdateData::inst().setTime(std::nan(""));
    Value past = task(1, 4, 0, Value::list({}));
    past.set("lastRefreshTime", Config::systemTime() - 1000);
    setBounty(past);
    // The countdown has stopped, so only the swap's new BOUNTY reply can start it again.
    tap(skin(screen)->part<Clip>("freshBtn"));
    settle();
    EXPECT_TRUE(GameTimer::getInstance().hasTimer(screen->timerId()));
    // Counted after the swap has settled, so the one request more can come only from the tick.
    std::size_t asked = sent("BOUNTY").size();
    ticks(1);
    EXPECT_EQ(sent("BOUNTY").size(), asked + 1);
}

TEST_F(RewardOffTest, EachScreenCountsDownOnItsOwnTimerWhichGoesWhenItLeavesTheDisplay) {
    setBounty(task(1, 4, 0, Value::list({})));
    auto first = open();
    auto second = open();
    ASSERT_NE(first->timerId(), second->timerId());
    // The third tick shows 90.5 - 2 = 88.5 seconds on both screens; the first keeps counting under
    // the second.
    ticks(3);
    EXPECT_EQ(text(second, "timeTxt"), "00:01:28 ");
    EXPECT_EQ(text(first, "timeTxt"), "00:01:28 ");

    // Its back button takes the second off; a reply that reaches it then starts no countdown.
    script("BOUNTY", TestGateway::heldUntil("late", TestGateway::ok(bounty_)));
    tap(skin(second)->part<Clip>("freshBtn"));
    // Two screens opened and one swap make three requests. Waiting for the third makes sure the
    // reply is outstanding, and held, when the screen closes.
    pumpUntil([&] { return sent("BOUNTY").size() == 3; });
    tap(skin(second)->part<Clip>("backBtn"));
    EXPECT_FALSE(second->parent());
    EXPECT_FALSE(UIManager::inst().specialPanel) << "the slot held the second";
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(second->timerId()));
    // Lets the held reply through now that its screen is off the display.
    gateway.open("late");
    settle();
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(second->timerId()));
    EXPECT_EQ(sent("BOUNTY").size(), 3u) << "the swap's reply re-asks only for a screen on show";

    // Leaving the game takes the first off with its timer.
    EXPECT_TRUE(GameTimer::getInstance().hasTimer(first->timerId()));
    // The first screen is no longer in the slot, yet it has to be found and taken off as well.
    turn([] { UIManager::inst().closeAllOpenPanel(); });
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(first->timerId()));
}

TEST_F(RewardOffTest, TheCommandsSendWhatTheyShouldAndARewardLandsAfterTheScreenHasGone) {
    setBounty(task(1, 0, 1, Value::list({10001, 4001}), 2, true));
    auto screen = open();
    // A finished task shows fetchBtn in this button's place, but the tap still reaches it and
    // starts the fight.
    tap(skin(screen)->part<Clip>("acceptBtn"));
    settle();
    Value battle = sent("BATTLE").back();
    EXPECT_EQ(battle["battleType"], Value(1));
    EXPECT_EQ(battle["type"], Value(12));
    EXPECT_EQ(battle["idx"], Value(0));
    EXPECT_EQ(sent("BOUNTY").size(), 2u) << "asked again after the fight";

    // The tiles: an item's opens its look-only tip, a card's none.
    tap(tile(screen, 2));
    // Tile 2 holds the card and is tapped first, while no other tip could hide a wrong one.
    EXPECT_EQ(TipManager::getInstance().openCount(), 0);
    tap(tile(screen, 1));
    EXPECT_EQ(TipManager::getInstance().openCount(), 1);
    turn([] { TipManager::getInstance().closeAll(); });

    tap(skin(screen)->part<Clip>("freshBtn"));
    settle();
    // The reply carries the new balance, 15, rather than the cost.
    EXPECT_EQ(RoleData::inst().gold(), 15);
    EXPECT_EQ(toasts().back(), "刷新成功，消耗10元宝!");
    EXPECT_EQ(sent("BOUNTY").size(), 3u);

    // This reward has no equipment or card list, and the item is credited all the same.
    script(
        "BOUNTY_REWARD",
        TestGateway::heldUntil(
            "reward",
            TestGateway::ok({{"silver", 4500},
                             {"reward", Value{{"itemRewardList",
                                               Value::list({Value{{"id", 77}, {"cfgId", 10001}, {"amount", 3}}})}}}})));
    tap(skin(screen)->part<Clip>("fetchBtn"));
    // The request has to be out before the screen closes, or the test would not cover a reply that
    // arrives late.
    pumpUntil([&] { return sent("BOUNTY_REWARD").size() == 1; });
    tap(skin(screen)->part<Clip>("backBtn"));
    gateway.open("reward");
    settle();
    // Silver and items go to the player's data and not to the screen, so they land although it has
    // gone.
    EXPECT_EQ(RoleData::inst().silver(), 4500);
    ASSERT_TRUE(ItemCenter::inst().itemIdDic.count(77));
    EXPECT_EQ(ItemCenter::inst().itemIdDic.at(77)->amount, 3);
    // The three are the opening, the fight and the swap.
    EXPECT_EQ(sent("BOUNTY").size(), 3u) << "a screen that has gone asks nothing more";
}

TEST_F(RewardOffTest, RefusedGarbledAndOversizedRepliesLeaveTheScreenAndTheBalancesAsTheyWere) {
    setBounty(task(1, 4, 2, Value::list({10001})));
    auto screen = open();
    struct Case {
        const char* name;
        const char* command;
        const char* button;
        TestGateway::Reply reply;
    };
    const Case cases[] = {
        {"a refused swap", "REFRESH_DAILY_TASK", "freshBtn", TestGateway::refused(1450)},
        {"a garbled swap", "REFRESH_DAILY_TASK", "freshBtn", TestGateway::bytes("not zlib")},
        {"a swap without its gold", "REFRESH_DAILY_TASK", "freshBtn", TestGateway::ok({{"gold", "many"}})},
        {"a refused fight", "BATTLE", "acceptBtn", TestGateway::refused(1451)},
    };
    for (const Case& c : cases) {
        // Each reply is used up by the one tap that follows, so the cases do not run into each
        // other.
        script(c.command, c.reply);
        std::size_t asked = sent("BOUNTY").size();
        tap(skin(screen)->part<Clip>(c.button));
        settle();
        EXPECT_EQ(RoleData::inst().gold(), 25) << c.name;
        EXPECT_EQ(text(screen, "stateTxt"), "6/10") << c.name;
        EXPECT_EQ(drawn(screen, 1), "10001:assets/icon/item/10001.png|0|2|3") << c.name;
        // Only a swap or fight that succeeds asks for the bounty again, so the count must not
        // move.
        EXPECT_EQ(sent("BOUNTY").size(), asked) << c.name;
    }

    // An oversized or broken bounty draws nothing and starts no countdown.
    Value oversized = task(2, 1, 0, Value(Value::List(ReplyReader::ENTRIES + 1, Value(10001))));
    Value broken = task(2, 1, 0, Value::list({}));
    // A number where true or false belongs spoils the whole reply, not just this field.
    broken.set("finish", 1);
    for (const Value& reply : {oversized, broken}) {
        setBounty(reply);
        auto other = open();
        EXPECT_EQ(text(other, "stateTxt"), "");
        EXPECT_EQ(drawn(other, 1), "|0|-|");
        EXPECT_FALSE(GameTimer::getInstance().hasTimer(other->timerId()));
        tap(skin(other)->part<Clip>("backBtn"));
    }

    // A reward refused, or one whose silver is out of range, credits nothing.
    setBounty(task(1, 0, 2, Value::list({10001}), 2, true));
    // The screen still shows the unfinished task, so it is closed and opened again to get the
    // finished one with its fetchBtn.
    tap(skin(screen)->part<Clip>("backBtn"));
    screen = open();
    for (auto reply : {TestGateway::refused(1452), TestGateway::ok({{"silver", -5}})}) {
        // Without the script the standing answer would credit 4500 silver.
        script("BOUNTY_REWARD", reply);
        tap(skin(screen)->part<Clip>("fetchBtn"));
        settle();
        EXPECT_EQ(RoleData::inst().silver(), 1000);
        // The button stays, so the reward can be asked for again; the second round of the loop
        // relies on it.
        EXPECT_TRUE(skin(screen)->part<Clip>("fetchBtn")->visible());
    }
}
