/*
 * Keeps one card row, with three numbered pairs of effect type and value among its members, and
 * registers them all by name. The record type is made once and handed out by both accessors, so it
 * describes the class and holds no data of a single row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_card".
class CfgCard : public Model {
public:
    std::int32_t cfgCardId = 0;
    std::string name;
    std::string desc;
    std::int32_t effectType1 = 0;
    // All three effect values are integers, so a fractional effect cannot be held here; an unset
    // one reads as 0.
    std::int32_t effectValue1 = 0;
    std::int32_t effectType2 = 0;
    std::int32_t effectValue2 = 0;
    std::int32_t effectType3 = 0;
    std::int32_t effectValue3 = 0;
    std::int32_t icon = 0;
    // Has the same name and type as the id in CfgCardSuit, and is 0 when unset.
    std::int32_t cfgCardSuitId = 0;
    std::int32_t sellPrice = 0;
    bool isBand = false;
    std::int32_t index = 0;
    bool isDrop = false;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgCard>(
            "com.velkor.data.cfg::CfgCard", Model::recordClass(), field("cfgCardId", &CfgCard::cfgCardId),
            field("name", &CfgCard::name), field("desc", &CfgCard::desc), field("effectType1", &CfgCard::effectType1),
            field("effectValue1", &CfgCard::effectValue1), field("effectType2", &CfgCard::effectType2),
            field("effectValue2", &CfgCard::effectValue2), field("effectType3", &CfgCard::effectType3),
            field("effectValue3", &CfgCard::effectValue3), field("icon", &CfgCard::icon),
            field("cfgCardSuitId", &CfgCard::cfgCardSuitId), field("sellPrice", &CfgCard::sellPrice),
            field("isBand", &CfgCard::isBand), field("index", &CfgCard::index), field("isDrop", &CfgCard::isDrop));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
