/*
 * Collects the text, prices, limits and flags of an item in one row and publishes them by name.
 * The boolean flags start false and the integers 0, so a fresh object reads as an item that cannot
 * be sold and costs nothing.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_item".
class CfgItem : public Model {
public:
    std::int32_t cfgItemId = 0;
    std::string name;
    std::string desc;
    std::int32_t icon = 0;
    bool canSell = false;
    bool isBand = false;
    std::int32_t quality = 0;
    // Kept apart from price further down; the two are independent columns and neither is derived
    // from the other.
    std::int32_t sellPrice = 0;
    std::int32_t needLevel = 0;
    std::int32_t buyType = 0;
    std::int32_t price = 0;
    std::int32_t lastTime = 0;
    std::int32_t type = 0;
    // The one double among the numeric columns; NOT_A_NUMBER marks it as unset, and arithmetic on
    // it before it is filled gives no usable number.
    double value = NOT_A_NUMBER;
    std::int32_t maxCount = 0;
    bool isDrop = false;
    std::int32_t abilityType = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgItem>(
            "com.velkor.data.cfg::CfgItem", Model::recordClass(), field("cfgItemId", &CfgItem::cfgItemId),
            field("name", &CfgItem::name), field("desc", &CfgItem::desc), field("icon", &CfgItem::icon),
            field("canSell", &CfgItem::canSell), field("isBand", &CfgItem::isBand), field("quality", &CfgItem::quality),
            field("sellPrice", &CfgItem::sellPrice), field("needLevel", &CfgItem::needLevel),
            field("buyType", &CfgItem::buyType), field("price", &CfgItem::price), field("lastTime", &CfgItem::lastTime),
            field("type", &CfgItem::type), field("value", &CfgItem::value), field("maxCount", &CfgItem::maxCount),
            field("isDrop", &CfgItem::isDrop), field("abilityType", &CfgItem::abilityType));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
