/*
 * Gives out the one event bus kept by the current Runtime and makes constructing a second one
 * throw.
 */
#include "EventManager.h"

#include "UpDataEvent.h"
#include "platform/core/Runtime.h"

EventManager& EventManager::instance() { return Runtime::current().single<EventManager>(); }

EventManager::EventManager() {
    if (Runtime::current().hasSingle<EventManager>()) throw std::logic_error("EventManager has instance");
    on(UpDataEvent::LOOK_ROLE, this, &EventManager::onLookRole);
}
