/*
 * Lays children out in time and drives them itself. adopt() takes an item off the engine and files
 * it by its start; render() stops at the child starts and ends passed since the last frame, and
 * renderChildren() advances the children that have begun. The length is measured from the children
 * while the timeline is active and frozen in dropHeld(), because progress() still needs it
 * afterwards.
 */
#include "Timeline.h"

#include <algorithm>
#include <stdexcept>

#include "../core/Runtime.h"
#include "../time/Clock.h"
#include "TweenEngine.h"

namespace {
double nowMs() { return static_cast<double>(Runtime::current().clock().now()); }

// A call at one moment of a timeline.
class TimelineCall : public Animation {
public:
    explicit TimelineCall(Callback<> call) : Animation(0), call_(std::move(call)) {}

protected:
    // With no length, the first advance() already reaches the end, and the call runs as the
    // completion.
    double durationMs() const override { return 0; }
    void render(double, bool) override {}
    Callback<> completion() const override { return call_; }
    void dropHeld() override { call_.reset(); }

private:
    Callback<> call_;
};
}  // namespace

Timeline::Timeline(TimelineOptions options) : Animation(options.delay), options_(std::move(options)) {
    if (options_.paused) {
        paused_ = true;
        // Negative, so that the delay counts from play(): 2 seconds give -2000, and time 0 lies at
        // now + 2000.
        pausedAtMs_ = -delay() * 1000;
        return;
    }
    TweenEngine::current().drive(*this, nowMs() + delay() * 1000);
}

Timeline& Timeline::append(const Ref<Animation>& item, double offset) {
    adopt(item, durationMs() + offset * 1000);
    return *this;
}

Timeline& Timeline::insert(const Ref<Animation>& item, double atSeconds) {
    adopt(item, atSeconds * 1000);
    return *this;
}

Timeline& Timeline::addCallback(Callback<> call, double atSeconds) {
    if (!call) throw MissingError("a timeline was asked to call nobody");
    return insert(make<TimelineCall>(std::move(call)), atSeconds);
}

Timeline& Timeline::appendHold(double seconds) {
    // Kept as a moment, not a length: after 3 seconds of children a hold of 1 gives 4000, where
    // the next append() lands.
    holdMs_ = durationMs() + std::max(0.0, seconds) * 1000;
    return *this;
}

void Timeline::pause() {
    if (paused_ || !isActive()) return;
    paused_ = true;
    if (parent_) return;
    pausedAtMs_ = nowMs() - startMs_;
    TweenEngine::current().stopDriving(*this);
}

void Timeline::play() {
    if (!paused_ || !isActive()) return;
    paused_ = false;
    if (parent_) return;
    // Shifts the start by the time spent paused: started at 5000 and paused at 6200 it kept 1200,
    // so playing at 9000 puts the start at 7800.
    TweenEngine::current().drive(*this, nowMs() - pausedAtMs_);
}

double Timeline::durationMs() const { return isActive() ? measure() : finalMs_; }

double Timeline::measure() const {
    double end = holdMs_;
    for (const auto& child : children_) end = std::max(end, child->startMs_ + child->durationMs());
    return end;
}

void Timeline::adopt(const Ref<Animation>& item, double startMs) {
    if (!item) throw MissingError("a timeline was given nothing to add");
    if (item.get() == this || item->parent_) throw std::logic_error("an animation belongs to one timeline at a time");
    if (!isActive() || !item->isActive()) return;
    TweenEngine::current().stopDriving(*item);
    item->parent_ = this;
    item->startMs_ = std::max(0.0, startMs) + item->delayMs_;
    // Children stay sorted by start, and those with equal starts keep the order they were added
    // in.
    auto at = std::upper_bound(children_.begin(), children_.end(), item->startMs_,
                               [](double start, const Ref<Animation>& child) { return start < child->startMs_; });
    children_.insert(at, item);
}

// A frame may leap over several children' starts and ends: it stops at each on the way, so that what happens
// between two frames still happens in the order of its time.
void Timeline::render(double ms, bool first) {
    std::vector<double> stops;
    for (const auto& child : children_) {
        // Going from 900 to 1100 with children at 0-1000 and 1000-2000, it stops at 1000. The
        // first render also accepts 0, which a comparison with renderedMs_ would leave out.
        for (double at : {child->startMs_, child->startMs_ + child->durationMs()})
            if (at < ms && (first ? at >= 0 : at > renderedMs_)) stops.push_back(at);
    }
    std::sort(stops.begin(), stops.end());
    stops.push_back(ms);
    for (double at : stops) {
        if (!isActive()) return;
        renderChildren(at);
    }
    renderedMs_ = ms;
}

void Timeline::renderChildren(double ms) {
    // At the end every child is run to its own end, whatever rounding says of their sums.
    bool atEnd = ms >= durationMs();
    // A copy, since a child's callback may add children or end the timeline during the loop.
    const auto children = children_;
    for (const auto& child : children) {
        if (!isActive()) return;
        if (!child->isActive() || ms < child->startMs_) continue;
        child->advance(atEnd ? child->durationMs() : ms - child->startMs_);
    }
}

void Timeline::dropHeld() {
    // measure() is called directly because durationMs() already answers with finalMs_ once the
    // state is Ended; it must run while the children are still here.
    finalMs_ = measure();
    auto children = std::move(children_);
    children_.clear();
    for (const auto& child : children) {
        // Ended while parent_ is still set, so that end() does not turn to the engine.
        child->end();
        child->parent_ = nullptr;
    }
    options_.onComplete.reset();
}
