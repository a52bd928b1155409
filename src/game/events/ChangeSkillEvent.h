/*
 * Carries a skill id and a record to listeners. clone goes through the copy constructor, so a
 * cloned event keeps its derived type along with both of its own fields.
 */
#pragma once

#include "platform/core/Object.h"
#include "platform/events/Event.h"

/// A skill was changed; carries the skill's record.
class ChangeSkillEvent : public Event {
public:
    ChangeSkillEvent(std::string type, int skillId, Ref<Object> skilldata, bool bubbles = false,
                     bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), skillId(skillId), skilldata(std::move(skilldata)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ChangeSkillEvent>(*this); }

    int skillId;
    Ref<Object> skilldata;
};
