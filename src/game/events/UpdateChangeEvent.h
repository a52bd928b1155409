#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"

/// A record changed: `data` holds the changed keys with their new values (the world poll passes its whole reply).
class UpdateChangeEvent : public Event {
public:
    explicit UpdateChangeEvent(std::string type, Value data = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), data(std::move(data)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<UpdateChangeEvent>(*this); }

    Value data;

    static constexpr const char* UPDATE_CHANGE = "UPDATE_CHANGE";
};
