#pragma once

#include <cstdint>

#include "State.h"

/// The base of the document class: shows exactly one full screen at a time. Writing `state` swaps at once: the
/// old screen is taken off and destroyed, the new one initialised (when it has not been) and put in its place.
class StateView : public Sprite {
public:
    /// The screen waiting to be shown, else the current one.
    State* state() const;
    void setState(Ref<State> next);

    bool playing() const { return playing_; }
    void setPlaying(bool on);

protected:
    StateView();

    /// Runs once the view stands on the stage: listens for the app's activation and the stage's size.
    virtual void onStage();
    virtual void handleResize() {}
    /// The app went to the background: every sound pauses.
    virtual void onDeactivate();
    virtual void onActivate();

private:
    void addedToStage();
    void setUpStage();

    Ref<State> state_;
    Ref<State> newState_;
    bool playing_ = false;
    bool stageReady_ = false;
    std::int64_t gameTime_ = 0;
};
