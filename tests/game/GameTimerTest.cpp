#include "RuntimeTest.h"
#include "game/utils/GameTimer.h"

namespace {
class Listener : public Object {
public:
    void run() { ++runs; }
    int runs = 0;
};
}  // namespace

// Drives the timer's ticks at chosen moments, as a late or early platform timer would.
class GameTimerTest : public RuntimeTest {
protected:
    void tickAt(std::int64_t ms) { GameTimer::getInstance().tickAt(ms); }
    std::int64_t lateness() { return GameTimer::getInstance().errorTime_; }
    Ref<Listener> listener = make<Listener>();
};

TEST_F(GameTimerTest, AnEntryRunsEveryIntervalAndARepeatCountUsesItUp) {
    auto& timers = GameTimer::getInstance();
    timers.registerTimer("poll", 3, 0, {listener.get(), &Listener::run});
    auto twice = make<Listener>();
    timers.registerTimer("twice", 1, 2, {twice.get(), &Listener::run});
    timers.registerTimer("poll", 1, 0, {twice.get(), &Listener::run});
    for (int second = 1; second <= 7; ++second) tickAt(second * 1000);
    EXPECT_EQ(listener->runs, 2);
    EXPECT_EQ(twice->runs, 2);
    EXPECT_FALSE(timers.hasTimer("twice"));
    EXPECT_TRUE(timers.hasTimer("poll"));
    EXPECT_NE(std::find(traced.begin(), traced.end(), "定时器poll已经存在！！！"), traced.end());
}

TEST_F(GameTimerTest, LatenessAddsUpToOneExtraPassAndEarlinessLowersIt) {
    GameTimer::getInstance().registerTimer("every", 1, 0, {listener.get(), &Listener::run});
    tickAt(1000);
    tickAt(2600);
    EXPECT_EQ(lateness(), 600);
    tickAt(4200);
    EXPECT_EQ(listener->runs, 4) << "the third tick runs two passes";
    EXPECT_EQ(lateness(), 200);
    tickAt(5190);
    tickAt(6190);
    EXPECT_EQ(lateness(), 190);
    EXPECT_EQ(listener->runs, 6);
}

TEST_F(GameTimerTest, RunsOnTheOneSecondClockAndStopsWhenEmpty) {
    auto& timers = GameTimer::getInstance();
    timers.registerTimer("once", 2, 1, {listener.get(), &Listener::run});
    step(1999);
    EXPECT_EQ(listener->runs, 0);
    step(1);
    EXPECT_EQ(listener->runs, 1);
    step(5000);
    EXPECT_EQ(listener->runs, 1);
    // A new entry after a pause starts the clock again without counting the pause as lateness.
    timers.registerTimer("again", 1, 1, {listener.get(), &Listener::run});
    step(1000);
    EXPECT_EQ(listener->runs, 2);
    EXPECT_EQ(lateness(), 0);
}

// A screen that went without removing its timer leaves an entry nobody answers: a screen made again registers
// under the same id, and an entry left alone is dropped at its next tick, so the timer can stop.
TEST_F(GameTimerTest, AnEntryWhoseOwnerIsGoneGivesUpItsId) {
    auto& timers = GameTimer::getInstance();
    auto gone = make<Listener>();
    timers.registerTimer("poll", 3, 0, {gone.get(), &Listener::run});
    timers.registerTimer("notice", 12, 0, {gone.get(), &Listener::run});
    gone = {};
    EXPECT_FALSE(timers.hasTimer("poll"));
    timers.registerTimer("poll", 3, 0, {listener.get(), &Listener::run});
    for (int second = 1; second <= 3; ++second) tickAt(second * 1000);
    EXPECT_EQ(listener->runs, 1) << "the screen made again runs under the id";
    EXPECT_FALSE(timers.hasTimer("notice"));
}
