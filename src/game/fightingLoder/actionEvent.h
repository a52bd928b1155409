#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

/// What an animation sprite tells its owner; it does not bubble.
class actionEvent : public Event {
public:
    /// The sprite's action is ready and drawn.
    static constexpr const char* McLoadComplete = "McLoadComplete";

    explicit actionEvent(std::string type) : Event(std::move(type), false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<actionEvent>(*this); }
};
