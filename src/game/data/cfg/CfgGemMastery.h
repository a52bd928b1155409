/*
 * Joins a name and a gem number with two type and value pairs. Unlike most id-keyed rows nearby,
 * it declares no recordId column of its own.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_gem_mastery".
class CfgGemMastery : public Model {
public:
    std::string name;
    std::int32_t gem = 0;
    std::int32_t addType1 = 0;
    // Unset is NOT_A_NUMBER while the matching addType1 is 0, so the two halves of an empty pair
    // have different defaults.
    double addValue1 = NOT_A_NUMBER;
    std::int32_t addType2 = 0;
    double addValue2 = NOT_A_NUMBER;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgGemMastery>(
            "com.velkor.data.cfg::CfgGemMastery", Model::recordClass(), field("name", &CfgGemMastery::name),
            field("gem", &CfgGemMastery::gem), field("addType1", &CfgGemMastery::addType1),
            field("addValue1", &CfgGemMastery::addValue1), field("addType2", &CfgGemMastery::addType2),
            field("addValue2", &CfgGemMastery::addValue2));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
