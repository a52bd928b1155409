#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/State.h"
#include "game/data/cfg/CfgForge.h"
#include "game/data/inst/EquipmentData.h"
#include "game/data/inst/ItemData.h"
#include "platform/core/Value.h"

class Clip;
class CustomEvent;
class CustomList;
class SoundButton;

/// Strengthening: an unworn piece goes into the first cell, the forge row of its level and quality gives the odds
/// and the price, the material and the gems are taken from the store by themselves, and charms may be added from
/// the strip. The reply sets the piece's level and the balance and takes the stacks it used; the view is emptied.
/// The first tab of the forge, or a panel of its own with a frame and a close button.
class StrengthPanel : public State {
public:
    /// `opening` as `alone()` makes the view a panel of its own.
    explicit StrengthPanel(const Value& opening = Value());

    /// What to open the view with as a panel of its own.
    static Value alone() { return Value::object({{"alone", true}}); }

    /// The newbie guide's hook: the piece's cell, the charm's cell, the strip's first cell, the button.
    void forgeGuideBtn(const std::string& button);

    /// The strip's cells hold pieces to strengthen, or charms for the placed piece.
    enum class Strip { NONE, PIECES, CHARMS };

    const Ref<Clip>& skin() const { return skin_; }
    Strip showing() const { return showing_; }
    const Ref<EquipmentData>& curMainEqp() const { return curMainEqp_; }
    const Ref<CfgForge>& curForgeInfo() const { return curForgeInfo_; }
    const std::vector<Ref<ItemData>>& clicks1() const { return clicks1_; }
    const std::vector<Ref<ItemData>>& clicks2() const { return clicks2_; }
    const std::vector<Ref<ItemData>>& clicks3() const { return clicks3_; }

private:
    Ref<Clip> cell(int n) const;
    void emptyView();
    void fillPieces();
    void fillCharms();
    void showStrip(std::vector<Ref<Clip>> cells, Strip kind);
    void updateButton();
    void advanceGuide();

    void onPieceCell();
    void onCharmCell();
    void onStripTap(CustomEvent& e);
    void place(const Ref<EquipmentData>& eqp);
    void addCharm(const Ref<ItemData>& stack);
    void pickStacks(std::int32_t cfgItemId, std::int32_t need, std::vector<Ref<ItemData>>& picks, int cell);
    void showRate(double bonus);
    void showPreview();

    void onForge();
    void onForged(const Value& reply);
    void onClose();

    Ref<Clip> skin_;
    Ref<Clip> frame_;
    Ref<SoundButton> forgeBtn_;
    Ref<SoundButton> closeBtn_;
    Ref<CustomList> list_;
    Strip showing_ = Strip::NONE;
    std::vector<Ref<EquipmentData>> pieces_;
    std::vector<Ref<ItemData>> charms_;
    Ref<EquipmentData> curMainEqp_;
    Ref<CfgForge> curForgeInfo_;
    std::vector<Ref<ItemData>> clicks1_;
    std::vector<Ref<ItemData>> clicks2_;
    std::vector<Ref<ItemData>> clicks3_;
    /// The first cell of the strip built last: what the guide lights as the piece or charm to take.
    Ref<Clip> needEquip_;
};
