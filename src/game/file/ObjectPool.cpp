#include "ObjectPool.h"

ObjectPool::ObjectPool(std::shared_ptr<IObjectPoolFactory> factory, int capacity, bool grow)
    : factory_(std::move(factory)), grow_(grow) {
    for (int i = 0; i < capacity; ++i) store_.push_back(factory_->create());
}

Ref<Object> ObjectPool::get() {
    if (counter_ < store_.size()) return store_[counter_++];
    if (!grow_) throw std::runtime_error("object pool exhausted.");
    store_.push_back(factory_->create());
    counter_ = store_.size();
    return store_.back();
}

void ObjectPool::reclaim(Ref<Object> object) {
    if (!object) throw std::invalid_argument("reclaim an empty object.");
    if (counter_ == 0) throw std::logic_error("wrong reclaim.");
    store_[--counter_] = std::move(object);
}

// Objects still out when the store empties have no place to come back to, so the count starts again as well.
void ObjectPool::free() {
    store_.clear();
    counter_ = 0;
}
