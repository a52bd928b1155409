#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

class Sprite;
class Timer;

/// Calls its callbacks every so many ticks. A timer ticks once a displayed frame, or once a period from its
/// making for the whole run. A callback is an (owner, method) pair held weakly and is its own key: adding it
/// again replaces its entry. Callbacks may add and remove entries while the timer ticks.
class FrameTimer : public Object {
public:
    enum class Kind { Frames, Timed };
    static constexpr std::int64_t PERIOD = 1000;

    explicit FrameTimer(Kind kind, std::int64_t periodMs = PERIOD);
    ~FrameTimer() override;

    /// Calls `method` every `delay` ticks (0 and 1 alike: every tick), `repeatCount` times (0: for ever), and
    /// `end` after the last.
    template <class Owner>
    void add(int delay, int repeatCount, Owner* owner, void (Owner::*method)(), void (Owner::*end)() = nullptr) {
        static_assert(std::is_base_of_v<Object, Owner>, "a timer's callback belongs to a counted object");
        Entry entry{key(owner, method),
                    Weak<Object>(static_cast<Object*>(owner)),
                    delay,
                    delay,
                    repeatCount,
                    [method](Object* o) { (static_cast<Owner*>(o)->*method)(); },
                    nullptr};
        if (end) entry.end = [end](Object* o) { (static_cast<Owner*>(o)->*end)(); };
        put(std::move(entry));
    }
    template <class Owner>
    void remove(Owner* owner, void (Owner::*method)()) {
        drop(key(owner, method));
    }
    template <class Owner>
    bool has(Owner* owner, void (Owner::*method)()) const {
        return find(key(owner, method)) != nullptr;
    }
    std::size_t size() const noexcept { return entries_.size(); }

    /// One tick, as the frame or the period brings it.
    void tick();

private:
    struct Key {
        const Object* owner;
        std::array<char, 2 * sizeof(void*)> method;
        bool operator==(const Key& o) const { return owner == o.owner && method == o.method; }
    };
    struct Entry {
        Key key;
        Weak<Object> owner;
        int delay;
        int countdown;
        int repeatCount;
        std::function<void(Object*)> call;
        std::function<void(Object*)> end;
    };

    template <class Owner, class Method>
    static Key key(Owner* owner, Method method) {
        static_assert(sizeof(Method) <= 2 * sizeof(void*));
        Key k{static_cast<const Object*>(owner), {}};
        std::memcpy(k.method.data(), &method, sizeof(Method));
        return k;
    }
    void put(Entry entry);
    void drop(const Key& key);
    const Entry* find(const Key& key) const;
    void onFrame();
    void onPeriod();

    std::vector<Entry> entries_;
    Ref<Sprite> frames_;
    Ref<Timer> timer_;
};
