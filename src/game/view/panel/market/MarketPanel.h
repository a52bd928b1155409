#pragma once

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomTab;
class SoundButton;
class TextField;

/// The auction market: four tabs (buy, sell, collect, take off) over one view at a time, and a search by name
/// that shows its listings in the buy tab's place. Every switch builds its view afresh; a tap on the current tab
/// does nothing, but the buy tab always starts over with a new tree. The market opens on the buy view.
class MarketPanel : public State {
public:
    enum Tab { BUY, SELL, FETCH, OFF_SHELVE };
    static constexpr const char* NO_NAME = "搜索名字不能为空！";

    MarketPanel();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomTab>& tabs() const { return tabs_; }
    /// The view on show.
    const Ref<Sprite>& view() const { return view_; }
    /// The tab last chosen.
    int curTab() const { return curTab_; }

private:
    static Ref<Sprite> build(Tab tab);
    void onTab(const Ref<Clip>& tab);
    void onNameFocus();
    void onSearch();
    void show(Ref<Sprite> view);
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomTab> tabs_;
    Ref<TextField> nameInput_;
    Ref<SoundButton> searchBtn_;
    Ref<SoundButton> closeBtn_;
    Ref<Sprite> view_;
    int curTab_ = BUY;
};
