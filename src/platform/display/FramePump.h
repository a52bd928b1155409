#pragma once

#include <cstdint>

#include "../core/Object.h"
#include "FrameGate.h"

class Stage;
class Surface;

/// Drives frames on the one clock at the stage's frame rate: each tick runs the stage's frame, and only when
/// something changed, and the gate lets it, presents it on the surface. The clock holds the pump weakly; whoever
/// starts it keeps it.
class FramePump : public Object {
public:
    FramePump(Ref<Stage> stage, Ref<Surface> surface);

    /// The first tick comes one frame from now.
    void start();
    void stop();
    bool running() const { return task_ != 0; }

private:
    void schedule();
    void tick();

    Ref<Stage> stage_;
    Ref<Surface> surface_;
    FrameGate gate_;
    std::uint64_t task_ = 0;
    // Kept fractional, so that 30 frames take one second and not 990 ms.
    double due_ = 0;
};
