/*
 * Keeps the guide columns, four integers and a step list, under the same names that the descriptor
 * publishes.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_guide".
class CfgGuide : public Model {
public:
    std::int32_t id = 0;
    std::int32_t terms = 0;
    // The keys keep the mixed styles of the members, a capital N here and an underscore in
    // terms_num, and string keys are case sensitive.
    std::int32_t Numerice = 0;
    std::int32_t terms_num = 0;
    Value::List step;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgGuide>(
            "com.velkor.data.cfg::CfgGuide", Model::recordClass(), field("id", &CfgGuide::id),
            field("terms", &CfgGuide::terms), field("Numerice", &CfgGuide::Numerice),
            field("terms_num", &CfgGuide::terms_num), field("step", &CfgGuide::step));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
