#pragma once

#include <vector>

#include "game/core/State.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/inst/ItemData.h"
#include "platform/core/Value.h"

class Clip;
class CustomEvent;
class CustomList;
class SoundButton;

/// Composing: fragments from the strip go into the left cell, counted against what their piece needs, the piece
/// shows in the right cell, and the button puts it together. The first stack chosen narrows the strip to its
/// kind. The third tab of the forge.
class ComposePanel : public State {
public:
    ComposePanel();

    /// The newbie guide's hook: the strip's first fragment, the button.
    void forgeGuideBtn(const std::string& button);

    const Ref<Clip>& skin() const { return skin_; }
    const std::vector<Ref<ItemData>>& fragmentList() const { return fragmentList_; }

    /// The piece that a fragment makes: the last one of the table that names it.
    static Ref<CfgEquipment> targetOf(std::int32_t cfgItemId);

private:
    void fillList(std::int32_t onlyKind = 0);
    void emptyCells();
    void cancompose();
    void showEqpDetails(const CfgEquipment& row);

    void onStripTap(CustomEvent& e);
    void gridChoseClick(const Ref<ItemData>& stack, std::size_t index);
    void onFragmentCell();
    void onCompose();
    void composeSuccess(const Value& reply);

    Ref<Clip> skin_;
    Ref<SoundButton> okBtn_;
    Ref<CustomList> list_;
    std::vector<Ref<ItemData>> stacks_;
    std::vector<Ref<ItemData>> fragmentList_;
};
