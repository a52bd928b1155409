#pragma once

/// How a tween, or a clip's key, spreads its way over its time.
enum class Ease {
    linear,
    quadIn,
    quadOut,
    quadInOut,
    cubicIn,
    cubicOut,
    cubicInOut,
    quartIn,
    quartOut,
    quartInOut,
    quintIn,
    quintOut,
    quintInOut,
    sineIn,
    sineOut,
    sineInOut,
    expoIn,
    expoOut,
    expoInOut,
    circIn,
    circOut,
    circInOut,
    backIn,
    backOut,
    backInOut,
    elasticIn,
    elasticOut,
    elasticInOut,
    bounceIn,
    bounceOut,
    bounceInOut,
    /// Stays where it set out until the very end: a key that jumps.
    hold,
};

/// The share of the way gone once `t` (0..1) of the time has gone; back and elastic curves overshoot.
double eased(Ease ease, double t);
