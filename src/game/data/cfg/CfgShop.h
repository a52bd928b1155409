/*
 * Holds one shop row as plain integers and describes them for generic code: recordClass() lists
 * each member under its own name on top of the fields of Model, and recordType() hands out that
 * same description through a base reference.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_shop".
class CfgShop : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t cfgShopId = 0;
    std::int32_t shopType = 0;
    std::int32_t type = 0;
    std::int32_t value = 0;
    std::int32_t icon = 0;
    std::int32_t buyType = 0;
    std::int32_t price = 0;
    std::int32_t sellType = 0;
    std::int32_t number = 0;

    static const RecordType& recordClass() {
        // Built on the first call and shared by every later one, so callers may keep the reference
        // until the program exits.
        static const RecordType t = RecordType::derived<CfgShop>(
            "com.velkor.data.cfg::CfgShop", Model::recordClass(), field("recordId", &CfgShop::recordId),
            field("cfgShopId", &CfgShop::cfgShopId), field("shopType", &CfgShop::shopType),
            field("type", &CfgShop::type), field("value", &CfgShop::value), field("icon", &CfgShop::icon),
            field("buyType", &CfgShop::buyType), field("price", &CfgShop::price), field("sellType", &CfgShop::sellType),
            field("number", &CfgShop::number));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
