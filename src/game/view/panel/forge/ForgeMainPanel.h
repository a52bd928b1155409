#pragma once

#include <string>

#include "game/core/State.h"

class Clip;
class CustomTab;
class SoundButton;

/// The forge: four tabs over one view, strengthening, decomposing, composing and conversion. Each tab builds its
/// view anew, so no choice outlives a change of tab. Made anew at each opening, in the panel slot, on the
/// strengthening view.
class ForgeMainPanel : public State {
public:
    /// Where the view lies on the screen.
    static constexpr double VIEW_X = 0;
    static constexpr double VIEW_Y = 150;

    ForgeMainPanel();

    /// The newbie guide's hook for the steps of the forge and of its strengthening and compose views.
    void forgeGuideBtn(const std::string& button);

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<State>& view() const { return view_; }

private:
    void onTab(const Ref<Clip>& tab);
    void show(Ref<State> view);
    void onClose();

    Ref<Clip> skin_;
    Ref<SoundButton> closeBtn_;
    Ref<CustomTab> tab_;
    Ref<State> view_;
    Ref<Clip> lastTab_;
};
