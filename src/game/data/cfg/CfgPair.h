/*
 * Relates two hero ids to a named effect given by a type and a value, and publishes the columns by
 * name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_pair".
class CfgPair : public Model {
public:
    std::int32_t recordId = 0;
    // The ids are two ordered columns, so a search for heroes 5 and 9 has to try 9 and 5 as well
    // if order should not matter.
    std::int32_t cfgHeroId1 = 0;
    std::int32_t cfgHeroId2 = 0;
    std::string name;
    std::int32_t type = 0;
    double value = NOT_A_NUMBER;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgPair>(
            "com.velkor.data.cfg::CfgPair", Model::recordClass(), field("recordId", &CfgPair::recordId),
            field("cfgHeroId1", &CfgPair::cfgHeroId1), field("cfgHeroId2", &CfgPair::cfgHeroId2),
            field("name", &CfgPair::name), field("type", &CfgPair::type), field("value", &CfgPair::value));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
