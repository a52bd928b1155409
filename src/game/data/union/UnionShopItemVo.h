/*
 * Ties a guild and a shop configuration id to an amount, and describes these fields to the record
 * system. The record holds only the configuration id, so the offer's other details are not found
 * in it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/CustomVo.h"

/// One offer of the guild shop.
class UnionShopItemVo : public CustomVo {
public:
    std::int32_t recordId = 0;
    std::int32_t legionId = 0;
    std::int32_t cfgLegionShopId = 0;
    std::int32_t amount = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<UnionShopItemVo>(
            "com.velkor.data.union::UnionShopItemVo", CustomVo::recordClass(),
            field("recordId", &UnionShopItemVo::recordId), field("legionId", &UnionShopItemVo::legionId),
            field("cfgLegionShopId", &UnionShopItemVo::cfgLegionShopId), field("amount", &UnionShopItemVo::amount));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
