/*
 * Keeps listeners per event type in priority order and runs them synchronously, on the target
 * first and then up its parents. Adding and removing edit the stored lists while delivery runs
 * from a copy; a flag shared by both tells a running delivery that a listener was removed. Entries
 * of dead owners can linger until the next delivery of their type drops them.
 */
#include "EventDispatcher.h"

#include <algorithm>

void EventDispatcher::add(const std::string& type, Key key, int priority, std::function<void(Object*, Event&)> call) {
    auto& list = listeners_[type];
    for (auto& l : list)
        if (l.key == key && l.owner.alive()) return;
    // A new object can reuse a dead owner's address and so match its key; that stale entry goes
    // here.
    std::erase_if(list, [&](const Listener& l) { return l.key == key; });
    // Stops at the first lower priority: adding 3 to 5, 3, 0 gives 5, 3, 3, 0, the new one after
    // its equal.
    auto at = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.priority < priority; });
    list.insert(at, Listener{key, Weak<Object>(const_cast<Object*>(key.owner)), priority, std::move(call),
                             std::make_shared<bool>(false)});
    listening(type);
}

void EventDispatcher::remove(const std::string& type, const Key& key) {
    auto found = listeners_.find(type);
    if (found == listeners_.end()) return;
    // Flags come before the erase, since a snapshot's copies can be reached only through the
    // shared bool.
    for (auto& l : found->second)
        if (l.key == key) *l.removed = true;
    std::erase_if(found->second, [&](const Listener& l) { return l.key == key; });
}

void EventDispatcher::offAll(const Object* owner) {
    for (auto& [type, list] : listeners_) {
        for (auto& l : list)
            if (l.key.owner == owner) *l.removed = true;
        std::erase_if(list, [&](const Listener& l) { return l.key.owner == owner; });
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto found = listeners_.find(type);
    if (found == listeners_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [](const Listener& l) { return l.owner.alive(); });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* at = this; at; at = at->bubbleParent())
        if (at->hasEventListener(type)) return true;
    return false;
}

bool EventDispatcher::dispatch(Event& event) {
    event.target_ = this;
    event.stopped_ = event.stoppedNow_ = false;
    // The path is fixed before anyone runs, so a listener that moves an object does not redirect the event.
    std::vector<Ref<EventDispatcher>> path{Ref<EventDispatcher>(this)};
    if (event.bubbles())
        for (EventDispatcher* at = bubbleParent(); at; at = at->bubbleParent()) path.emplace_back(at);
    // The path's strong references keep each object alive even if a listener drops it.
    for (const auto& at : path) {
        event.phase_ = at.get() == this ? Event::Phase::AtTarget : Event::Phase::Bubbling;
        event.currentTarget_ = at.get();
        at->deliver(event);
        if (event.stopped_) break;
    }
    event.phase_ = Event::Phase::None;
    event.currentTarget_ = nullptr;
    return !event.prevented_;
}

void EventDispatcher::deliver(Event& event) {
    auto found = listeners_.find(event.type());
    if (found == listeners_.end()) return;
    std::erase_if(found->second, [](const Listener& l) { return !l.owner.alive(); });
    const std::vector<Listener> snapshot = found->second;
    for (const auto& l : snapshot) {
        if (*l.removed) continue;
        // Holds the owner for the whole call, even if the listener releases its last other
        // reference.
        Ref<Object> owner = l.owner.lock();
        if (!owner) continue;
        l.call(owner.get(), event);
        if (event.stoppedNow_) break;
    }
}
