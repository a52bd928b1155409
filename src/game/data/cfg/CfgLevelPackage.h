/*
 * Bundles a level requirement with item lists and gold and silver amounts, and names the columns
 * for generic record code.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_level_package".
class CfgLevelPackage : public Model {
public:
    // An ordinary stored column, not the position of the row in a container.
    std::int32_t index = 0;
    std::int32_t needLevel = 0;
    Value::List rewardItems;
    // Separate from rewardItems, so a reader that matches them by position needs equal lengths.
    Value::List rewardItemAmounts;
    std::int32_t rewardGold = 0;
    std::int32_t rewardSilver = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgLevelPackage>(
            "com.velkor.data.cfg::CfgLevelPackage", Model::recordClass(), field("index", &CfgLevelPackage::index),
            field("needLevel", &CfgLevelPackage::needLevel), field("rewardItems", &CfgLevelPackage::rewardItems),
            field("rewardItemAmounts", &CfgLevelPackage::rewardItemAmounts),
            field("rewardGold", &CfgLevelPackage::rewardGold), field("rewardSilver", &CfgLevelPackage::rewardSilver));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
