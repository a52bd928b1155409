/*
 * Holds one item, amount and ratio per row, together with an index and a type, and names them for
 * generic record code.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_random".
class CfgRandom : public Model {
public:
    std::int32_t index = 0;
    std::int32_t type = 0;
    // A single int32 despite the plural name; CfgMonster and other reward rows use a Value::List
    // under this same name, so shared code must check the kind.
    std::int32_t rewardItems = 0;
    std::int32_t rewardItemAmounts = 0;
    double itemRatios = NOT_A_NUMBER;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgRandom>(
            "com.velkor.data.cfg::CfgRandom", Model::recordClass(), field("index", &CfgRandom::index),
            field("type", &CfgRandom::type), field("rewardItems", &CfgRandom::rewardItems),
            field("rewardItemAmounts", &CfgRandom::rewardItemAmounts), field("itemRatios", &CfgRandom::itemRatios));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
