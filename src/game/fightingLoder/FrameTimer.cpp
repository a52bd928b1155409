/*
 * Runs callbacks from a private sprite's enterFrame event or from a platform Timer; both paths end
 * in tick(), which counts entries down and calls those that are due. Callbacks may change the
 * entry vector, so tick() finds its entry again by key instead of keeping an iterator across a
 * call.
 */
#include "FrameTimer.h"

#include <algorithm>

#include "platform/display/Container.h"
#include "platform/time/Timer.h"

FrameTimer::FrameTimer(Kind kind, std::int64_t periodMs) {
    if (kind == Kind::Frames) {
        frames_ = make<Sprite>();
        frames_->on("enterFrame", this, &FrameTimer::onFrame);
    } else {
        timer_ = make<Timer>(std::max<std::int64_t>(periodMs, 1));
        timer_->on("timer", this, &FrameTimer::onPeriod);
        timer_->start();
    }
}

FrameTimer::~FrameTimer() {
    if (timer_) timer_->stop();
}

void FrameTimer::onFrame() { tick(); }

void FrameTimer::onPeriod() { tick(); }

void FrameTimer::put(Entry entry) {
    drop(entry.key);
    entries_.push_back(std::move(entry));
}

void FrameTimer::drop(const Key& key) {
    std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
}

const FrameTimer::Entry* FrameTimer::find(const Key& key) const {
    auto found = std::ranges::find_if(entries_, [&](const Entry& e) { return e.key == key; });
    return found == entries_.end() ? nullptr : &*found;
}

// Walks the keys as they stood when the tick began; an entry that a callback removed is skipped, and one it
// replaced runs on its new terms.
void FrameTimer::tick() {
    std::vector<Key> keys;
    for (const Entry& e : entries_) keys.push_back(e.key);
    // Keeps the timer alive to the end of the loop, even if a callback drops the last other
    // reference.
    Ref<FrameTimer> self(this);
    for (const Key& key : keys) {
        auto found = std::ranges::find_if(entries_, [&](const Entry& e) { return e.key == key; });
        if (found == entries_.end()) continue;
        Ref<Object> owner = found->owner.lock();
        if (!owner) {
            entries_.erase(found);
            continue;
        }
        // Delay 3 counts 2, 1, 0 and calls on the third tick.
        if (--found->countdown > 0) continue;
        found->countdown = found->delay;
        // Copied, since the callback may remove its own entry and destroy the stored function
        // while it runs.
        std::function<void(Object*)> call = found->call;
        call(owner.get());
        found = std::ranges::find_if(entries_, [&](const Entry& e) { return e.key == key; });
        // A count of 2 drops to 1 and stays, then to 0 and goes.
        if (found == entries_.end() || found->repeatCount <= 0 || --found->repeatCount > 0) continue;
        std::function<void(Object*)> end = found->end;
        // Erased first, so `end` can add the same key again.
        entries_.erase(found);
        if (end) end(owner.get());
    }
}
