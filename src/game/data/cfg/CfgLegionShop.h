/*
 * Describes one shop entry through integer columns only, with the descriptor giving each its name.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_legion_shop".
class CfgLegionShop : public Model {
public:
    std::int32_t cfgLegionShopId = 0;
    std::int32_t type = 0;
    // An int32 that starts at 0, whereas value in CfgItem and CfgPair is a double starting as
    // NOT_A_NUMBER; code shared between them cannot use one test for unset.
    std::int32_t value = 0;
    std::int32_t amount = 0;
    std::int32_t price = 0;
    std::int32_t buyType = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgLegionShop>(
            "com.velkor.data.cfg::CfgLegionShop", Model::recordClass(),
            field("cfgLegionShopId", &CfgLegionShop::cfgLegionShopId), field("type", &CfgLegionShop::type),
            field("value", &CfgLegionShop::value), field("amount", &CfgLegionShop::amount),
            field("price", &CfgLegionShop::price), field("buyType", &CfgLegionShop::buyType));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
