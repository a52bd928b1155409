#pragma once

#include <cstdint>

#include "../events/EventDispatcher.h"
#include "Clock.h"

/// Ticks every `delay` ms of game time, sending "timer" each time and "timerComplete" after the last of
/// `repeatCount` ticks (0: it ticks for ever). The clock holds it weakly: a timer that nobody holds stops.
class Timer : public EventDispatcher {
public:
    explicit Timer(std::int64_t delayMs, int repeatCount = 0);
    ~Timer() override;

    /// Starts ticking where the count stands; does nothing while it runs or once all ticks are done.
    void start();
    /// Stops ticking and keeps the count.
    void stop();
    /// Stops ticking and sets the count back to zero.
    void reset();

    bool running() const noexcept { return pending_ != 0; }
    int currentCount() const noexcept { return count_; }
    std::int64_t delay() const noexcept { return delay_; }
    /// A running timer waits the new delay from now.
    void setDelay(std::int64_t ms);
    int repeatCount() const noexcept { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

private:
    void schedule();
    void tick();
    bool used() const noexcept { return repeatCount_ > 0 && count_ >= repeatCount_; }

    std::int64_t delay_;
    int repeatCount_;
    int count_ = 0;
    Clock::Id pending_ = 0;
};
