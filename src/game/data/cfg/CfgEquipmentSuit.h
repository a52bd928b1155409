/*
 * Groups a list of equipment ids with two numbered type and value pairs, and describes those
 * columns by name for generic record code.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_equipment_suit".
class CfgEquipmentSuit : public Model {
public:
    std::int32_t cfgEquipmentSuitId = 0;
    // The capital E is repeated in the text key below, so a rename of the member alone leaves the
    // published column name as it was.
    Value::List EquipmentId;
    std::int32_t addType1 = 0;
    double addValue1 = NOT_A_NUMBER;
    std::int32_t addType2 = 0;
    // A double, so a fractional bonus such as 0.15 is kept; an int32 would cut it to 0.
    double addValue2 = NOT_A_NUMBER;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgEquipmentSuit>(
            "com.velkor.data.cfg::CfgEquipmentSuit", Model::recordClass(),
            field("cfgEquipmentSuitId", &CfgEquipmentSuit::cfgEquipmentSuitId),
            field("EquipmentId", &CfgEquipmentSuit::EquipmentId), field("addType1", &CfgEquipmentSuit::addType1),
            field("addValue1", &CfgEquipmentSuit::addValue1), field("addType2", &CfgEquipmentSuit::addType2),
            field("addValue2", &CfgEquipmentSuit::addValue2));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
