#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// Hands the owned items, equipment and cards of the enter-game reply to the inventory store, and remembers the
/// bag cell the player pressed last.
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
};
