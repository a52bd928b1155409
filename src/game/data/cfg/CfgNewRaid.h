/*
 * Describes a raid with its texts, its first and last mission ids and its rewards. CfgRaidMission
 * has a column of the same name as the id here, cfgRaidId, which allows missions to be matched to
 * a raid. The descriptor publishes the columns by name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_raid".
class CfgNewRaid : public Model {
public:
    std::int32_t cfgRaidId = 0;
    std::string name;
    std::string desc;
    std::int32_t icon = 0;
    std::int32_t type = 0;
    // Start and end are two plain ids; the missions between them are not listed in this row.
    std::int32_t startMissionId = 0;
    std::int32_t endMissionId = 0;
    bool hangUp = false;
    std::int32_t index = 0;
    Value::List rewardItems;
    Value::List rewardItemAmounts;
    std::int32_t rewardGold = 0;
    std::int32_t rewardToken = 0;
    std::int32_t rewardSilver = 0;

    static const RecordType& recordClass() {
        // The registered name says CfgNewRaid although the table is cfg_raid, so a lookup by class
        // name and one by table name need different text.
        static const RecordType t = RecordType::derived<CfgNewRaid>(
            "com.velkor.data.cfg::CfgNewRaid", Model::recordClass(), field("cfgRaidId", &CfgNewRaid::cfgRaidId),
            field("name", &CfgNewRaid::name), field("desc", &CfgNewRaid::desc), field("icon", &CfgNewRaid::icon),
            field("type", &CfgNewRaid::type), field("startMissionId", &CfgNewRaid::startMissionId),
            field("endMissionId", &CfgNewRaid::endMissionId), field("hangUp", &CfgNewRaid::hangUp),
            field("index", &CfgNewRaid::index), field("rewardItems", &CfgNewRaid::rewardItems),
            field("rewardItemAmounts", &CfgNewRaid::rewardItemAmounts), field("rewardGold", &CfgNewRaid::rewardGold),
            field("rewardToken", &CfgNewRaid::rewardToken), field("rewardSilver", &CfgNewRaid::rewardSilver));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
