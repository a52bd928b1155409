/*
 * Gathers everything one raid mission row stores: links to other missions, entry requirements,
 * rewards, monster waves and display data. The class does not test the requirements or hand out
 * the rewards; it holds the columns and names them through the descriptor. Code elsewhere can
 * match cfgRaidId with the column of that name in CfgNewRaid.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_raid_mission".
class CfgRaidMission : public Model {
public:
    std::int32_t cfgRaidMissionId = 0;
    std::int32_t cfgRaidId = 0;
    std::string name;
    std::string desc;
    // Two earlier mission ids can be stored but only one next id, so following the links forward
    // and backward is not symmetrical.
    std::int32_t lastMissionId = 0;
    std::int32_t lastMissionId2 = 0;
    std::int32_t nextMissionId = 0;
    std::int32_t needLevel = 0;
    // The need columns are int32 and start at 0, so a row left unfilled and a row that stores 0
    // cannot be told apart.
    std::int32_t needEquipId = 0;
    std::int32_t needItemId = 0;
    std::int32_t needTaskId = 0;
    std::int32_t needLegionId = 0;
    std::int32_t needVipLevel = 0;
    std::int32_t rewardSilver = 0;
    std::int32_t rewardExp = 0;
    Value::List rewardItems;
    // Ratios come before amounts here, while CfgMonster and CfgLegionReward declare amounts first;
    // positional code copied from those classes would mix the two up.
    Value::List itemRatios;
    Value::List rewardItemAmounts;
    std::int32_t rewardSkillPoint = 0;
    // Kept as a list next to monsters, and no method here ties the two together, so their relation
    // has to be respected when either is edited.
    Value::List waveNumber;
    Value::List monsters;
    Value::List rewardEquips;
    Value::List equipRatios;
    // A single double for the row, separate from the itemRatios and equipRatios lists.
    double ratio = NOT_A_NUMBER;
    std::int32_t icon = 0;
    // Written with a capital G, also in its text key, whereas CfgSection uses background in lower
    // case.
    std::int32_t backGround = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t challengeNum = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgRaidMission>(
            "com.velkor.data.cfg::CfgRaidMission", Model::recordClass(),
            field("cfgRaidMissionId", &CfgRaidMission::cfgRaidMissionId),
            field("cfgRaidId", &CfgRaidMission::cfgRaidId), field("name", &CfgRaidMission::name),
            field("desc", &CfgRaidMission::desc), field("lastMissionId", &CfgRaidMission::lastMissionId),
            field("lastMissionId2", &CfgRaidMission::lastMissionId2),
            field("nextMissionId", &CfgRaidMission::nextMissionId), field("needLevel", &CfgRaidMission::needLevel),
            field("needEquipId", &CfgRaidMission::needEquipId), field("needItemId", &CfgRaidMission::needItemId),
            field("needTaskId", &CfgRaidMission::needTaskId), field("needLegionId", &CfgRaidMission::needLegionId),
            field("needVipLevel", &CfgRaidMission::needVipLevel), field("rewardSilver", &CfgRaidMission::rewardSilver),
            field("rewardExp", &CfgRaidMission::rewardExp), field("rewardItems", &CfgRaidMission::rewardItems),
            field("itemRatios", &CfgRaidMission::itemRatios),
            field("rewardItemAmounts", &CfgRaidMission::rewardItemAmounts),
            field("rewardSkillPoint", &CfgRaidMission::rewardSkillPoint),
            field("waveNumber", &CfgRaidMission::waveNumber), field("monsters", &CfgRaidMission::monsters),
            field("rewardEquips", &CfgRaidMission::rewardEquips), field("equipRatios", &CfgRaidMission::equipRatios),
            field("ratio", &CfgRaidMission::ratio), field("icon", &CfgRaidMission::icon),
            field("backGround", &CfgRaidMission::backGround), field("x", &CfgRaidMission::x),
            field("y", &CfgRaidMission::y), field("challengeNum", &CfgRaidMission::challengeNum));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
