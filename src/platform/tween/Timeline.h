#pragma once

#include <vector>

#include "Animation.h"
#include "TweenOptions.h"

/// Tweens, timelines and calls laid out in time and run as one. What it holds is driven by it, not by the engine;
/// it starts on the frame tick after it was made, unless made paused, and ends once its last child has.
class Timeline : public Animation {
public:
    explicit Timeline(TimelineOptions options = {});

    /// Adds `item` at the end, `offset` seconds after it (a negative offset overlaps); the item's own delay
    /// comes on top.
    Timeline& append(const Ref<Animation>& item, double offset = 0);
    /// Adds `item` at `atSeconds` of the timeline.
    Timeline& insert(const Ref<Animation>& item, double atSeconds);
    template <class Owner, class Base>
    Timeline& addCallback(Owner* owner, void (Base::*method)(), double atSeconds) {
        return addCallback(Callback<>(owner, method), atSeconds);
    }
    Timeline& addCallback(Callback<> call, double atSeconds);
    /// Waits this long at the end before anything appended later, or before it completes.
    Timeline& appendHold(double seconds);

    /// Holds a top-level timeline where it stands, and lets it go on.
    void pause();
    void play();
    bool paused() const noexcept { return paused_; }

protected:
    double durationMs() const override;
    void render(double ms, bool first) override;
    Callback<> completion() const override { return options_.onComplete; }
    void dropHeld() override;

private:
    double measure() const;
    void renderChildren(double ms);
    void adopt(const Ref<Animation>& item, double startMs);

    TimelineOptions options_;
    std::vector<Ref<Animation>> children_;
    double holdMs_ = 0;
    bool paused_ = false;
    double pausedAtMs_ = 0;
    double finalMs_ = 0;     // the length it had, kept once it let go of its children
    double renderedMs_ = 0;  // how far it has rendered its children
};
