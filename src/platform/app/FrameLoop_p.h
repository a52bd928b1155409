#pragma once

// Private to the app: moves the game clock with real time and paints the stage's frames.

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "../core/Object.h"
#include "../display/FrameGate.h"

class Stage;
class StageWindow;

/// Schedules a frame on the game clock every 1/frame-rate seconds, and wakes exactly when the clock has
/// something due: between due times the process sleeps. A frame that changed the stage asks the window for a
/// paint, once the gate lets it.
class FrameLoop : public Object {
public:
    FrameLoop(Stage& stage, StageWindow& window);
    ~FrameLoop() override;

    void start();
    /// Something may have been put on the clock outside a frame (an input event ran): wake when it falls due.
    void wake();

private:
    void tick();
    void scheduleFrame();
    void frame();

    Weak<Stage> stage_;
    StageWindow& window_;
    QTimer timer_;
    QElapsedTimer real_;
    FrameGate gate_;
    double nextFrame_ = 0;
};
