#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/data/inst/CardData.h"
#include "game/data/inst/EquipmentData.h"
#include "game/data/inst/ItemData.h"
#include "platform/core/Value.h"

/// The client's copy of the player's inventory: every item stack, all equipment (worn or not) and every card,
/// keyed by the id the server gave it. It changes only when a reply says so.
class ItemCenter : public Object {
public:
    /// The names of the equipment types 1 … 6 by type − 1.
    static constexpr std::array<const char*, 6> equipTypeArr = {"武器", "项链", "衣服", "头盔", "戒指", "手镯"};

    static ItemCenter& inst();

    /// Applies the reward record of a reply: cards, then items, then equipment, each gain but the cards
    /// toasted. A missing record or list counts as empty.
    void getReward(const Value& reward);

    /// Sets a balance: 1 ingots, 2 vouchers, 3 silver; another type changes nothing.
    void changeTreasure(int type, std::int32_t num);
    /// The row of an id in the equipment, item or card table, the last of them that holds it winning.
    Ref<Record> getCFGDataById(std::int32_t cfgId) const;
    /// The name colour of a quality as "#rrggbb"; the empty text past the highest quality.
    static std::string getQualityColor(int quality);

    void appendItemData(const Ref<ItemData>& item) { itemIdDic[item->itemId] = item; }
    void appendEquipData(const Ref<EquipmentData>& eqp) { equipmentIdDic[eqp->equipmentId] = eqp; }
    void appendCardData(const Ref<CardData>& card) { cardIdDic[card->cardId] = card; }
    /// Lowers the stack by `amount`, removing it when that is all of it.
    void delItemData(std::int32_t id, std::int32_t amount);
    void delEquipData(std::int32_t id) { equipmentIdDic.erase(id); }
    void delCardData(std::int32_t id) { cardIdDic.erase(id); }

    /// Empties the store, as when the world map goes.
    void reset();

    std::map<std::int32_t, Ref<ItemData>> itemIdDic;
    std::map<std::int32_t, Ref<EquipmentData>> equipmentIdDic;
    std::map<std::int32_t, Ref<CardData>> cardIdDic;

private:
    void rewardCard(const Value& entry);
    void rewardItem(const Value& entry);
    void rewardEquipment(const Value& entry);
};
