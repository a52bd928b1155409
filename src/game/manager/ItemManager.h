#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/ds/HashMap.h"
#include "game/data/cfg/CfgShop.h"
#include "game/data/inst/ItemData.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// Hands the owned items, equipment and cards of the enter-game reply to the inventory store, and remembers the
/// bag cell the player pressed last. It also keeps the item stacks of the older game model, with their buying and
/// using.
class ItemManager : public Object {
public:
    static constexpr std::array<const char*, 8> itemTypeArr = {"元宝",     "礼券", "银币",     "技能书",
                                                               "任务物品", "礼包", "强化材料", "属性药水"};

    static ItemManager& inst();

    /// Each part adds to the store; a missing part changes nothing.
    void parseItem(const Value& itemData);
    void parseEquipment(const Value& equipmentData);
    /// Replaces the cards with those of the reply.
    void parseCardData(const Value& cardData);

    /// The stored id and the configuration id of the cell pressed last; 0 when it showed nothing.
    std::int32_t currentItemId = 0;
    std::int32_t currentCfgItemId = 0;
    /// Bag ids of the older item screens, which no screen keeps any more.
    Value::List bagItemIDArr;

    // The older item stacks, by item kind (configuration id). The collection is made by the first stack added;
    // until then every read finds nothing.

    /// Item kinds 1 to 5 are the balances of silver, gold, gas, gems and arena score; any other kind adds to its
    /// stack, which goes when nothing is left of it.
    void addItem(std::int32_t cfgId, std::int32_t amount = 1);
    /// A new stack of the kind, with its table row.
    Ref<ItemData> createItemData(std::int32_t cfgId, std::int32_t amount) const;
    /// The stack of the kind; with `allowEmpty` a kind the player lacks comes back as a new empty stack.
    Ref<ItemData> getItem(std::int32_t cfgId, bool allowEmpty = false) const;
    Ref<ArrayCollection> getArrayCollection() const;
    /// Takes `amount` off the stack; one used up leaves the collection.
    void removeItem(std::int32_t cfgId, std::int32_t amount = 1);
    /// The stacks whose row has that effect, by kind; with `withEmpty` also the kinds the player lacks.
    std::vector<Ref<ItemData>> getItemsByEffect(std::int32_t effect, bool withEmpty = false) const;
    /// The stacks whose row is of that type, by kind.
    std::vector<Ref<ItemData>> getItemsByType(std::int32_t type) const;
    std::vector<Ref<ItemData>> getItemsByEffectType(std::int32_t) const { return {}; }

    /// Asks whether to buy the shop row's goods, and buys them when the player has the gold.
    void buyItem(const Ref<CfgShop>& row);
    /// Uses one of the stack, or says why it cannot be used here.
    void useItem(const Ref<ItemData>& item);

private:
    std::vector<Ref<ItemData>> stacksOf(const std::vector<Ref<Record>>& rows, bool withEmpty) const;

    Ref<HashMap> itemDic_;
};
