/*
 * Carries the State to show. With the default arguments the State alone is enough to make a
 * bubbling CHANGE_STATE event, while a caller that passes its own type or flags overrides these.
 */
#pragma once

#include "../core/State.h"
#include "platform/events/Event.h"

/// Asks the document class to show a screen. It bubbles.
class ChangeStateEvent : public Event {
public:
    explicit ChangeStateEvent(Ref<State> showClass, std::string type = CHANGE_STATE, bool bubbles = true,
                              bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), showClass(std::move(showClass)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ChangeStateEvent>(*this); }

    Ref<State> showClass;

    static constexpr const char* CHANGE_STATE = "CHANGE_STATE";
};
