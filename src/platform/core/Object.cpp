/*
 * Counts live objects and queues an object with the runtime, once, when its last reference goes,
 * instead of deleting it inside release().
 */
#include "Object.h"

#include <atomic>

#include "Runtime.h"

namespace {
std::atomic<std::int64_t> live{0};
}

Object::Object() { ++live; }

Object::~Object() {
    --live;
    if (cell_) {
        cell_->object = nullptr;
        // Otherwise the last weak reference to go frees the cell.
        if (cell_->weakCount == 0) delete cell_;
    }
}

std::int64_t Object::liveCount() noexcept { return live; }

void Object::release() noexcept {
    if (--refs_ > 0 || queued_) return;
    queued_ = true;
    Runtime::collectLater(this);
}

detail::WeakCell* Object::weakCell() {
    if (!cell_) cell_ = new detail::WeakCell{this, 0};
    return cell_;
}
