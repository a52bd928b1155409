#pragma once

#include "platform/events/Event.h"

/// A skill went up a level.
class skillUpEvent : public Event {
public:
    skillUpEvent(std::string type, int level, int skillPoint, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), level(level), skillPoint(skillPoint) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<skillUpEvent>(*this); }

    int level;
    int skillPoint;
};
