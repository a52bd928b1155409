/*
 * Holds the values of one vipLevel as independent integers, each declared in recordClass() by the
 * name of its member.
 */
#pragma once

#include <cstdint>

#include "game/data/Model.h"

/// One row of the table "cfg_vip".
class CfgVip : public Model {
public:
    std::int32_t vipLevel = 0;
    std::int32_t rechargeGold = 0;
    std::int32_t vipPackageId = 0;
    std::int32_t blackRefreshCounts = 0;
    std::int32_t raidChallengeCounts = 0;
    std::int32_t caseBuyCounts = 0;
    std::int32_t goldenCasketBuyCounts = 0;
    std::int32_t silver = 0;
    std::int32_t crystal = 0;

    // The function-local static is created on the first call, so this works even while other
    // static objects are still being set up, and concurrent first calls wait for a single
    // initialisation.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgVip>(
            "com.velkor.data.cfg::CfgVip", Model::recordClass(), field("vipLevel", &CfgVip::vipLevel),
            field("rechargeGold", &CfgVip::rechargeGold), field("vipPackageId", &CfgVip::vipPackageId),
            field("blackRefreshCounts", &CfgVip::blackRefreshCounts),
            field("raidChallengeCounts", &CfgVip::raidChallengeCounts), field("caseBuyCounts", &CfgVip::caseBuyCounts),
            field("goldenCasketBuyCounts", &CfgVip::goldenCasketBuyCounts), field("silver", &CfgVip::silver),
            field("crystal", &CfgVip::crystal));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
