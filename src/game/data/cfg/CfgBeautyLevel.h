/*
 * Keeps one row with two pairs of effect type and value beside its other integers, and publishes
 * them by name, so they can be read without knowing the class.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_beauty_level".
class CfgBeautyLevel : public Model {
public:
    std::int32_t level = 0;
    std::int32_t needExp = 0;
    std::int32_t effectType1 = 0;
    // A double, unlike the integer type beside it. It starts as NOT_A_NUMBER, so test it before
    // using it in sums, where a not-a-number would spread to the result.
    double effectValue1 = NOT_A_NUMBER;
    std::int32_t effectType2 = 0;
    double effectValue2 = NOT_A_NUMBER;
    std::int32_t needAmount = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgBeautyLevel>(
            "com.velkor.data.cfg::CfgBeautyLevel", Model::recordClass(), field("level", &CfgBeautyLevel::level),
            field("needExp", &CfgBeautyLevel::needExp), field("effectType1", &CfgBeautyLevel::effectType1),
            field("effectValue1", &CfgBeautyLevel::effectValue1), field("effectType2", &CfgBeautyLevel::effectType2),
            field("effectValue2", &CfgBeautyLevel::effectValue2), field("needAmount", &CfgBeautyLevel::needAmount));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
