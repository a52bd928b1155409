/*
 * Holds one equipment row. Fifteen of its members form five numbered effect slots with a type, a
 * maximum and a minimum each; the others are single numbers, flags and texts. They are registered
 * by name in one record type, through which generic code can reach them without knowing the class.
 * The class only stores: it neither orders the bounds nor picks a number between them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_equipment".
class CfgEquipment : public Model {
public:
    std::int32_t cfgEquipmentId = 0;
    std::string name;
    std::string desc;
    std::int32_t type = 0;
    std::int32_t icon = 0;
    std::int32_t level = 0;
    bool isBand = false;
    std::int32_t effectType1 = 0;
    // Slot 1 keeps integer bounds that start at 0, while slots 2 to 5 use doubles that start at
    // NOT_A_NUMBER. Code that goes over the slots therefore cannot use one test for unset bounds,
    // and a bound such as 0.5 fits only in slots 2 to 5.
    std::int32_t effectValueMax1 = 0;
    // The maximum is declared before the minimum in all five slots; nothing here swaps them when
    // they arrive the other way round.
    std::int32_t effectValueMin1 = 0;
    std::int32_t effectType2 = 0;
    double effectValueMax2 = NOT_A_NUMBER;
    double effectValueMin2 = NOT_A_NUMBER;
    std::int32_t effectType3 = 0;
    double effectValueMax3 = NOT_A_NUMBER;
    double effectValueMin3 = NOT_A_NUMBER;
    std::int32_t effectType4 = 0;
    double effectValueMax4 = NOT_A_NUMBER;
    double effectValueMin4 = NOT_A_NUMBER;
    std::int32_t effectType5 = 0;
    double effectValueMax5 = NOT_A_NUMBER;
    double effectValueMin5 = NOT_A_NUMBER;
    std::int32_t hit = 0;
    std::int32_t speed = 0;
    std::int32_t buyType = 0;
    std::int32_t price = 0;
    std::int32_t sellPrice = 0;
    std::int32_t sex = 0;
    bool isDrop = false;
    // Starts at 1, the only number here whose default is neither 0 nor NOT_A_NUMBER.
    std::int32_t quality = 1;
    std::int32_t resolveNums = 0;
    std::int32_t resolveItemId = 0;
    std::int32_t fragmentId = 0;
    std::int32_t fragmentNumber = 0;

    static const RecordType& recordClass() {
        // A misspelt member pointer stops the build, but a misspelt quoted name still compiles, so
        // check the strings when adding or renaming a field.
        static const RecordType t = RecordType::derived<CfgEquipment>(
            "com.velkor.data.cfg::CfgEquipment", Model::recordClass(),
            field("cfgEquipmentId", &CfgEquipment::cfgEquipmentId), field("name", &CfgEquipment::name),
            field("desc", &CfgEquipment::desc), field("type", &CfgEquipment::type), field("icon", &CfgEquipment::icon),
            field("level", &CfgEquipment::level), field("isBand", &CfgEquipment::isBand),
            field("effectType1", &CfgEquipment::effectType1), field("effectValueMax1", &CfgEquipment::effectValueMax1),
            field("effectValueMin1", &CfgEquipment::effectValueMin1), field("effectType2", &CfgEquipment::effectType2),
            field("effectValueMax2", &CfgEquipment::effectValueMax2),
            field("effectValueMin2", &CfgEquipment::effectValueMin2), field("effectType3", &CfgEquipment::effectType3),
            field("effectValueMax3", &CfgEquipment::effectValueMax3),
            field("effectValueMin3", &CfgEquipment::effectValueMin3), field("effectType4", &CfgEquipment::effectType4),
            field("effectValueMax4", &CfgEquipment::effectValueMax4),
            field("effectValueMin4", &CfgEquipment::effectValueMin4), field("effectType5", &CfgEquipment::effectType5),
            field("effectValueMax5", &CfgEquipment::effectValueMax5),
            field("effectValueMin5", &CfgEquipment::effectValueMin5), field("hit", &CfgEquipment::hit),
            field("speed", &CfgEquipment::speed), field("buyType", &CfgEquipment::buyType),
            field("price", &CfgEquipment::price), field("sellPrice", &CfgEquipment::sellPrice),
            field("sex", &CfgEquipment::sex), field("isDrop", &CfgEquipment::isDrop),
            field("quality", &CfgEquipment::quality), field("resolveNums", &CfgEquipment::resolveNums),
            field("resolveItemId", &CfgEquipment::resolveItemId), field("fragmentId", &CfgEquipment::fragmentId),
            field("fragmentNumber", &CfgEquipment::fragmentNumber));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
