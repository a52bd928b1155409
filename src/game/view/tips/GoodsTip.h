#pragma once

#include "Tip.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/inst/ItemData.h"
#include "platform/core/Value.h"

/// The tip of one item stack: its cell, name, price and description, and using or selling it. A reply is applied
/// to the stack this tip was opened for, whichever tip was opened since.
class GoodsTip : public Tip {
public:
    /// Tip kinds: a stack in the bag, one beside the hero, and a look only (rewards, shops, the market).
    static constexpr int IN_BAG = 1;
    static constexpr int WORN = 2;
    static constexpr int VIEW_ONLY = 3;

    // Item types that the use tells apart.
    static constexpr int GOLD_BAG = 1;
    static constexpr int BIND_GOLD_BAG = 2;
    static constexpr int SILVER_BAG = 3;
    static constexpr int SKILL_BOOK = 4;
    static constexpr int GIFT = 6;
    static constexpr int POTION = 8;
    static constexpr int FRAGMENT = 9;
    static constexpr int TREASURE = 10;
    static constexpr int CHEST = 11;

    GoodsTip(Ref<ItemData> item, Ref<CfgItem> cfg, int kind);

    Ref<Clip> useClip() const { return useBtn_->display(); }

private:
    void fill();
    void showIcon();
    void layButtons(int kind);

    void onUse();
    bool mayUse() const;
    void onSell();
    void onClose() { close(); }

    void onUsed(const Value& reply);
    void takeKey(std::int32_t cfgItemId);
    void onSold(const Value& reply);

    Ref<ItemData> item_;
    Ref<CfgItem> cfg_;
    Ref<SoundButton> useBtn_;
    Ref<SoundButton> sellBtn_;
    Ref<SoundButton> closeBtn_;
};
