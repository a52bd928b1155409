#include "Timer.h"

#include <algorithm>

#include "../core/Runtime.h"
#include "TimerEvent.h"

namespace {
// A timer of 0 ms would tick without end inside one step of the clock.
constexpr std::int64_t shortestDelay = 1;

Clock& gameClock() { return Runtime::current().clock(); }
}  // namespace

Timer::Timer(std::int64_t delayMs, int repeatCount)
    : delay_(std::max(delayMs, shortestDelay)), repeatCount_(repeatCount) {}

Timer::~Timer() {
    if (pending_ && Runtime::exists()) gameClock().cancel(pending_);
}

void Timer::start() {
    if (running() || used()) return;
    schedule();
}

void Timer::stop() {
    if (!pending_) return;
    gameClock().cancel(pending_);
    pending_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(std::int64_t ms) {
    delay_ = std::max(ms, shortestDelay);
    if (!running()) return;
    stop();
    schedule();
}

void Timer::schedule() {
    Weak<Timer> self(this);
    pending_ = gameClock().after(delay_, [self] {
        if (auto timer = self.lock()) timer->tick();
    });
}

void Timer::tick() {
    pending_ = 0;
    ++count_;
    // Listeners may stop, reset or restart the timer; the next tick is only set when none of them did.
    schedule();
    Clock::Id next = pending_;
    dispatch(TimerEvent(TimerEvent::TIMER));
    if (!used() || pending_ != next) return;
    stop();
    dispatch(TimerEvent(TimerEvent::TIMER_COMPLETE));
}
