/*
 * Keeps waiting work in a map sorted by due time, then id, with a second map from id to due time
 * so that cancelling can rebuild the key. Both maps must change together.
 */
#include "Clock.h"

#include "../core/Runtime.h"

Clock::Id Clock::at(std::int64_t due, std::function<void()> work) {
    Id id = nextId_++;
    queue_.emplace(Key{due, id}, std::move(work));
    dueOf_.emplace(id, due);
    return id;
}

void Clock::cancel(Id id) {
    auto found = dueOf_.find(id);
    if (found == dueOf_.end()) return;
    queue_.erase(Key{found->second, id});
    dueOf_.erase(found);
}

bool Clock::pending(Id id) const { return dueOf_.count(id) != 0; }

void Clock::advanceTo(std::int64_t t) {
    while (!queue_.empty() && queue_.begin()->first.due <= t) {
        auto first = queue_.begin();
        // Work sees its own due time as now, so a 30 ms repeat stepped to 100 runs at 30, 60 and
        // 90. Overdue work never turns the clock back.
        if (first->first.due > now_) now_ = first->first.due;
        // The entry leaves both maps before it runs, so work may cancel itself, add more or clear
        // the queue.
        std::function<void()> work = std::move(first->second);
        dueOf_.erase(first->first.id);
        queue_.erase(first);
        if (Runtime::exists()) {
            Runtime::current().turn(work);
        } else {
            work();
        }
    }
    if (t > now_) now_ = t;
}

std::optional<std::int64_t> Clock::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.due;
}

void Clock::clear() {
    queue_.clear();
    dueOf_.clear();
}
