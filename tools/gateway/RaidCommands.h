#pragma once

#include "Call.h"
#include "Context.h"

/// The dungeon and the tribulation outside the fights themselves: stars, attempts, entering a mission, sweeping
/// one cleared with three stars, and the grade to fight for next.
///
///   RAID_STARS {cfgRaidId}                        → {star: the best stars of each mission in order, canGot}
///   RAID_COUNT_NUM {cfgRaidMissionId}             → {cfgRaidMissionId, counts: attempts left today}
///   ENTER_RAID {cfgRaidMissionId}                 → {cfgRaidMissionId, counts, raidCount}
///   MOP_UP {cfgRaidMissionId, account: times}     → {rewardSilver, rewardExp, rewardSkillPoint, reward, counts,
///                                                    level}
///   DUJIE_INFO                                    → {recordId, recordIdNow, canFight}
class RaidCommands {
public:
    RaidCommands(Context context, unsigned seed) : context_(context), seed_(seed) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json stars(const Call& call);
    nlohmann::json counts(const Call& call);
    nlohmann::json enter(const Call& call);
    nlohmann::json sweep(const Call& call);
    nlohmann::json tribulation(const Call& call);

    const nlohmann::json& missionOf(const Call& call) const;
    int lineOf(const nlohmann::json& mission) const;
    bool unlocked(const nlohmann::json& mission, const nlohmann::json& role) const;

    Context context_;
    unsigned seed_;
};
