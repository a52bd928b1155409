#pragma once

#include <functional>
#include <utility>

#include "Object.h"

/// A one-shot callback: an (owner, method) pair that keeps its owner alive until it has been called and dropped.
/// Written `{this, &Panel::onReply}`; an empty one does nothing when called.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class Owner>
    Callback(Owner* owner, void (Owner::*method)(Args...))
        : owner_(owner), call_([method](Object* o, Args... args) { (static_cast<Owner*>(o)->*method)(args...); }) {
        static_assert(std::is_base_of_v<Object, Owner>, "a callback's owner must be a counted object");
    }

    void operator()(Args... args) const {
        if (call_) call_(owner_.get(), std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    const Object* owner() const { return owner_.get(); }

private:
    Ref<Object> owner_;
    std::function<void(Object*, Args...)> call_;
};

/// A repeating callback: an (owner, method) pair held weakly, so it goes quiet when its owner goes.
template <class... Args>
class WeakCallback {
public:
    WeakCallback() = default;
    template <class Owner>
    WeakCallback(Owner* owner, void (Owner::*method)(Args...))
        : owner_(static_cast<Object*>(owner)),
          call_([method](Object* o, Args... args) { (static_cast<Owner*>(o)->*method)(args...); }) {
        static_assert(std::is_base_of_v<Object, Owner>, "a callback's owner must be a counted object");
    }

    /// Calls it when its owner is still there; false when it is not.
    bool operator()(Args... args) const {
        Ref<Object> owner = owner_.lock();
        if (!owner || !call_) return false;
        call_(owner.get(), std::forward<Args>(args)...);
        return true;
    }
    explicit operator bool() const { return static_cast<bool>(call_); }

private:
    Weak<Object> owner_;
    std::function<void(Object*, Args...)> call_;
};
