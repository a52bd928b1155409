/*
 * Sends the frame event to listening display objects, held weakly in one list per runtime.
 */
#include "FrameTicks.h"

#include <algorithm>

#include "../core/Runtime.h"

void FrameTicks::join(DisplayObject& object) {
    auto& list = Runtime::current().single<FrameTicks>().listening_;
    // A dead entry may share a new object's address, so it must not count as joined.
    for (const auto& w : list)
        if (w.address() == &object && w.alive()) return;
    list.emplace_back(&object);
}

void FrameTicks::send() {
    auto& self = Runtime::current().single<FrameTicks>();
    std::erase_if(self.listening_, [](const Weak<DisplayObject>& w) {
        auto o = w.lock();
        return !o || !o->hasEventListener(Event::ENTER_FRAME);
    });
    // Listeners may join during dispatch, which would upset iteration over the list itself; they
    // wait for the next send.
    const auto snapshot = self.listening_;
    for (const auto& w : snapshot)
        if (auto o = w.lock()) o->dispatch(Event(Event::ENTER_FRAME));
}
