/*
 * Carries one row of six integers, three of them numbered enemy members, and exposes them by name
 * through its record type.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_army".
class CfgArmy : public Model {
public:
    std::int32_t cfgArmyId = 0;
    // The three are separate members, not an array, so code that walks them has to name each one.
    std::int32_t enemy1 = 0;
    std::int32_t enemy2 = 0;
    std::int32_t enemy3 = 0;
    std::int32_t exp = 0;
    std::int32_t cfgItemId = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgArmy>(
            "com.velkor.data.cfg::CfgArmy", Model::recordClass(), field("cfgArmyId", &CfgArmy::cfgArmyId),
            field("enemy1", &CfgArmy::enemy1), field("enemy2", &CfgArmy::enemy2), field("enemy3", &CfgArmy::enemy3),
            field("exp", &CfgArmy::exp), field("cfgItemId", &CfgArmy::cfgItemId));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
