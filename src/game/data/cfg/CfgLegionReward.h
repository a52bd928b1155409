/*
 * Keeps the reward for one rank: plain amounts for material, silver, experience and skill points,
 * and lists for items and equipment with their ratios. The descriptor exposes the columns under
 * their member names.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_legion_reward".
class CfgLegionReward : public Model {
public:
    std::int32_t rank = 0;
    std::int32_t rewardMaterial = 0;
    // A single ratio as a double; the item and equipment ratios are lists instead.
    double materialRatio = NOT_A_NUMBER;
    std::int32_t rewardSilver = 0;
    std::int32_t rewardExp = 0;
    std::int32_t rewardSkillPoint = 0;
    // Items, amounts and ratios are three separate lists. If they are read by position, entry 2 of
    // each describes the same item, so inserting into one means inserting into all three.
    Value::List rewardItems;
    Value::List rewardItemAmounts;
    Value::List itemRatios;
    Value::List rewardEquips;
    Value::List equipRatios;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgLegionReward>(
            "com.velkor.data.cfg::CfgLegionReward", Model::recordClass(), field("rank", &CfgLegionReward::rank),
            field("rewardMaterial", &CfgLegionReward::rewardMaterial),
            field("materialRatio", &CfgLegionReward::materialRatio),
            field("rewardSilver", &CfgLegionReward::rewardSilver), field("rewardExp", &CfgLegionReward::rewardExp),
            field("rewardSkillPoint", &CfgLegionReward::rewardSkillPoint),
            field("rewardItems", &CfgLegionReward::rewardItems),
            field("rewardItemAmounts", &CfgLegionReward::rewardItemAmounts),
            field("itemRatios", &CfgLegionReward::itemRatios), field("rewardEquips", &CfgLegionReward::rewardEquips),
            field("equipRatios", &CfgLegionReward::equipRatios));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
