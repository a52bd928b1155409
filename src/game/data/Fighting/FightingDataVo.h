/*
 * Holds the actor of a battle step together with the units it affected, and exposes the fields by
 * name for filling from a loose object. effectType decides how effectValue is read: 1 is a normal
 * attack, while with 7, say, effectValue is a skill id. The initial 0 therefore already counts as
 * a skill.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// The acting unit of one battle step.
class FightingDataVo : public Model {
public:
    std::string name;
    std::int32_t targetSide = 0;
    std::int32_t targetIndex = 0;
    /// 1 normal attack, anything else a skill.
    std::int32_t effectType = 0;
    /// For a skill, its skill id.
    std::int32_t effectValue = 0;
    std::int32_t uId = 0;
    // The table below uses this same spelling as its key, so data under "position" would not reach
    // the field.
    std::int32_t postion = 0;
    std::int32_t side = 0;
    /// The affected units.
    Value::List effectedArr;
    /// After-effects.
    Value::List addInfo;
    std::int32_t power = 0;
    Value::List currentInfo;

    // Built on the first call and shared by all records of this class.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<FightingDataVo>(
            "com.velkor.data.Fighting::FightingDataVo", Model::recordClass(), field("name", &FightingDataVo::name),
            field("targetSide", &FightingDataVo::targetSide), field("targetIndex", &FightingDataVo::targetIndex),
            field("effectType", &FightingDataVo::effectType), field("effectValue", &FightingDataVo::effectValue),
            field("uId", &FightingDataVo::uId), field("postion", &FightingDataVo::postion),
            field("side", &FightingDataVo::side), field("effectedArr", &FightingDataVo::effectedArr),
            field("addInfo", &FightingDataVo::addInfo), field("power", &FightingDataVo::power),
            field("currentInfo", &FightingDataVo::currentInfo));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
