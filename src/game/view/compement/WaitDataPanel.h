#pragma once

#include "platform/clip/Clip.h"
#include "platform/display/Container.h"

struct Loaded;

/// The wait indicator: while the app waits for the server it blocks all input and, after a second, shows a
/// loading animation. One flag, no count: the first `removeAlert` takes it away for every request in flight.
class WaitDataPanel : public Object {
public:
    static WaitDataPanel& instance();

    /// Made by `instance` only: a second one fails.
    WaitDataPanel();

    /// Blocks input and shows the animation at once.
    void show();
    /// Blocks input at once, unseen; after a second it shows itself and the animation.
    void showAlert();
    /// Ends a pending wait at once, then takes the blocker away and stops the animation.
    void removeAlert();
    /// Take the blocker away and stop the animation, but leave a pending wait to run out (it only restores the
    /// opacity and the animation of the indicator, off the screen).
    void hide();
    void forceHide();
    bool shown() const;
    /// The input blocker, with the animation once it has arrived.
    Sprite& view() { return *waitDataView_; }

private:
    void loadAnimation();
    void onAnimation(const Loaded& loaded);
    void onWaited();
    void putOnTop();
    void playAnimation();

    Ref<Sprite> waitDataView_;
    Ref<Clip> mc_;
};
