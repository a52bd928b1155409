/*
 * Checks repeating timers and one-shot delays on a clock that moves only when a test steps it. A
 * listener writes down each event with the game time at which it came, so one long step can be
 * checked tick by tick. The lifetime tests drop their own references inside turn(), which collects
 * what was freed at its end, and then ask weak references what is still held.
 */
#include "RuntimeTest.h"
#include "platform/time/Delay.h"
#include "platform/time/GameTime.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerEvent.h"

namespace {
// Hears a timer and writes down when each event came.
class Log : public Object {
public:
    void tick(TimerEvent& e) {
        heard.push_back(fmt(e.type()));
        // With stopAt at 0 the timer is never stopped from here and the ticks are not counted.
        if (stopAt && ++ticks == stopAt) timer->stop();
    }
    void complete(TimerEvent& e) { heard.push_back(fmt(e.type())); }
    void call() {
        heard.push_back("call@" + std::to_string(gameTime()));
        // Copied out after each call, because the log itself may be gone once its last delay has
        // run.
        if (out) *out = heard;
    }

    std::string fmt(const std::string& type) const { return type + "@" + std::to_string(gameTime()); }
    void listenTo(Timer& t) {
        t.on(TimerEvent::TIMER, this, &Log::tick);
        t.on(TimerEvent::TIMER_COMPLETE, this, &Log::complete);
    }

    std::vector<std::string> heard;
    Timer* timer = nullptr;
    std::vector<std::string>* out = nullptr;
    int stopAt = 0, ticks = 0;
};

using Heard = std::vector<std::string>;
}  // namespace

class Timers : public RuntimeTest {};

TEST_F(Timers, ACountedTimerTicksOnTheClockAndCompletesAfterItsLastTick) {
    auto log = make<Log>();
    auto timer = make<Timer>(100, 3);
    log->listenTo(*timer);
    timer->start();
    EXPECT_TRUE(timer->running());
    step(99);
    EXPECT_TRUE(log->heard.empty());
    // One step from 99 to 1099 passes all three ticks, and each is still heard at its own due
    // time.
    step(1000);
    EXPECT_EQ(log->heard, (Heard{"timer@100", "timer@200", "timer@300", "timerComplete@300"}));
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 3);
    timer->start();  // all its ticks are spent
    EXPECT_FALSE(timer->running());
    timer->reset();
    timer->start();
    step(100);
    EXPECT_EQ(timer->currentCount(), 1);
}

TEST_F(Timers, StopKeepsTheCountAndAListenerMayStopTheTimerInsideItsTick) {
    auto log = make<Log>();
    auto timer = make<Timer>(50);  // for ever
    log->listenTo(*timer);
    log->timer = timer.get();
    log->stopAt = 2;
    timer->start();
    step(1000);
    EXPECT_EQ(log->heard, (Heard{"timer@50", "timer@100"}));
    EXPECT_FALSE(timer->running());
    // The listener's own count now goes to 3, past stopAt, so it does not stop the timer again.
    // The timer's count goes on from 2.
    timer->start();
    step(50);
    EXPECT_EQ(timer->currentCount(), 3);
}

TEST_F(Timers, ATimerNobodyHoldsStops) {
    auto log = make<Log>();
    turn([&] {
        auto timer = make<Timer>(10);
        log->listenTo(*timer);
        timer->start();
    });
    step(100);
    EXPECT_TRUE(log->heard.empty());
    EXPECT_FALSE(clock().nextDue()) << "a dropped timer left work on the clock";
}

TEST_F(Timers, ADelayKeepsItsOwnerAliveAndNeverRunsInsideTheCallThatMadeIt) {
    Weak<Log> weak;
    Heard said;
    Delay::Handle zero;
    turn([&] {
        auto log = make<Log>();
        log->out = &said;
        weak = log;
        zero = Delay::call(0, log, &Log::call);
        Delay::call(250, log.get(), &Log::call);
        EXPECT_TRUE(log->heard.empty());
    });
    ASSERT_TRUE(weak.alive());
    // Moves no time, yet runs the call that is already due.
    step(0);
    EXPECT_FALSE(zero.pending());
    step(200);
    // The call due at 250 is still waiting at 200, and it alone keeps the log alive.
    ASSERT_TRUE(weak.alive());
    EXPECT_EQ(weak.lock()->heard, (Heard{"call@0"}));
    step(100);
    EXPECT_FALSE(weak.alive()) << "a finished delay still holds its owner";
    EXPECT_EQ(said, (Heard{"call@0", "call@250"}));
}

TEST_F(Timers, ACancelledDelayNeitherCallsNorHoldsItsOwner) {
    Weak<Log> weak;
    turn([&] {
        auto log = make<Log>();
        weak = log;
        auto handle = Delay::call(100, log, &Log::call);
        EXPECT_TRUE(handle.pending());
        handle.cancel();
        EXPECT_FALSE(handle.pending());
    });
    EXPECT_FALSE(weak.alive());
    step(200);
}
