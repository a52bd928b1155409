#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "Object.h"

/// The answer to one-shot work: an (owner, method) pair that holds its owner until the work has answered or been
/// dropped, so a reply still reaches a panel that has closed in the meantime. Written `{this, &Panel::onReply}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    /// The method may be one that the owner inherits.
    template <class Owner, class Base>
    Callback(Owner* owner, void (Base::*method)(Args...))
        : owner_(static_cast<Object*>(owner)),
          call_([method](Object* o, Args... args) { (static_cast<Owner*>(o)->*method)(std::forward<Args>(args)...); }) {
        static_assert(std::is_base_of_v<Object, Owner>, "a callback's owner must be a counted object");
        static_assert(std::is_base_of_v<Base, Owner>, "the method must be the owner's");
    }
    template <class Owner, class Base>
    Callback(const Ref<Owner>& owner, void (Base::*method)(Args...)) : Callback(owner.get(), method) {}

    explicit operator bool() const noexcept { return static_cast<bool>(owner_); }
    const Object* owner() const noexcept { return owner_.get(); }

    /// Calls the method; does nothing when empty. The method may drop this very callback.
    void operator()(Args... args) const {
        if (!owner_) return;
        Callback self = *this;
        self.call_(self.owner_.get(), std::forward<Args>(args)...);
    }

    /// Lets go of the owner.
    void reset() {
        owner_.reset();
        call_ = nullptr;
    }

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
    /// Whether a call would still reach its owner.
    bool alive() const { return call_ && owner_.alive(); }

private:
    Weak<Object> owner_;
    std::function<void(Object*, Args...)> call_;
};
