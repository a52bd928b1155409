/*
 * Ties a rank to a prestige amount and publishes both columns by name.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_match_reward_daily".
class CfgMatchRewardDaily : public Model {
public:
    std::int32_t rank = 0;
    std::int32_t rewardPrestige = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgMatchRewardDaily>(
            "com.velkor.data.cfg::CfgMatchRewardDaily", Model::recordClass(), field("rank", &CfgMatchRewardDaily::rank),
            field("rewardPrestige", &CfgMatchRewardDaily::rewardPrestige));
        return t;
    }
    // Gives callers that hold only a Model the same descriptor object that the static
    // recordClass() returns.
    const RecordType& recordType() const override { return recordClass(); }
};
