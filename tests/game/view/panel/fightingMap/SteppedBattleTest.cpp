#include <atomic>
#include <mutex>

#include "BattleFixture.h"
#include "game/manager/GuideManager.h"
#include "platform/codec/Json.h"

using namespace battle;

namespace {

/// A stepped battle against a scripted gateway: each "BATLLE_ACTION" lets the server's battle move one round on;
/// "BATTLE_DATA" answers with every round after the one the client names, and with the result once all are out.
class SteppedBattleTest : public BattleFixture {
protected:
    SteppedBattleTest() {
        gateway.answer([this](const TestGateway::Received& r) {
            std::lock_guard lock(mutex);
            const std::string command = r.envelope["command"].toText();
            if (command == "BATLLE_ACTION") {
                ++actions;
                if (silentActions) return TestGateway::silent();
                if (released < int(rounds.size())) ++released;
                if (released == int(rounds.size()) && !lastStepGate.empty())
                    return TestGateway::heldUntil(lastStepGate, TestGateway::ok(Value::object()));
                return TestGateway::ok(Value::object());
            }
            if (command == "RAID_INFO") return TestGateway::silent();
            Value brl = Value::list();
            const int seen = r.envelope["data"]["battleRoundId"].toInt();
            for (int i = 0; i < released; ++i)
                if (rounds[i]["roundId"].toInt() > seen) brl = append(brl, rounds[i]);
            Value data{{"brl", brl}};
            if (released == int(rounds.size())) data["brd"] = Value{{"ws", 1}};
            return TestGateway::ok(data);
        });
    }
    static Value append(Value list, const Value& v) {
        Value::List items = list.items();
        items.push_back(v);
        return Value(items);
    }
    /// Lets the clock and the loopback go together.
    void play(int ms) {
        for (int t = 0; t < ms; t += 33) {
            step(33);
            EventPump::runFor(2);
        }
    }

    std::mutex mutex;
    std::vector<Value> rounds;
    int released = 0;
    std::atomic<int> actions = 0;
    bool silentActions = false;
    /// When set, the step that lets the last round out is answered only once this gate opens.
    std::string lastStepGate;
};

}  // namespace

TEST_F(SteppedBattleTest, EachRoundIsAskedForOnceAndTheResultEndsTheWaveOnce) {
    rounds = {round(1, 1, 0, 1, Value::list({target(4, 20)})), Value{{"roundId", 2}, {"prd", Value::list()}},
              round(3, 1, 0, 1, Value::list({target(4, 0)}))};
    start(Value{{"battleType", 2}, {"type", 13}, {"bpd", Value{{"bId", 9}, {"bhl", actors()}}}});
    play(20000);
    ASSERT_TRUE(panel());
    EXPECT_TRUE(panel()->waveOver());
    EXPECT_TRUE(panel()->isRaidEnd());
    EXPECT_EQ(hpOf(4), 0);
    EXPECT_EQ(actions.load(), 3) << "once after loading and once after each round but the one that ended it";
    for (const auto& r : gateway.received()) {
        if (r.envelope["command"] != Value("BATLLE_ACTION")) continue;
        EXPECT_EQ(r.envelope["data"]["battleId"], Value(9));
    }
}

TEST_F(SteppedBattleTest, OnlyTheLastOfSeveralNewRoundsPlays) {
    rounds = {round(1, 1, 0, 1, Value::list({target(4, 40)})), round(2, 1, 0, 1, Value::list({target(4, 30)})),
              round(3, 1, 0, 1, Value::list({target(5, 10)}))};
    released = 3;
    start(Value{{"battleType", 2}, {"type", 13}, {"bpd", Value{{"bId", 9}, {"bhl", actors()}}}});
    play(8000);
    EXPECT_EQ(hpOf(4), 50);
    EXPECT_EQ(hpOf(5), 10);
}

