#pragma once

#include <string_view>
#include <vector>

#include "game/data/inst/EquipmentData.h"
#include "game/data/inst/ItemData.h"
#include "platform/clip/Clip.h"

class Event;
class Tip;

/// Opens the tip of an item or a piece of equipment wherever the player taps one: the bag, the character screen,
/// rewards, shops and the market. Several tips may be open at once; each closes itself. It remembers the buttons
/// of the latest tips for the newbie guide to point at.
class TipManager : public Object {
public:
    static TipManager& getInstance();

    /// The item's tip: kinds 1 (in the bag) and 2 use and sell, 3 only looks. Without the item's table row no
    /// tip opens.
    void showGoodsTip(const Ref<ItemData>& itemdata, int type = 1);
    /// The equipment's tip: kind 1 (in the bag) wears and sells, 3 only looks, any other (worn by the hero) takes
    /// off and changes. Without the equipment's table row no tip opens.
    void showEquipTip(const Ref<EquipmentData>& eqp, int type = 1);

    /// The control a guide step named ("ItemTipsUseBtn", "equipTipsUseBtn", "tipsTakeOffBtn", or the message
    /// box's "okBtn"), for the guide to light up; empty for another name or before such a tip was shown.
    Ref<Clip> guide(std::string_view button) const;

    /// The item of the latest item tip.
    const Ref<ItemData>& lastItem() const { return lastItem_; }
    /// Closes every open tip and forgets the latest tips' item and buttons: the account they belong to has left.
    void closeAll();

    /// Tips now open.
    int openCount() const { return int(open_.size()); }
    /// The tip opened last of those still open, or empty.
    Ref<Tip> latest() const;

private:
    void keep(Ref<Tip> tip);
    void onClosed(Event& event);

    std::vector<Ref<Tip>> open_;
    Ref<ItemData> lastItem_;
    Ref<Clip> useBtn_;
    Ref<Clip> wearBtn_;
    Ref<Clip> takeOffBtn_;
};
