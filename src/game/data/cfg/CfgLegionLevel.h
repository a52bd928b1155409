/*
 * Lists what goes with one legion level: experience, material, a number, and raid data with a
 * boss. The class only stores the values and publishes their names.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_legion_level".
class CfgLegionLevel : public Model {
public:
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t material = 0;
    std::int32_t sendMaterial = 0;
    std::int32_t number = 0;
    // Stored on its own and not computed from raids, so changing the list does not update this
    // count.
    std::int32_t raidCount = 0;
    Value::List raids;
    // A single int32, while raids beside it is a list.
    std::int32_t boss = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgLegionLevel>(
            "com.velkor.data.cfg::CfgLegionLevel", Model::recordClass(), field("level", &CfgLegionLevel::level),
            field("experience", &CfgLegionLevel::experience), field("material", &CfgLegionLevel::material),
            field("sendMaterial", &CfgLegionLevel::sendMaterial), field("number", &CfgLegionLevel::number),
            field("raidCount", &CfgLegionLevel::raidCount), field("raids", &CfgLegionLevel::raids),
            field("boss", &CfgLegionLevel::boss));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
