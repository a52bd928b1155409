#pragma once

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomEvent;
class CustomTab;
class SoundButton;

/// The guild window of a hero who belongs to a guild: five tabs over one view at a time, the instance tab always
/// hidden. Every tab and every switching event that a view raises on the window builds that view anew, and each
/// view asks for its data when built; a tap on the tab last chosen does nothing, so a view reached by a button
/// (the donation list from the information tab) goes back only by its own button. The window always opens on the
/// information view, and so reads the guild at once.
class UnionBasePanel : public State {
public:
    /// The views the window shows in turn.
    enum View { INFO, MEMBERS, SHOP, INSTANCE, BOSS, APPLICANTS, CHANGE_POS, DONATE_LIST };

    UnionBasePanel();

    /// Opens the window in the panel slot.
    static void open();

    const Ref<Clip>& skin() const { return skin_; }
    /// The view on show.
    const Ref<Sprite>& view() const { return view_; }
    /// The tab last chosen, counted from 0.
    int lastTab() const { return lastTab_; }

private:
    static Ref<Sprite> build(View view, const Value& data);
    void onTab(const Ref<Clip>& tab);
    void onSwitch(CustomEvent& e);
    void show(Ref<Sprite> view);
    void showTabs(bool on);
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomTab> tabs_;
    Ref<SoundButton> closeBtn_;
    Ref<Sprite> view_;
    int lastTab_ = 0;
};
