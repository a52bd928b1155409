/*
 * Holds one suit row with a value and two numbered pairs of added type and value, all open to
 * access by name through the record type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_card_suit".
class CfgCardSuit : public Model {
public:
    std::int32_t cfgCardSuitId = 0;
    std::string name;
    std::string desc;
    // A string, unlike the integer type of CfgConsume or CfgEquipment, so it starts empty and has
    // to be compared with text, not with a number.
    std::string type;
    std::int32_t value = 0;
    std::int32_t addType1 = 0;
    std::int32_t addValue1 = 0;
    std::int32_t addType2 = 0;
    std::int32_t addValue2 = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgCardSuit>(
            "com.velkor.data.cfg::CfgCardSuit", Model::recordClass(),
            field("cfgCardSuitId", &CfgCardSuit::cfgCardSuitId), field("name", &CfgCardSuit::name),
            field("desc", &CfgCardSuit::desc), field("type", &CfgCardSuit::type), field("value", &CfgCardSuit::value),
            field("addType1", &CfgCardSuit::addType1), field("addValue1", &CfgCardSuit::addValue1),
            field("addType2", &CfgCardSuit::addType2), field("addValue2", &CfgCardSuit::addValue2));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
