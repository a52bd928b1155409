#pragma once

#include "platform/display/Container.h"

class StateView;

/// The base of full screens and panels. The screen switch initialises a screen once (while its flag is off),
/// destroys it when it is replaced, and may pass it the seconds since the last update.
class State : public Sprite {
public:
    bool isInited() const { return isInited_; }

    virtual void initialize() { isInited_ = true; }
    virtual void destroy() {}
    virtual void update(double /*timeDelta*/) {}

    /// The view that shows this screen, or null.
    StateView* sv() const;
    void setSv(StateView* view);

private:
    bool isInited_ = false;
    Weak<StateView> sv_;
};
