/*
 * Carries one equipment attribute row as public members and publishes a descriptor that ties each
 * column name to its member, so generic record code can reach the columns without knowing the C++
 * type.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_equipment_attribute".
class CfgEquipmentAttribute : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t level = 0;
    std::int32_t type = 0;
    std::int32_t effectType = 0;
    // Both bounds start as NOT_A_NUMBER, which keeps a bound that was not filled apart from a real
    // 0; the int32 columns start at 0 and cannot show that difference.
    double effectValueMin = NOT_A_NUMBER;
    double effectValueMax = NOT_A_NUMBER;
    std::int32_t calcType = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgEquipmentAttribute>(
            "com.velkor.data.cfg::CfgEquipmentAttribute", Model::recordClass(),
            field("recordId", &CfgEquipmentAttribute::recordId), field("level", &CfgEquipmentAttribute::level),
            field("type", &CfgEquipmentAttribute::type), field("effectType", &CfgEquipmentAttribute::effectType),
            field("effectValueMin", &CfgEquipmentAttribute::effectValueMin),
            field("effectValueMax", &CfgEquipmentAttribute::effectValueMax),
            field("calcType", &CfgEquipmentAttribute::calcType));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
