/*
 * Holds one tower row with three numbered cfgArmyId and face members and one item id with an
 * amount, all declared in recordClass().
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_tower".
class CfgTower : public Model {
public:
    std::int32_t cfgTowerId = 0;
    std::int32_t cfgArmyId1 = 0;
    std::int32_t cfgArmyId2 = 0;
    std::int32_t cfgArmyId3 = 0;
    // face1 to face3 are numbered like cfgArmyId1 to cfgArmyId3; as these are separate members and
    // not arrays, a fourth one would need both a member and an entry in recordClass().
    std::int32_t face1 = 0;
    std::int32_t face2 = 0;
    std::int32_t face3 = 0;
    std::int32_t cfgItemId = 0;
    std::int32_t amount = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgTower>(
            "com.velkor.data.cfg::CfgTower", Model::recordClass(), field("cfgTowerId", &CfgTower::cfgTowerId),
            field("cfgArmyId1", &CfgTower::cfgArmyId1), field("cfgArmyId2", &CfgTower::cfgArmyId2),
            field("cfgArmyId3", &CfgTower::cfgArmyId3), field("face1", &CfgTower::face1),
            field("face2", &CfgTower::face2), field("face3", &CfgTower::face3),
            field("cfgItemId", &CfgTower::cfgItemId), field("amount", &CfgTower::amount));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
