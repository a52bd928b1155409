#pragma once

#include "platform/core/Object.h"

class Event;
class FocusEvent;

/// Keeps the focused text input in sight while the phone's soft keyboard is up: the whole app is lifted so that
/// the input's bottom edge stands a little above the keyboard, and goes back where it was when the keyboard goes
/// down or the input loses its focus. It listens on the app, where the keyboard events of its inputs bubble to.
class KeyBoardManager : public Object {
public:
    static KeyBoardManager& inst();

    KeyBoardManager();

    /// The room left between the input's bottom edge and the keyboard's top.
    static constexpr double MARGIN = 32;

private:
    void onActivate(FocusEvent& e);
    void onDeactivate();
    void onFocusOut(Event& e);
    void restore();

    // The app's y before the keyboard came up; an input switched to while it stays up keeps this one.
    double normalY_ = 0;
    bool open_ = false;
};
