#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

/// Where a drag left the scroll window on release: far enough forward or back to turn a page.
class DragEvent : public Event {
public:
    explicit DragEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<DragEvent>(*this); }

    static constexpr const char* DRAG_RIGHT = "DRAG_RIGHT";
    static constexpr const char* DRAG_LEFT = "DRAG_LEFT";
    static constexpr const char* DRAG_DOWN = "DRAG_DOWN";
    static constexpr const char* DRAG_UP = "DRAG_UP";
};
