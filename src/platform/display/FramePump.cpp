#include "FramePump.h"

#include <algorithm>
#include <cmath>

#include "../core/Runtime.h"
#include "../time/Clock.h"
#include "Stage.h"
#include "Surface.h"

FramePump::FramePump(Ref<Stage> stage, Ref<Surface> surface) : stage_(std::move(stage)), surface_(std::move(surface)) {
    if (!stage_ || !surface_) throw MissingError("a frame pump needs a stage and a surface");
}

void FramePump::start() {
    if (running()) return;
    due_ = static_cast<double>(Runtime::current().clock().now());
    schedule();
}

void FramePump::stop() {
    if (!running()) return;
    Runtime::current().clock().cancel(task_);
    task_ = 0;
}

void FramePump::schedule() {
    Clock& clock = Runtime::current().clock();
    // After a stall the pump starts afresh rather than painting the frames it missed in a burst.
    due_ = std::max(due_ + 1000.0 / stage_->frameRate(), static_cast<double>(clock.now()));
    Weak<FramePump> self(this);
    task_ = clock.at(std::llround(due_), [self] {
        if (auto pump = self.lock()) pump->tick();
    });
}

void FramePump::tick() {
    schedule();
    // Held back, the frame stays owed: the stage keeps what changed for the next tick.
    bool changed = stage_->frame();
    if (!(changed || gate_.again()) || !gate_.ready(*stage_, surface_->scale())) return;
    surface_->present(*stage_);
    stage_->painted();
}
