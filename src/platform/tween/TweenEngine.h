#pragma once

#include <vector>

#include "../time/Clock.h"
#include "Animation.h"

class Tween;

/// Drives every top-level tween and timeline on the frame tick of the clock, 30 times a second, while any of them
/// is under way; nothing ticks when nothing runs. Each is drawn from clock time, so the frame rate only decides
/// how often, not where.
class TweenEngine : public Object {
public:
    static constexpr int framesPerSecond = 30;

    TweenEngine() = default;
    ~TweenEngine() override;

    /// The runtime's engine.
    static TweenEngine& current();

    /// Drives `animation` from now on, its time 0 lying at `startMs` of the clock.
    void drive(Animation& animation, double startMs);
    void stopDriving(Animation& animation);
    bool ticking() const noexcept { return pending_ != 0; }

    /// The active tweens of `target`, wherever they run.
    std::vector<Ref<Tween>> tweensOf(const Object* target);

private:
    friend class Animation;

    void enlist(Animation& animation);
    void wake();
    void tick();

    std::vector<Ref<Animation>> driven_;
    // Everything made, so that tear-down can break what holds itself in a ring.
    std::vector<Weak<Animation>> made_;
    Clock::Id pending_ = 0;
};
