#pragma once

#include "platform/events/Event.h"

/// A skill went up a level.
class skillUpEvent : public Event {
public:
    skillUpEvent(std::string type, int level, int skillPoint, bool bubbles = false, bool cancelable = false,
                 int cfgSkillId = 0)
        : Event(std::move(type), bubbles, cancelable), level(level), skillPoint(skillPoint), cfgSkillId(cfgSkillId) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<skillUpEvent>(*this); }

    int level;
    int skillPoint;
    /// The skill that rose; 0 when the teller does not say.
    int cfgSkillId;
};
