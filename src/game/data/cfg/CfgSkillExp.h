/*
 * Pairs a level with the amount in expNeed; the class does no lookup itself and leaves searching
 * the rows to its callers.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_skill_experience".
class CfgSkillExp : public Model {
public:
    std::int32_t level = 0;
    std::int32_t expNeed = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgSkillExp>(
            "com.velkor.data.cfg::CfgSkillExp", Model::recordClass(), field("level", &CfgSkillExp::level),
            field("expNeed", &CfgSkillExp::expNeed));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
