#pragma once

#include <cstdint>

#include "../core/Callback.h"
#include "Clock.h"

/// One call after a while of game time. The owner is kept alive until the call has run or was cancelled, and the
/// call never runs inside `call` itself, not even after 0 ms.
class Delay {
public:
    /// Tells whether the call is still to come, and calls it off.
    class Handle {
    public:
        Handle() = default;
        bool pending() const;
        void cancel();

    private:
        friend class Delay;
        explicit Handle(Clock::Id id) : id_(id) {}
        Clock::Id id_ = 0;
    };

    template <class Owner, class Base>
    static Handle call(std::int64_t ms, Owner* owner, void (Base::*method)()) {
        return call(ms, Callback<>(owner, method));
    }
    template <class Owner, class Base>
    static Handle call(std::int64_t ms, const Ref<Owner>& owner, void (Base::*method)()) {
        return call(ms, Callback<>(owner, method));
    }
    static Handle call(std::int64_t ms, Callback<> work);
};
