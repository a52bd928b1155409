#pragma once

#include <cstdint>
#include <vector>

#include "game/data/union/UnionShopItemVo.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class CustomList;
class Event;
class SoundButton;

/// The shop tab of the guild window: the guild's goods, bought with money or with the hero's guild contribution,
/// whose figure the bar under the list shows. A tap on a picture shows the goods' look-only tip. Made anew at
/// every showing; it asks for the goods when made and after every purchase.
class ShopView : public Sprite {
public:
    static constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3;
    static constexpr int CONTRIBUTION = 4;
    static constexpr const char* FULL_BAG = "背包物品已满！";
    static constexpr const char* BOUGHT = "购买物品成功！";

    ShopView();

    const Ref<CustomList>& list() const { return list_; }
    const Ref<Clip>& bar() const { return bar_; }
    std::int32_t contribution() const { return contribution_; }
    /// The question a purchase of this entry asks; empty for an entry without its goods.
    static std::string question(const UnionShopItemVo& entry);

private:
    void ask();
    void onShop(const Value& reply);
    void onBuyTap(Event& e);
    void onPictureTap(Event& e);
    void onBuyConfirmed(const Value& recordId);
    void onBought(const Value& reply);
    /// The entry of the row a control of it stands in, or none.
    const UnionShopItemVo* entryOf(Event& e) const;
    void showContribution();

    Ref<CustomList> list_;
    Ref<Clip> bar_;
    std::vector<Ref<UnionShopItemVo>> entries_;
    std::vector<Ref<SoundButton>> buyBtns_;
    std::int32_t contribution_ = 0;
};
