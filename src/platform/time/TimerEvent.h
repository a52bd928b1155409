#pragma once

#include "../events/Event.h"

/// What a `Timer` sends on each tick and after its last.
class TimerEvent : public Event {
public:
    using Event::Event;
    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(*this); }

    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
};
