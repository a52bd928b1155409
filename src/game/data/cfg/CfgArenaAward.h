/*
 * Plain integer row whose members are published by name through one shared record type, which both
 * the static and the virtual accessor return.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_arena_award".
class CfgArenaAward : public Model {
public:
    std::int32_t recordId = 0;
    std::int32_t type = 0;
    std::int32_t rank = 0;
    std::int32_t rankRange = 0;
    std::int32_t rewardSilver = 0;
    std::int32_t rewardGold = 0;

    static const RecordType& recordClass() {
        // A member added above stays unknown to the record type until it also gets a field entry
        // here.
        static const RecordType t = RecordType::derived<CfgArenaAward>(
            "com.velkor.data.cfg::CfgArenaAward", Model::recordClass(), field("recordId", &CfgArenaAward::recordId),
            field("type", &CfgArenaAward::type), field("rank", &CfgArenaAward::rank),
            field("rankRange", &CfgArenaAward::rankRange), field("rewardSilver", &CfgArenaAward::rewardSilver),
            field("rewardGold", &CfgArenaAward::rewardGold));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
