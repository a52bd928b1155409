#pragma once

#include "Tip.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/inst/EquipmentData.h"
#include "platform/core/Value.h"

/// The tip of one piece of equipment: its cell, name and price, its base, rolled and suit attributes, and wearing,
/// selling, taking off or changing it.
class EquipTip : public Tip {
public:
    /// Tip kinds: a piece in the bag, one the hero wears, and a look only (rewards, shops, another hero).
    static constexpr int IN_BAG = 1;
    static constexpr int WORN = 2;
    static constexpr int VIEW_ONLY = 3;

    EquipTip(Ref<EquipmentData> eqp, Ref<CfgEquipment> cfg, int kind);

    Ref<Clip> wearClip() const { return useBtn_->display(); }
    Ref<Clip> takeOffClip() const { return unloadBtn_->display(); }

private:
    void fill();
    void fillBase();
    bool fillRolled();
    bool fillSuit();
    void layButtons(int kind);

    void onWear();
    void wear(const Value& = {});
    void wearBound(const Value&);
    void onSell();
    void onTakeOff();
    void onChange();
    void onClose() { close(); }

    void onWorn(const Value& reply);
    void onTakenOff(const Value& reply);
    void onSold(const Value& reply);

    Ref<EquipmentData> eqp_;
    Ref<CfgEquipment> cfg_;
    Ref<SoundButton> useBtn_;
    Ref<SoundButton> sellBtn_;
    Ref<SoundButton> unloadBtn_;
    Ref<SoundButton> changeBtn_;
    Ref<SoundButton> closeBtn_;
};
