#pragma once

#include <string>

#include "game/core/State.h"

class Clip;
class CustomTab;
class Event;
class SoundButton;

/// Space treasure, a panel of the panel slot opened by the activity hub: a search tab of guards to fight for
/// draws, and a vault tab whose prizes a draw wins. One tab view at a time, built afresh at every tap on a tab;
/// the vault's countdown goes whenever its view or the screen leaves the display. The newbie guide leads the
/// player through the vault tab to a first draw.
class SpaceTreasurePanel : public State {
public:
    SpaceTreasurePanel();

    /// The guide's steps here: "spaceTab2" lights the vault tab over a shade on the view shown, "spaceStarBtn"
    /// the vault's start button. Other names: nothing.
    void guide(const std::string& button);

    const Ref<Clip>& skin() const { return skin_; }
    /// The tab view shown: a `SpaceSearchView` or a `SpaceVaultView`.
    const Ref<Sprite>& view() const { return view_; }

private:
    void onTab(const Ref<Clip>& tab);
    void showView(bool vault);
    void onFought();
    void onClose();
    void onRemoved(Event& e);

    Ref<Clip> skin_;
    Ref<CustomTab> tabs_;
    Ref<SoundButton> closeBtn_;
    Ref<Sprite> view_;
};
