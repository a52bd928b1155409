/*
 * Carries the reward of one row as two lists plus fixed sums of silver and gold, all declared in
 * recordClass() so that code knowing only the base type can reach them.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_report".
class CfgSign : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t report = 0;
    Value::List rewardItems;
    // Kept apart from rewardItems: nothing in this class makes the two lists equally long.
    Value::List rewardItemAmounts;
    std::int32_t rewardSilver = 0;
    std::int32_t rewardGold = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgSign>(
            "com.velkor.data.cfg::CfgSign", Model::recordClass(), field("recordId", &CfgSign::recordId),
            field("report", &CfgSign::report), field("rewardItems", &CfgSign::rewardItems),
            field("rewardItemAmounts", &CfgSign::rewardItemAmounts), field("rewardSilver", &CfgSign::rewardSilver),
            field("rewardGold", &CfgSign::rewardGold));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
