#pragma once

#include <cstdint>
#include <string_view>

#include "game/controls/SoundButton.h"
#include "game/data/inst/EquipmentData.h"
#include "platform/clip/Clip.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

/// The bag's older equipment tip, which a screen adds to its own display: the piece's name, type, level, price
/// and attributes, and wearing, taking off or discarding it. No screen of the game builds it now.
class BagEquipTips : public Sprite {
public:
    /// Kind 1 is a piece in the bag (wear, discard); any other is a worn one (take off).
    explicit BagEquipTips(int kind = 1);

    /// Shows the store's piece of this id; a piece the store does not hold leaves the tip empty.
    void setEquipTips(std::int32_t equipmentId);
    /// The control a guide step named ("equipTipsUseBtn", "tipsTakeOffBtn"), for the guide to light up.
    Ref<Clip> guide(std::string_view button) const;

    /// The part the piece is worn in, for taking it off.
    int curIndex = 0;

private:
    void clearTexts();
    void fillBase(std::int32_t level, std::int32_t forgeType);
    void fillRolled();

    void onWear();
    void onTakeOff();
    void onGiveUp();
    void onClose() { removeFromParent(); }

    void onWorn(const Value& reply);
    void onTakenOff(const Value& reply);
    void onDropped(const Value& reply);

    Ref<Clip> skin_;
    Ref<SoundButton> equipBtn_;
    Ref<SoundButton> takeOffBtn_;
    Ref<SoundButton> giveUpBtn_;
    Ref<SoundButton> closeBtn_;
    Ref<EquipmentData> eqp_;
    std::int32_t cfgType_ = 0;
};
