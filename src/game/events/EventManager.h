#pragma once

#include "platform/events/EventDispatcher.h"

/// The game's event bus.
class EventManager : public EventDispatcher {
public:
    static EventManager& instance();

    /// Made by `instance` only: a second one fails.
    EventManager();

private:
    void onLookRole() {}
};
