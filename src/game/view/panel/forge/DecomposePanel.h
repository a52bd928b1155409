#pragma once

#include <vector>

#include "game/core/State.h"
#include "game/data/inst/EquipmentData.h"
#include "platform/core/Value.h"

class Clip;
class CustomEvent;
class CustomList;
class SoundButton;

/// Decomposing: an unworn piece from the strip goes into the left cell, what it breaks into shows in the right
/// one, and the button breaks it. The second tab of the forge.
class DecomposePanel : public State {
public:
    DecomposePanel();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<EquipmentData>& decomposeData() const { return decomposeData_; }

private:
    void fillList();
    void emptyCells();
    void canDecompose();
    void showEqpDetails();

    void onStripTap(CustomEvent& e);
    void onPieceCell();
    void onDecompose();
    void decomposeSuccess(const Value& reply);

    Ref<Clip> skin_;
    Ref<SoundButton> okBtn_;
    Ref<CustomList> list_;
    std::vector<Ref<EquipmentData>> pieces_;
    Ref<EquipmentData> decomposeData_;
};
