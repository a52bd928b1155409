/*
 * Swaps full screens inside one view and ties the view to the app's activation events. Stage setup
 * waits for the added-to-stage event if there is no stage yet, and happens once. The sound pause
 * on deactivation is undone on activation, which also turns playing on and restarts the time base
 * for updates.
 */
#include "StateView.h"

#include "framework/core/Kelvo.h"
#include "game/sounds/SoundManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

namespace {
std::int64_t localClock() { return Runtime::current().clock().now(); }
}  // namespace

void State::setSv(StateView* view) { sv_ = Weak<StateView>(view); }

StateView* State::sv() const { return sv_.lock().get(); }

StateView::StateView() : gameTime_(localClock()) {
    SoundManager::getInstance();
    if (stage()) {
        setUpStage();
    } else {
        on(Event::ADDED_TO_STAGE, this, &StateView::addedToStage);
    }
}

State* StateView::state() const { return newState_ ? newState_.get() : state_.get(); }

void StateView::setState(Ref<State> next) {
    if (!next) return;
    // Set before the old screen is destroyed, so state() already answers the incoming screen while
    // destroy() runs.
    newState_ = next;
    newState_->setSv(this);
    int index = 0;
    if (state_) {
        // The index is read while the old screen is still a child, since removal would lose it;
        // the new screen then takes the same depth among the children.
        index = std::max(0, childIndex(state_.get()));
        Ref<State> old = std::move(state_);
        old->removeFromParent();
        old->destroy();
    }
    state_ = std::move(newState_);
    if (!state_->isInited()) state_->initialize();
    addChildAt(state_, index);
    if (state_ && playing_) {
        std::int64_t now = localClock();
        // Milliseconds become seconds: 250 gives 0.25.
        double dt = static_cast<double>(now - gameTime_) * 0.001;
        gameTime_ = now;
        state_->update(dt);
    }
}

void StateView::setPlaying(bool on) {
    playing_ = on;
    // Without this, the time spent not playing would count in the next update's delta.
    if (on) gameTime_ = localClock();
}

void StateView::addedToStage() {
    off(Event::ADDED_TO_STAGE, this, &StateView::addedToStage);
    setUpStage();
}

void StateView::setUpStage() {
    if (stageReady_) return;
    stageReady_ = true;
    onStage();
}

void StateView::onStage() {
    // The stage draws at 1:1 from the top-left corner; the view fits itself to the screen on each resize.
    Stage* s = stage();
    s->on(Event::DEACTIVATE, this, &StateView::onDeactivate);
    s->on(Event::ACTIVATE, this, &StateView::onActivate);
    s->on(Event::RESIZE, this, &StateView::handleResize);
}

void StateView::onDeactivate() { SoundManager::getInstance().pauseAll(); }

// Back from the background: the paused sounds go on, when sound is on.
void StateView::onActivate() {
    setPlaying(true);
    if (Stage* s = stage()) s->setFrameRate(Kelvo::targetFrameRate());
    SoundManager::getInstance().resumeAll();
}
