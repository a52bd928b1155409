/*
 * Holds one row of four integers and lists them by name in a record type shared by all instances.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_campaign_chest".
class CfgChest : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t cfgItemId = 0;
    std::int32_t amount = 0;
    std::int32_t level = 0;

    static const RecordType& recordClass() {
        // The string follows the class name CfgChest, although the table is named differently.
        static const RecordType t = RecordType::derived<CfgChest>(
            "com.velkor.data.cfg::CfgChest", Model::recordClass(), field("recordId", &CfgChest::recordId),
            field("cfgItemId", &CfgChest::cfgItemId), field("amount", &CfgChest::amount),
            field("level", &CfgChest::level));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
