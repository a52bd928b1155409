#pragma once

#include <vector>

#include "game/core/State.h"
#include "game/data/inst/EquipmentData.h"
#include "platform/core/Value.h"

class Clip;
class CustomEvent;
class CustomList;
class SoundButton;

/// Conversion: a strengthened piece goes into the left cell, the strip turns to the lower pieces of its quality,
/// one of them goes into the right cell, and the button moves the levels over. Worn pieces count too. The fourth
/// tab of the forge.
class ConversionPanel : public State {
public:
    /// What the strip offers: pieces that can give their levels, or those that can take the source's.
    static constexpr int SOURCES = 1;
    static constexpr int TARGETS = 2;

    ConversionPanel();

    const Ref<Clip>& skin() const { return skin_; }
    int filterType() const { return filterType_; }
    const Ref<EquipmentData>& eqp1() const { return eqp1_; }
    const Ref<EquipmentData>& eqp2() const { return eqp2_; }

private:
    void fillSources();
    void fillTargets();
    void showStrip(int filterType, const std::vector<Ref<EquipmentData>>& pieces);
    void emptyAll();
    void canConversion();

    void onStripTap(CustomEvent& e);
    void onSourceCell();
    void onTargetCell();
    void onConvert();
    void ConversionSuccess(const Value& reply);

    Ref<Clip> skin_;
    Ref<SoundButton> okBtn_;
    Ref<CustomList> list_;
    std::vector<Ref<EquipmentData>> pieces_;
    Ref<EquipmentData> eqp1_;
    Ref<EquipmentData> eqp2_;
    int filterType_ = SOURCES;
};
