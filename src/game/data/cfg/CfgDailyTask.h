/*
 * Keeps one task row in which the monsters, the reward items and their amounts lie in separate
 * lists rather than in pairs, next to plain integers. All of it is registered by name, the lists
 * included, and the class adds no logic that links one list to another.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_daily_task".
class CfgDailyTask : public Model {
public:
    std::int32_t cfgDailyTaskId = 0;
    std::int32_t type = 0;
    std::int32_t level = 0;
    std::int32_t range = 0;
    Value::List monsters;
    // Code that pairs it with monsters by index has to check both lengths, since nothing here ties
    // them together.
    Value::List monsterAmounts;
    std::int32_t rewardSilver = 0;
    Value::List rewardItems;
    std::int32_t rewardExp = 0;
    Value::List rewardItemAmounts;
    Value::List itemRatios;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgDailyTask>(
            "com.velkor.data.cfg::CfgDailyTask", Model::recordClass(),
            field("cfgDailyTaskId", &CfgDailyTask::cfgDailyTaskId), field("type", &CfgDailyTask::type),
            field("level", &CfgDailyTask::level), field("range", &CfgDailyTask::range),
            field("monsters", &CfgDailyTask::monsters), field("monsterAmounts", &CfgDailyTask::monsterAmounts),
            field("rewardSilver", &CfgDailyTask::rewardSilver), field("rewardItems", &CfgDailyTask::rewardItems),
            field("rewardExp", &CfgDailyTask::rewardExp), field("rewardItemAmounts", &CfgDailyTask::rewardItemAmounts),
            field("itemRatios", &CfgDailyTask::itemRatios));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
