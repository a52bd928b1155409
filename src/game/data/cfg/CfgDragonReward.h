/*
 * Holds one reward row of seven integers and describes them by name; its members are those of
 * CfgArenaAward plus rewardToken, yet the two classes have only Model in common.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_boss_reward".
class CfgDragonReward : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t type = 0;
    std::int32_t rank = 0;
    std::int32_t rankRange = 0;
    std::int32_t rewardSilver = 0;
    std::int32_t rewardGold = 0;
    std::int32_t rewardToken = 0;

    static const RecordType& recordClass() {
        // Lists its fields on its own, so a change to CfgArenaAward does not carry over to this
        // type.
        static const RecordType t = RecordType::derived<CfgDragonReward>(
            "com.velkor.data.cfg::CfgDragonReward", Model::recordClass(), field("recordId", &CfgDragonReward::recordId),
            field("type", &CfgDragonReward::type), field("rank", &CfgDragonReward::rank),
            field("rankRange", &CfgDragonReward::rankRange), field("rewardSilver", &CfgDragonReward::rewardSilver),
            field("rewardGold", &CfgDragonReward::rewardGold), field("rewardToken", &CfgDragonReward::rewardToken));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
