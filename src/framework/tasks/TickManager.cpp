#include "TickManager.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/display/Container.h"
#include "platform/time/Clock.h"

namespace {
std::int64_t now() { return Runtime::current().clock().now(); }
}  // namespace

TickManager& TickManager::self() { return Runtime::current().single<TickManager>(); }

bool TickManager::add(Object& object, ITick& tick, bool timeStamp) {
    auto& s = self();
    for (const auto& e : s.queue_)
        if (e.object.get() == &object) return false;
    s.queue_.push_back({Ref<Object>(&object), &tick});
    if (timeStamp) s.stamps_[&object] = now();
    return true;
}

bool TickManager::removeTick(const Object& object) {
    auto& s = self();
    s.stamps_.erase(&object);
    return std::erase_if(s.queue_, [&](const Entry& e) { return e.object.get() == &object; }) > 0;
}

void TickManager::clearTick() { self().queue_.clear(); }

std::int64_t TickManager::passedTime(const Object& object) {
    auto& stamps = self().stamps_;
    auto found = stamps.find(&object);
    return now() - (found == stamps.end() ? 0 : found->second);
}

void TickManager::clearTime(const Object& object) { self().stamps_[&object] = now(); }

void TickManager::init(Container& app) {
    auto& s = self();
    app.on(Event::ENTER_FRAME, &s, &TickManager::onFrame);
}

void TickManager::onFrame() {
    const auto snapshot = queue_;
    for (const auto& e : snapshot) e.tick->tick();
}
