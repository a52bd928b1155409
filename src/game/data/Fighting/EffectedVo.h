/*
 * Describes what an action did to one unit, as fields that can be set by name through the record's
 * type. surplusHp starts at 0, which counts as death, so an unfilled record describes a dead unit.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One unit an action affected.
class EffectedVo : public Model {
public:
    /// 1 hit, 3 the floating battle text.
    std::int32_t effectType = 0;
    Value::List bullArr;
    std::int32_t roleId = 0;
    /// Hit points left; 0 or less is death.
    std::int32_t surplusHp = 0;
    std::int32_t uId = 0;
    std::string name;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<EffectedVo>(
            "com.velkor.data.Fighting::EffectedVo", Model::recordClass(), field("effectType", &EffectedVo::effectType),
            field("bullArr", &EffectedVo::bullArr), field("roleId", &EffectedVo::roleId),
            field("surplusHp", &EffectedVo::surplusHp), field("uId", &EffectedVo::uId),
            field("name", &EffectedVo::name));
        return t;
    }
    // Being virtual, this lets code that holds a Model reach the fields declared here.
    const RecordType& recordType() const override { return recordClass(); }
};
