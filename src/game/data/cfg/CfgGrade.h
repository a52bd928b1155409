/*
 * Describes a grade by a text label, a level, a price and three lists, and exposes them by column
 * name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_grade".
class CfgGrade : public Model {
public:
    std::int32_t recordId = 0;
    std::string grade;
    std::int32_t needLevel = 0;
    std::int32_t price = 0;
    // Types and values sit in separate lists; code that pairs them by position, index 0 with index
    // 0, depends on both keeping the same order and length.
    Value::List effectType;
    Value::List effectValue;
    Value::List monsters;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgGrade>(
            "com.velkor.data.cfg::CfgGrade", Model::recordClass(), field("recordId", &CfgGrade::recordId),
            field("grade", &CfgGrade::grade), field("needLevel", &CfgGrade::needLevel),
            field("price", &CfgGrade::price), field("effectType", &CfgGrade::effectType),
            field("effectValue", &CfgGrade::effectValue), field("monsters", &CfgGrade::monsters));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
