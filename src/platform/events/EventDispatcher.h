#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../core/Object.h"
#include "Event.h"

/// An object that sends events. A listener is an (owner, method) pair held weakly: adding the same pair twice
/// does nothing, `off` with the pair removes it, and it goes when its owner goes. Higher priorities run first,
/// equal ones in the order they were added; delivery walks a snapshot, so listeners may add and remove freely.
class EventDispatcher : public Object {
public:
    template <class Owner, class E>
    void on(const std::string& type, Owner* owner, void (Owner::*method)(E&), int priority = 0) {
        static_assert(std::is_base_of_v<Event, E>);
        add(type, key(owner, method), priority, [method](Object* o, Event& e) {
            E* typed = dynamic_cast<E*>(&e);
            if (!typed) throw std::logic_error("event '" + e.type() + "' is not of the kind its listener takes");
            (static_cast<Owner*>(o)->*method)(*typed);
        });
    }
    template <class Owner>
    void on(const std::string& type, Owner* owner, void (Owner::*method)(), int priority = 0) {
        add(type, key(owner, method), priority, [method](Object* o, Event&) { (static_cast<Owner*>(o)->*method)(); });
    }
    template <class Owner, class Method>
    void off(const std::string& type, Owner* owner, Method method) {
        remove(type, key(owner, method));
    }
    /// Removes every listener that `owner` has here.
    void offAll(const Object* owner);

    bool hasEventListener(const std::string& type) const;
    /// True when this object or, for a bubbling type, one of its parents listens.
    bool willTrigger(const std::string& type) const;

    /// Delivers the event; false when a listener prevented its default.
    bool dispatch(Event& event);
    bool dispatch(Event&& event) { return dispatch(event); }
    bool dispatch(const std::string& type) { return dispatch(Event(type)); }

protected:
    EventDispatcher() = default;

    /// The next object a bubbling event reaches; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    /// Called after a listener for `type` was added, so that a class can start what feeds such events.
    virtual void listening(const std::string& /*type*/) {}

private:
    struct Key {
        const Object* owner;
        std::array<char, 2 * sizeof(void*)> method;
        bool operator==(const Key& o) const { return owner == o.owner && method == o.method; }
    };
    struct Listener {
        Key key;
        Weak<Object> owner;
        int priority;
        std::function<void(Object*, Event&)> call;
        std::shared_ptr<bool> removed;
    };

    template <class Owner, class Method>
    static Key key(Owner* owner, Method method) {
        static_assert(std::is_base_of_v<Object, Owner>, "a listener's owner must be a counted object");
        static_assert(sizeof(Method) <= 2 * sizeof(void*));
        Key k{static_cast<const Object*>(owner), {}};
        std::memcpy(k.method.data(), &method, sizeof(Method));
        return k;
    }

    void add(const std::string& type, Key key, int priority, std::function<void(Object*, Event&)> call);
    void remove(const std::string& type, const Key& key);
    void deliver(Event& event);

    std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};
