#pragma once

#include <string>
#include <vector>

#include "platform/clip/Clip.h"
#include "platform/core/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/InputEvents.h"

/// A strip of mutually exclusive tabs over tab clips that stay in the screen's skin: frame 1 shows a tab
/// unselected, frame 3 selected. Every click selects the clicked tab and calls back with its clip, also when it
/// was selected already; tabs make no sound.
class CustomTab : public EventDispatcher {
public:
    static constexpr int NORMAL = 1, SELECTED = 3;

    using Chosen = WeakCallback<const Ref<Clip>&>;

    explicit CustomTab(std::vector<Ref<Clip>> tabs, Chosen callBack = {});

    int selectedIndex() const { return selectedIndex_; }
    /// Shows the tab at `index` selected without calling back; a position outside the strip selects none.
    void setSelectedIndex(int index);
    /// The selected tab's clip; empty when the index is outside the strip.
    Ref<Clip> selectedItem() const;

    void setMouseEnabled(bool on);
    void setVisible(bool on);
    /// Adds a centred caption to each tab, in order; a tab without a text is left as it is.
    void setLabel(const std::vector<std::string>& texts);

    const std::vector<Ref<Clip>>& tabs() const { return tabArr_; }

private:
    void onTabClick(MouseEvent& event);
    void showSelected(int index);

    std::vector<Ref<Clip>> tabArr_;
    int selectedIndex_ = 0;
    Chosen callBack_;
};
