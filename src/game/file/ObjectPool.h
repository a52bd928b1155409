#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Object.h"

/// Makes the objects of a pool.
class IObjectPoolFactory {
public:
    virtual ~IObjectPoolFactory() = default;
    virtual Ref<Object> create() = 0;
    virtual void reclaim() = 0;
};

/// Makes a new T each time; taking one back needs nothing.
template <class T>
class SimpleFactory : public IObjectPoolFactory {
public:
    Ref<Object> create() override { return make<T>(); }
    void reclaim() override {}
};

/// Objects used over and over. The store's first `counter` places hold what is handed out, the rest is free, so
/// the object taken back last is the next one handed out.
class ObjectPool : public Object {
public:
    ObjectPool(std::shared_ptr<IObjectPoolFactory> factory, int capacity = 0, bool grow = true);
    /// A pool of T made with no arguments.
    template <class T>
    static Ref<ObjectPool> of(int capacity = 0, bool grow = true) {
        return make<ObjectPool>(std::make_shared<SimpleFactory<T>>(), capacity, grow);
    }

    /// A free object, or a new one when none is free and the pool grows; "object pool exhausted." otherwise.
    Ref<Object> get();
    template <class T>
    Ref<T> get() {
        return get().as<T>();
    }
    /// Takes an object back: "reclaim an empty object." for none, "wrong reclaim." when nothing is handed out.
    void reclaim(Ref<Object> object);
    /// Every stored object counts as free.
    void reclaimAll() { counter_ = 0; }
    /// Empties the store; nothing counts as handed out any more.
    void free();
    int size() const { return static_cast<int>(store_.size()); }

private:
    std::shared_ptr<IObjectPoolFactory> factory_;
    std::vector<Ref<Object>> store_;
    std::size_t counter_ = 0;
    bool grow_;
};
