/*
 * Links a level to an experience figure, with a descriptor to reach both by name.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_level".
class CfgLevelExperience : public Model {
public:
    std::int32_t level = 0;
    std::int32_t expNeed = 0;

    static const RecordType& recordClass() {
        // The registered name follows the class, not the table, which is called cfg_level.
        static const RecordType t = RecordType::derived<CfgLevelExperience>(
            "com.velkor.data.cfg::CfgLevelExperience", Model::recordClass(), field("level", &CfgLevelExperience::level),
            field("expNeed", &CfgLevelExperience::expNeed));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
