/*
 * Adds type names, a typed copy and a text form to the plain event, with no state of its own.
 * `UIComponent` sends RESIZE, MOVE, SHOW and HIDE.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

/// What a component says about its own size, place and visibility.
class ComponentEvent : public Event {
public:
    explicit ComponentEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
    // Copies as `ComponentEvent`, so one sent on through `UIComponent::onDispatchEvent` keeps its
    // class for the listeners.
    std::unique_ptr<Event> clone() const override { return std::make_unique<ComponentEvent>(*this); }
    std::string toString() const {
        return "[ComponentEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
               " cancelable=" + (cancelable() ? "true" : "false") + "]";
    }

    static constexpr const char* BUTTON_DOWN = "buttonDown";
    static constexpr const char* LABEL_CHANGE = "labelChange";
    static constexpr const char* HIDE = "hide";
    static constexpr const char* SHOW = "show";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* MOVE = "move";
    static constexpr const char* ENTER = "enter";
};
