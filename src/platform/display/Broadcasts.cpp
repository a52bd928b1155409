/*
 * Keeps a list of weak references for each event type, so listening does not keep an object alive.
 * The lists live in the runtime's single instance, so both `join` and `send` need a running
 * runtime. `join` fills them, and `send` prunes a list before it dispatches.
 */
#include "Broadcasts.h"

#include <algorithm>

#include "../core/Runtime.h"

bool Broadcasts::carries(const std::string& type) { return type == Event::ACTIVATE || type == Event::DEACTIVATE; }

void Broadcasts::join(const std::string& type, DisplayObject& object) {
    auto& list = Runtime::current().single<Broadcasts>().listening_[type];
    // A new object can get the address of one that is gone, so a dead entry does not count as
    // having joined.
    for (const auto& w : list)
        if (w.address() == &object && w.alive()) return;
    list.emplace_back(&object);
}

void Broadcasts::send(const std::string& type) {
    auto& lists = Runtime::current().single<Broadcasts>().listening_;
    auto found = lists.find(type);
    if (found == lists.end()) return;
    std::erase_if(found->second, [&](const Weak<DisplayObject>& w) {
        auto o = w.lock();
        return !o || !o->hasEventListener(type);
    });
    // A listener may make others listen: they hear the next one.
    const auto snapshot = found->second;
    // Locked again because an earlier listener may have released the object; the reference then
    // holds it through its own dispatch.
    for (const auto& w : snapshot)
        if (auto o = w.lock()) o->dispatch(Event(type));
}
