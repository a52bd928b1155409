#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One item of equipment the player owns, worn or not. The rolled extra attributes name attribute ids; hit and
/// dodge values are fractions, the others whole amounts.
class EquipmentData : public Model {
public:
    std::int32_t equipmentId = 0;
    std::int32_t cfgEquipmentId = 0;
    std::int32_t amount = 0;
    /// Strengthen level.
    std::int32_t level = 0;
    std::int32_t effectType1 = 0;
    std::int32_t effectType2 = 0;
    std::int32_t effectType3 = 0;
    double effectValue1 = NOT_A_NUMBER;
    double effectValue2 = NOT_A_NUMBER;
    double effectValue3 = NOT_A_NUMBER;
    bool isBand = false;
    /// Worn by the hero.
    bool isEquip = false;
    /// The forge type its strengthen factor is looked up under; no reply sets another.
    std::int32_t type = 1;

    /// A piece as the enter-game reply and another player's description list it: no amount, and the forge type
    /// every record has.
    /// Refuses the reply when the entry is not a piece in range.
    static Ref<EquipmentData> fromList(const Value& entry);

    /// The rolled attributes, under the same keys in every reply that describes a piece.
    void readRolls(const Value& entry);

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<EquipmentData>(
            "com.velkor.data.inst::EquipmentData", Model::recordClass(),
            field("equipmentId", &EquipmentData::equipmentId), field("cfgEquipmentId", &EquipmentData::cfgEquipmentId),
            field("amount", &EquipmentData::amount), field("level", &EquipmentData::level),
            field("effectType1", &EquipmentData::effectType1), field("effectType2", &EquipmentData::effectType2),
            field("effectType3", &EquipmentData::effectType3), field("effectValue1", &EquipmentData::effectValue1),
            field("effectValue2", &EquipmentData::effectValue2), field("effectValue3", &EquipmentData::effectValue3),
            field("isBand", &EquipmentData::isBand), field("isEquip", &EquipmentData::isEquip),
            field("type", &EquipmentData::type));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
