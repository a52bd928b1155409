/*
 * Keeps a needSilver amount beside level and quality, all int32 columns, and exposes them by name
 * through one descriptor shared by all rows.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_equipment_silver".
class CfgEquipmentSilver : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t level = 0;
    std::int32_t quality = 0;
    std::int32_t needSilver = 0;

    static const RecordType& recordClass() {
        // Built on the first call and then reused; Model::recordClass() is an argument, so the
        // parent descriptor exists before this one.
        static const RecordType t = RecordType::derived<CfgEquipmentSilver>(
            "com.velkor.data.cfg::CfgEquipmentSilver", Model::recordClass(),
            field("recordId", &CfgEquipmentSilver::recordId), field("level", &CfgEquipmentSilver::level),
            field("quality", &CfgEquipmentSilver::quality), field("needSilver", &CfgEquipmentSilver::needSilver));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
