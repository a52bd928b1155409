/*
 * Links a needStar value to one item id and its amount, with each member declared under its own
 * name for code that handles records generically.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_tower_reward".
class CfgTowerReward : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t needStar = 0;
    std::int32_t cfgItemId = 0;
    std::int32_t amount = 0;

    static const RecordType& recordClass() {
        // Model's description is passed in as the parent, so only the members added here are
        // listed.
        static const RecordType t = RecordType::derived<CfgTowerReward>(
            "com.velkor.data.cfg::CfgTowerReward", Model::recordClass(), field("recordId", &CfgTowerReward::recordId),
            field("needStar", &CfgTowerReward::needStar), field("cfgItemId", &CfgTowerReward::cfgItemId),
            field("amount", &CfgTowerReward::amount));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
