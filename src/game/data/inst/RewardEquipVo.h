#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// One piece of equipment an item gave, as the item-use reply lists it.
class RewardEquipVo : public Object {
public:
    /// Star, level and their experience are taken only when given and not 0.
    explicit RewardEquipVo(const Value& obj);

    std::int32_t heroId = 0;
    bool isEquip = false;
    std::int32_t equipmentId = 0;
    std::int32_t cfgEquipmentId = 0;
    std::int32_t cfgItemId = 0;
    std::int32_t amount = 0;
    std::int32_t experience = 0;
    std::int32_t star = 1;
    std::int32_t level = 0;
    std::int32_t levelExp = 0;
};
