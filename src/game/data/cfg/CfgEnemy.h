/*
 * Keeps one enemy row of three integers and a name, and offers them by name through its record
 * type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_enemy".
class CfgEnemy : public Model {
public:
    std::int32_t cfgEnemyId = 0;
    std::string name;
    std::int32_t face = 0;
    std::int32_t level = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgEnemy>(
            "com.velkor.data.cfg::CfgEnemy", Model::recordClass(), field("cfgEnemyId", &CfgEnemy::cfgEnemyId),
            field("name", &CfgEnemy::name), field("face", &CfgEnemy::face), field("level", &CfgEnemy::level));
        return t;
    }
    // Hands back the object recordClass() built, the same one for every CfgEnemy instance.
    const RecordType& recordType() const override { return recordClass(); }
};
