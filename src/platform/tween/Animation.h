#pragma once

#include "../core/Callback.h"
#include "../core/Object.h"

class Timeline;
class TweenEngine;

/// What moves over time: a tween, a timeline, a call on a timeline. A top-level one is driven by the tween engine
/// on the frame tick and is held by it until it ends; one inside a timeline is driven and held by the timeline.
class Animation : public Object {
public:
    /// Seconds from its start to its end, not counting its delay.
    double duration() const { return durationMs() / 1000; }
    double delay() const noexcept { return delayMs_ / 1000; }

    /// Still to come or under way: neither ended nor killed.
    bool isActive() const noexcept { return state_ != State::Ended; }
    /// The share of its time gone, 0..1.
    double progress() const;

    /// Stops it where it stands; nothing more is called.
    void kill();
    /// Jumps to the end now, calling what it would on the way.
    void finish();

protected:
    enum class State { Waiting, Running, Ended };

    explicit Animation(double delaySeconds);

    virtual double durationMs() const = 0;
    State state() const noexcept { return state_; }
    /// Moves to `ms` of its own time (0 is the end of its delay; it never goes back).
    void advance(double ms);

    /// Draws the animation at `ms` of its own time, within 0..durationMs(); `first` on its first render.
    virtual void render(double ms, bool first) = 0;
    /// What to call once it has run through.
    virtual Callback<> completion() const = 0;
    /// Lets go of what it holds: targets, callbacks, children.
    virtual void dropHeld() = 0;
    /// Ends it for good, without calling anything.
    void end();

private:
    friend class Timeline;
    friend class TweenEngine;

    State state_ = State::Waiting;
    double delayMs_;
    double playedMs_ = 0;
    // Where its time 0 lies in its driver's time: the clock's for the engine, the timeline's own for a child.
    double startMs_ = 0;
    Timeline* parent_ = nullptr;  // the timeline that holds it, when one does
};
