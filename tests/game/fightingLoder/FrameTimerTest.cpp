/*
 * Checks that a FrameTimer calls its entries at the right ticks and drops them when they are done,
 * removed or without an owner, and that FrameTimerManager hands out the same timer for a name
 * until it is freed. The timers are ticked by hand, by the clock at one tick a second, or by frame
 * ticks.
 */
#include "RuntimeTest.h"
#include "game/fightingLoder/FrameTimerManager.h"
#include "platform/display/FrameTicks.h"

namespace {
class Counter : public Object {
public:
    void tick() { log.push_back("tick"); }
    void ended() { log.push_back("end"); }
    // Takes itself off while the timer is going through its entries, so `timer` must be set before
    // the first tick.
    void once() {
        log.push_back("once");
        timer->remove(this, &Counter::once);
    }
    std::vector<std::string> log;
    FrameTimer* timer = nullptr;
};
}  // namespace

class FrameTimers : public RuntimeTest {};

// Each case gets four ticks. A delay of 0 calls at every tick, one of 2 at the second and fourth.
// A repeat of 0 leaves the entry registered, while a count closes with one call of `ended` and
// drops it.
TEST_F(FrameTimers, ACallbackRunsEverySoManyTicksAsOftenAsAsked) {
    struct Case {
        int delay, repeat;
        std::vector<std::string> log;
    } cases[] = {
        {0, 0, {"tick", "tick", "tick", "tick"}},
        {1, 2, {"tick", "tick", "end"}},
        {2, 0, {"tick", "tick"}},
        {3, 1, {"tick", "end"}},
    };
    for (const Case& c : cases) {
        auto counter = make<Counter>();
        auto timer = make<FrameTimer>(FrameTimer::Kind::Timed);  // ticked by hand here
        timer->add(c.delay, c.repeat, counter.get(), &Counter::tick, &Counter::ended);
        for (int i = 0; i < 4; ++i) timer->tick();
        EXPECT_EQ(counter->log, c.log) << c.delay << " " << c.repeat;
        EXPECT_EQ(timer->size(), c.repeat > 0 ? 0u : 1u);
    }
}

TEST_F(FrameTimers, ACallbackIsItsOwnKeyAndMayLeaveWhileTheTimerTicks) {
    auto counter = make<Counter>();
    FrameTimer& timer = FrameTimerManager::getTimer();
    counter->timer = &timer;
    timer.add(5, 0, counter.get(), &Counter::tick);
    // Owner and method together are the key, so this delay of 1 takes the place of the 5 above.
    timer.add(1, 0, counter.get(), &Counter::tick);
    timer.add(1, 0, counter.get(), &Counter::once);
    EXPECT_EQ(timer.size(), 2u) << "adding again replaces";
    step(1000);
    step(1000);
    EXPECT_EQ(counter->log, (std::vector<std::string>{"tick", "once", "tick"})) << "one tick a second";
    // The timer does not keep the owner alive; its entry is gone after the next tick.
    turn([&] { counter.reset(); });
    step(1000);
    EXPECT_EQ(timer.size(), 0u) << "an owner that went takes its entry";
}

TEST_F(FrameTimers, NamedTimersAreMadeOnFirstRequestAndFreedForANewOne) {
    auto counter = make<Counter>();
    FrameTimer& frames = FrameTimerManager::getInstance();
    EXPECT_EQ(&frames, &FrameTimerManager::getInstance("default"));
    EXPECT_NE(&frames, &FrameTimerManager::getAntiSleepTimer());
    frames.add(0, 0, counter.get(), &Counter::tick);
    FrameTicks::send();
    FrameTicks::send();
    EXPECT_EQ(counter->log.size(), 2u) << "a frame timer ticks once a frame";
    FrameTimerManager::freeInstance();
    // Asked for by name again, since `frames` refers to the timer just freed.
    EXPECT_EQ(FrameTimerManager::getInstance().size(), 0u);
    FrameTimer& timed = FrameTimerManager::getTimer("poll");
    timed.add(0, 0, counter.get(), &Counter::tick);
    FrameTimerManager::freeTimer("poll");
    EXPECT_FALSE(FrameTimerManager::getTimer("poll").has(counter.get(), &Counter::tick));
}
