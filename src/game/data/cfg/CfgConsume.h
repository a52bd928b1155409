/*
 * Holds one row of five integers, where value stands beside system, type and level, and publishes
 * them by name.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_consume".
class CfgConsume : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t system = 0;
    std::int32_t type = 0;
    std::int32_t level = 0;
    std::int32_t value = 0;

    static const RecordType& recordClass() {
        // Initialised once, even if several threads make the first call together.
        static const RecordType t = RecordType::derived<CfgConsume>(
            "com.velkor.data.cfg::CfgConsume", Model::recordClass(), field("recordId", &CfgConsume::recordId),
            field("system", &CfgConsume::system), field("type", &CfgConsume::type), field("level", &CfgConsume::level),
            field("value", &CfgConsume::value));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
