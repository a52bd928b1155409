/*
 * Holds one task row: its texts, a number, and a reward made of two lists plus silver and gold,
 * all declared in recordClass() on top of Model's fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_task".
class CfgTask : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t icon = 0;
    std::int32_t taskId = 0;
    std::string name;
    std::string desc;
    std::int32_t number = 0;
    Value::List rewardItems;
    // Starts empty, as rewardItems does; their lengths are not compared here, so code that walks
    // both by one index must check both sizes.
    Value::List rewardItemAmounts;
    std::int32_t rewardSilver = 0;
    std::int32_t rewardGold = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgTask>(
            "com.velkor.data.cfg::CfgTask", Model::recordClass(), field("recordId", &CfgTask::recordId),
            field("icon", &CfgTask::icon), field("taskId", &CfgTask::taskId), field("name", &CfgTask::name),
            field("desc", &CfgTask::desc), field("number", &CfgTask::number),
            field("rewardItems", &CfgTask::rewardItems), field("rewardItemAmounts", &CfgTask::rewardItemAmounts),
            field("rewardSilver", &CfgTask::rewardSilver), field("rewardGold", &CfgTask::rewardGold));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
