/*
 * Carries an animation from waiting through running to ended: advance() renders up to the full
 * length and then ends it, while end() takes a top-level one off the engine and releases what it
 * holds.
 */
#include "Animation.h"

#include <algorithm>

#include "TweenEngine.h"

Animation::Animation(double delaySeconds) : delayMs_(std::max(0.0, delaySeconds) * 1000) {
    TweenEngine::current().enlist(*this);
}

double Animation::progress() const {
    double total = durationMs();
    if (total <= 0) return state_ == State::Waiting ? 0 : 1;
    return std::clamp(playedMs_ / total, 0.0, 1.0);
}

void Animation::kill() { end(); }

void Animation::finish() {
    if (state_ == State::Ended) return;
    advance(durationMs());
}

void Animation::advance(double ms) {
    if (state_ == State::Ended || ms < 0) return;
    Ref<Animation> keep(this);
    bool first = state_ == State::Waiting;
    state_ = State::Running;
    double total = durationMs();
    playedMs_ = std::min(ms, total);
    render(playedMs_, first);
    if (state_ == State::Ended || ms < total) return;
    // Taken before end(), since dropHeld() resets the stored callback, and called after it, so
    // that the callback finds the animation already ended.
    Callback<> done = completion();
    end();
    done();
}

void Animation::end() {
    if (state_ == State::Ended) return;
    Ref<Animation> keep(this);
    state_ = State::Ended;
    if (!parent_) TweenEngine::current().stopDriving(*this);
    dropHeld();
}
