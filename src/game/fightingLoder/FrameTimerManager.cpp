/*
 * Keeps two separate maps of timers in one runtime-wide registry, so the same id can name a
 * frame-paced timer and a timed one. A lookup fills an empty slot, and freeing erases it.
 */
#include "FrameTimerManager.h"

#include "platform/core/Runtime.h"

FrameTimerManager& FrameTimerManager::registry() { return Runtime::current().single<FrameTimerManager>(); }

FrameTimer& FrameTimerManager::getInstance(const std::string& id) {
    Ref<FrameTimer>& timer = registry().frames_[id];
    if (!timer) timer = make<FrameTimer>(FrameTimer::Kind::Frames);
    return *timer;
}

FrameTimer& FrameTimerManager::getTimer(const std::string& id) {
    Ref<FrameTimer>& timer = registry().timed_[id];
    if (!timer) timer = make<FrameTimer>(FrameTimer::Kind::Timed);
    return *timer;
}

// Drops only the registry's reference; a timer that is ticking finishes its tick first.
void FrameTimerManager::freeInstance(const std::string& id) { registry().frames_.erase(id); }

void FrameTimerManager::freeTimer(const std::string& id) { registry().timed_.erase(id); }
