#pragma once

#include <optional>

#include "../core/Callback.h"
#include "../core/Geometry.h"
#include "Ease.h"

/// How a tween runs. A running tween holds its target and the owners of its callbacks until it ends.
struct TweenOptions {
    Ease ease = Ease::quadOut;
    /// Seconds to wait before it starts.
    double delay = 0;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
    /// Runs this many times more; with `yoyo` every other run goes back.
    int repeat = 0;
    bool yoyo = false;
    /// Whether it takes the numbers it moves over from the target's other running tweens when it starts.
    bool overwrite = true;
    /// "rotation" turns the short way round (170 to -170 goes through 180).
    bool shortRotation = false;
    /// Scales and turns a display object around this point of its parent's space, which stays where it is.
    std::optional<Point> aroundPoint;
    /// Scales and turns a display object around the centre of its own bounds.
    bool aroundCenter = false;
};

/// How a timeline runs.
struct TimelineOptions {
    double delay = 0;
    Callback<> onComplete;
    /// Made paused: it waits for `play()`.
    bool paused = false;
};
