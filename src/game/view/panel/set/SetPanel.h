#pragma once

#include <vector>

#include "game/controls/SoundButton.h"
#include "game/core/State.h"

class Clip;
class CustomTab;

/// The settings: the sound on or off, the gift-code dialog, the switch to another platform account and the way out
/// of the game. Made anew at every opening; only the sound switch outlives it, in the local store.
class SetPanel : public State {
public:
    /// The screen's own mirror of the sound switch.
    static constexpr int SOUND_ON = 0, SOUND_OFF = 1;

    SetPanel();

    int mode() const { return mode_; }
    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomTab>& tabs() const { return tabs_; }

private:
    void onTab(const Ref<Clip>& tab);
    void openExchange();
    void switchAccount();
    void quit();
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomTab> tabs_;
    SoundButtons buttons_;
    int mode_ = SOUND_ON;
};
