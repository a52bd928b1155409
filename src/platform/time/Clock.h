#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

/// The one clock that drives frames, timers and tweens, in milliseconds since the app started. The window moves it
/// with real time; tests and the driver step it by hand, so nothing ever sleeps.
class Clock {
public:
    using Id = std::uint64_t;

    std::int64_t now() const noexcept { return now_; }

    /// Runs `work` once the clock reaches `due` (at the earliest on the next step, never inside this call).
    Id at(std::int64_t due, std::function<void()> work);
    Id after(std::int64_t delay, std::function<void()> work) {
        return at(now_ + (delay > 0 ? delay : 0), std::move(work));
    }
    void cancel(Id id);
    bool pending(Id id) const;

    /// Moves time forward to `t`, running what falls due in the order of its time, each as a turn of its own.
    void advanceTo(std::int64_t t);
    void advanceBy(std::int64_t ms) { advanceTo(now_ + ms); }
    std::optional<std::int64_t> nextDue() const;

    /// Drops everything that is waiting (at tear-down).
    void clear();

private:
    struct Key {
        std::int64_t due;
        Id id;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : id < o.id; }
    };

    std::int64_t now_ = 0;
    Id nextId_ = 1;
    std::map<Key, std::function<void()>> queue_;
    std::map<Id, std::int64_t> dueOf_;
};
