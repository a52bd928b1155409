/*
 * Keeps the list of driven animations and one pending clock call for the next frame. drive() adds
 * to the list and wakes the clock, tick() advances what is listed and wakes it again, and
 * stopDriving() cancels the call once the list is empty. A second, weak list of everything made
 * serves tweensOf() and tear-down.
 */
#include "TweenEngine.h"

#include <algorithm>

#include "../core/Runtime.h"
#include "Tween.h"

namespace {
Clock& gameClock() { return Runtime::current().clock(); }

// The frames lie on one grid of the clock, so that a tween made at a whole frame meets whole frames later on.
std::int64_t frameTime(std::int64_t frame) {
    // Rounds to the nearest millisecond: frames 1, 2 and 3 lie at 33, 67 and 100.
    return (frame * 1000 + TweenEngine::framesPerSecond / 2) / TweenEngine::framesPerSecond;
}

std::int64_t nextFrameAfter(std::int64_t now) {
    std::int64_t frame = now * TweenEngine::framesPerSecond / 1000;
    while (frameTime(frame) <= now) ++frame;
    return frameTime(frame);
}
}  // namespace

TweenEngine::~TweenEngine() {
    if (pending_ && Runtime::exists()) gameClock().cancel(pending_);
    auto made = std::move(made_);
    // dropHeld() is called directly, because end() would ask the runtime for its current engine
    // while this one is being destroyed.
    for (const auto& weak : made)
        if (auto animation = weak.lock()) animation->dropHeld();
    driven_.clear();
}

TweenEngine& TweenEngine::current() { return Runtime::current().single<TweenEngine>(); }

void TweenEngine::drive(Animation& animation, double startMs) {
    animation.startMs_ = startMs;
    // Driving something already listed only moves its start.
    if (std::find(driven_.begin(), driven_.end(), &animation) == driven_.end())
        driven_.push_back(Ref<Animation>(&animation));
    wake();
}

void TweenEngine::stopDriving(Animation& animation) {
    std::erase_if(driven_, [&](const Ref<Animation>& a) { return a == &animation; });
    if (driven_.empty() && pending_) {
        gameClock().cancel(pending_);
        pending_ = 0;
    }
}

std::vector<Ref<Tween>> TweenEngine::tweensOf(const Object* target) {
    std::erase_if(made_, [](const Weak<Animation>& w) { return !w.alive(); });
    std::vector<Ref<Tween>> found;
    for (const auto& weak : made_) {
        auto tween = weak.lock().as<Tween>();
        if (tween && tween->isActive() && tween->target() == target) found.push_back(tween);
    }
    return found;
}

void TweenEngine::enlist(Animation& animation) {
    std::erase_if(made_, [](const Weak<Animation>& w) { return !w.alive(); });
    made_.emplace_back(&animation);
}

void TweenEngine::wake() {
    if (pending_ || driven_.empty()) return;
    Weak<TweenEngine> self(this);
    pending_ = gameClock().at(nextFrameAfter(gameClock().now()), [self] {
        if (auto engine = self.lock()) engine->tick();
    });
}

void TweenEngine::tick() {
    // Cleared first, otherwise wake() would take the call now running for one still to come.
    pending_ = 0;
    double now = static_cast<double>(gameClock().now());
    const auto snapshot = driven_;
    for (const auto& animation : snapshot) {
        // A timeline may have paused, or a tween been taken into a timeline, by what ran before it.
        bool stillDriven = std::find(driven_.begin(), driven_.end(), animation) != driven_.end();
        // Before its start an animation gets a negative time, which advance() ignores; this is how
        // a delay is waited out.
        if (stillDriven) animation->advance(now - animation->startMs_);
    }
    wake();
}
