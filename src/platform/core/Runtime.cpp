/*
 * Keeps one process-wide pointer to the live runtime, through which the static functions and the
 * free `trace` find it. Work enters through `turn`, which passes the message of a failure to
 * `reached` and calls `collect` at the outermost level. Objects queued by `collectLater` wait in
 * `graveyard_` until `collect` deletes those still without a reference.
 */
#include "Runtime.h"

#include <cstdio>

#include "../time/Clock.h"

namespace {
Runtime* running = nullptr;
}

Runtime::Runtime() : clock_(std::make_unique<Clock>()) {
    if (running) throw std::logic_error("a runtime is running already");
    running = this;
}

Runtime::~Runtime() {
    // Release the single instances newest first, each with what it freed, then whatever is still queued.
    while (!singles_.empty()) {
        // Taken out of the list before the reference is let go, so code run by the release finds
        // `singles_` already without this entry.
        Ref<Object> last = std::move(singles_.back().second);
        singles_.pop_back();
        last.reset();
        collect();
    }
    clock_->clear();
    collect();
    // Cleared last, because until here `collectLater` must find this runtime to queue on;
    // afterwards it deletes at once.
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running) throw MissingError("no runtime is running");
    return *running;
}

bool Runtime::exists() noexcept { return running != nullptr; }

void Runtime::turn(const std::function<void()>& work) {
    ++depth_;
    try {
        work();
    } catch (const std::exception& e) {
        reached(e.what());
    } catch (...) {
        reached("an unknown failure");
    }
    // A nested turn only lowers the depth, say from 2 to 1, so objects the outer work may still be
    // using stay queued until it returns.
    if (--depth_ == 0) collect();
}

void Runtime::reached(const std::string& what) {
    ++errors_;
    lastError_ = what;
    trace("ERROR:[loop] " + what);
    if (errorHook_) {
        // A hook that fails itself must not take the loop down with it.
        try {
            errorHook_(what);
        } catch (...) {
        }
    }
}

void Runtime::trace(std::string_view line) {
    if (traceSink_) {
        traceSink_(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Runtime::collect() {
    while (!graveyard_.empty()) {
        std::vector<Object*> batch;
        // Destructors may queue more objects. The swap lets them grow `graveyard_` without
        // disturbing the loop over `batch`, and the outer loop then takes up what they added.
        batch.swap(graveyard_);
        for (Object* object : batch) {
            // Reset before the count is tested, so that an object that survives is not left marked
            // as queued when it no longer is.
            object->queued_ = false;
            // It may have been taken up again since it lost its last reference.
            if (object->refs_ == 0) delete object;
        }
    }
}

void Runtime::collectLater(Object* object) noexcept {
    if (running) {
        running->graveyard_.push_back(object);
    } else {
        object->queued_ = false;
        delete object;
    }
}

Object* Runtime::findSingle(std::type_index type) const {
    for (const auto& [key, object] : singles_)
        if (key == type) return object.get();
    return nullptr;
}

void Runtime::addSingle(std::type_index type, Ref<Object> object) { singles_.emplace_back(type, std::move(object)); }

void Runtime::dropSingle(std::type_index type) {
    for (auto it = singles_.begin(); it != singles_.end(); ++it) {
        if (it->first == type) {
            singles_.erase(it);
            return;
        }
    }
}

void trace(std::string_view line) {
    if (running) {
        running->trace(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}
