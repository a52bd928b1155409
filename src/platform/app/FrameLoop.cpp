#include <algorithm>
#include <cmath>

#include "../core/Runtime.h"
#include "../display/Stage.h"
#include "../time/Clock.h"
#include "FrameLoop_p.h"
#include "StageWindow_p.h"

FrameLoop::FrameLoop(Stage& stage, StageWindow& window) : stage_(&stage), window_(window) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [weak = Weak<FrameLoop>(this)] {
        if (auto self = weak.lock()) self->tick();
    });
}

FrameLoop::~FrameLoop() = default;

void FrameLoop::start() {
    real_.start();
    Clock& clock = Runtime::current().clock();
    nextFrame_ = static_cast<double>(clock.now());
    clock.at(clock.now(), [weak = Weak<FrameLoop>(this)] {
        if (auto self = weak.lock()) self->frame();
    });
    wake();
}

void FrameLoop::wake() {
    Clock& clock = Runtime::current().clock();
    auto due = clock.nextDue();
    if (!due) {
        timer_.stop();
        return;
    }
    qint64 wait = std::max<qint64>(0, *due - real_.elapsed());
    timer_.start(static_cast<int>(std::min<qint64>(wait, 1 << 30)));
}

void FrameLoop::tick() {
    Clock& clock = Runtime::current().clock();
    clock.advanceTo(std::max(clock.now(), static_cast<std::int64_t>(real_.elapsed())));
    wake();
}

// Frames keep their rhythm on the clock; after a stall (the machine slept) the next one comes at once instead of
// every missed one in a row.
void FrameLoop::scheduleFrame() {
    auto stage = stage_.lock();
    if (!stage) return;
    Clock& clock = Runtime::current().clock();
    nextFrame_ = std::max(nextFrame_ + 1000.0 / stage->frameRate(), static_cast<double>(clock.now()));
    clock.at(std::llround(nextFrame_), [weak = Weak<FrameLoop>(this)] {
        if (auto self = weak.lock()) self->frame();
    });
}

// The next frame is put on the clock first, so one that fails does not stop the rest.
void FrameLoop::frame() {
    scheduleFrame();
    auto stage = stage_.lock();
    if (!stage) return;
    bool changed = stage->frame();
    if ((changed || gate_.again()) && gate_.ready(*stage, window_.devicePixelRatio())) window_.update();
    window_.followTextCursor();
}
