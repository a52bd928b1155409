#pragma once

#include "platform/core/Value.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"

/// A general event with a data object and, for some senders, the skin it came from.
class CustomEvent : public Event {
public:
    explicit CustomEvent(std::string type, Value data = {}, Ref<DisplayObject> skin = {}, bool bubbles = false,
                         bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), data(std::move(data)), skin_(std::move(skin)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<CustomEvent>(*this); }

    Value data;
    const Ref<DisplayObject>& skin() const { return skin_; }

private:
    Ref<DisplayObject> skin_;
};