TEST_F(SteppedBattleTest, AStepThatNeverGetsItsAnswerShowsTheWayOutWhichQuitsWithoutAWin) {
    rounds = {round(1, 1, 0, 1, Value::list({target(4, 20)}))};
    silentActions = true;
    start(Value{{"battleType", 2}, {"type", 1}, {"bpd", Value{{"bId", 9}, {"bhl", actors()}}}});
    auto close = panel()->skin()->part<Clip>("closeBtn");
    play(10000);
    EXPECT_FALSE(close->visible());
    play(FightingPanel::STALL_MS);
    ASSERT_TRUE(close->visible());
    EXPECT_FALSE(panel()->skin()->part<Clip>("starFightingMc")->visible()) << "the battle is not starting any more";
    Ref<FightingPanel> was = panel();
    Point at = close->localToGlobal({40, 30});
    tap(at.x, at.y);
    EXPECT_FALSE(panel());
    EXPECT_FALSE(was->isRaidEnd());
}

// The step that let the last round out may answer after the battle has ended and the end's request went out: that
// late answer stands for the step alone, so the end that never answers still shows the way out.
TEST_F(SteppedBattleTest, AStepAnsweredAfterTheEndLeavesTheEndsRequestWatched) {
    rounds = {round(1, 1, 0, 1, Value::list({target(4, 0)}))};
    lastStepGate = "late step";
    start(Value{{"battleType", 2}, {"type", 1}, {"bpd", Value{{"bId", 9}, {"bhl", actors()}}}});
    auto endAsked = [&] {
        for (const auto& r : gateway.received())
            if (r.envelope["command"] == Value("RAID_INFO")) return true;
        return false;
    };
    for (int t = 0; t < 20000 && !endAsked(); t += 33) play(33);
    ASSERT_TRUE(endAsked());
    const int answeredBefore = gateway.answered();
    gateway.open("late step");
    for (int t = 0; t < 5000 && gateway.answered() == answeredBefore; t += 33) play(33);
    play(1000);
    auto close = panel()->skin()->part<Clip>("closeBtn");
    EXPECT_FALSE(close->visible());
    play(FightingPanel::STALL_MS);
    EXPECT_TRUE(close->visible());
}

// The guide stops the stepping when the hero acts in its last battle steps, until its card is tapped. A battle
// that ends in that very round, or is left then, never reaches that card: the next battle must step all the same.
TEST_F(SteppedBattleTest, AGuideStopLeftOverByAnEarlierBattleDoesNotHoldTheNextOne) {
    for (bool leftMidRound : {false, true}) {
        SCOPED_TRACE(leftMidRound ? "left mid-round" : "ended in the hero's round");
        {
            std::lock_guard lock(mutex);
            rounds = {round(1, 1, 0, 1, Value::list({target(4, 0)}))};
            released = 0;
        }
        GuideManager::inst().currentGuideId_In = 78;
        start(Value{{"battleType", 2}, {"type", 13}, {"bpd", Value{{"bId", 9}, {"bhl", actors()}}}});
        for (int t = 0; t < 10000 && !FightingManager::inst().isStopFighting; t += 33) play(33);
        ASSERT_TRUE(FightingManager::inst().isStopFighting) << "the hero's move stops the stepping";
        if (!leftMidRound) {
            play(6000);
            ASSERT_TRUE(panel()->waveOver());
        }
        turn([] { FightingManager::inst().closeFighting(); });

        // The guide has gone on by the next battle.
        GuideManager::inst().currentGuideId_In = 16;
        {
            std::lock_guard lock(mutex);
            released = 0;
        }
        const int before = actions.load();
        start(Value{{"battleType", 2}, {"type", 13}, {"bpd", Value{{"bId", 10}, {"bhl", actors()}}}});
        play(4000);
        EXPECT_EQ(actions.load(), before + 1) << "the first step goes out once the battle has loaded";
        turn([] { FightingManager::inst().closeFighting(); });
    }
}
