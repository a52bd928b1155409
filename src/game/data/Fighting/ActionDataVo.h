/*
 * Carries what an effect left on one unit as plain fields, with a table that names each field so
 * that Model's copy can fill it by key. A new record has hp 0, the value that means death, so hp
 * has to be filled before it is read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One unit a before- or after-effect touched.
class ActionDataVo : public Model {
public:
    std::int32_t rId = 0;
    std::string name;
    /// Hit points left; exactly 0 is death.
    std::int32_t hp = 0;
    std::int32_t type = 0;
    std::int32_t id = 0;
    Value::List Integer;
    /// The buff effect ids now on the unit.
    Value::List EffectTargetData;
    std::int32_t uId = 0;
    std::int32_t side = 0;
    std::int32_t pos = 0;

    // A field added to the class but not listed here is skipped when the record is filled.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<ActionDataVo>(
            "com.velkor.data.Fighting::ActionDataVo", Model::recordClass(), field("rId", &ActionDataVo::rId),
            field("name", &ActionDataVo::name), field("hp", &ActionDataVo::hp), field("type", &ActionDataVo::type),
            field("id", &ActionDataVo::id), field("Integer", &ActionDataVo::Integer),
            field("EffectTargetData", &ActionDataVo::EffectTargetData), field("uId", &ActionDataVo::uId),
            field("side", &ActionDataVo::side), field("pos", &ActionDataVo::pos));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
