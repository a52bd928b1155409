#pragma once

#include <functional>
#include <type_traits>

#include "../core/Object.h"

/// An (owner, method) pair for one-shot work: a delay, a tween's or a timeline's notices. Unlike a listener it
/// holds its owner, so that what was promised still happens when nobody else keeps the owner; whoever holds the
/// callback lets it go once the work has ended.
class Callback {
public:
    Callback() = default;
    template <class Owner, class Base>
    Callback(Owner* owner, void (Base::*method)())
        : owner_(static_cast<Object*>(owner)), call_([method](Object* o) { (static_cast<Owner*>(o)->*method)(); }) {
        static_assert(std::is_base_of_v<Object, Owner>, "a callback's owner must be a counted object");
        static_assert(std::is_base_of_v<Base, Owner>, "the method must be the owner's");
    }
    template <class Owner, class Base>
    Callback(const Ref<Owner>& owner, void (Base::*method)()) : Callback(owner.get(), method) {}

    explicit operator bool() const noexcept { return static_cast<bool>(owner_); }
    const Object* owner() const noexcept { return owner_.get(); }

    /// Calls the method; the owner stays alive for the call even if the callback is let go during it.
    void operator()() const {
        if (!owner_) return;
        Ref<Object> keep = owner_;
        auto call = call_;
        call(keep.get());
    }
    void reset() noexcept {
        owner_.reset();
        call_ = nullptr;
    }

private:
    Ref<Object> owner_;
    std::function<void(Object*)> call_;
};
