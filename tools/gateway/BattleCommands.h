#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "Battle.h"
#include "Call.h"
#include "Context.h"
#include "Run.h"

/// The fights: dungeon missions of the normal (type 1) and elite (type 10) lines, wave after wave, and the
/// tribulation (type 11); an arena challenge (type 9) and a space-treasure search (types 13 and 14) against another
/// player's hero; the world boss (type 4); a slot of the slot game (type 5, `idx` the slot), the monster met in the
/// ghoul palace (type 6) and the bounty's (type 12); a mission of the guild's chapter (type 2) and the guild's boss
/// (type 3). The guild war's and the city siege's matches (types 7 and 8) start from their queues' status polls, and
/// are played here like any other stepped fight. A fight is computed whole (mode 1) or stepped one round a command
/// (mode 2); either way it is played by `Battle` with dice of its own, the same for the same gateway seed and
/// battle, and kept in the account's state under "battle" until the next one starts.
///
///   BATTLE {battleType, type, idx}                → mode 1: {battleType, type, idx, reply: {brl, brd: {ws}, bpd:
///   {bhl}}}
///                                                   mode 2: {battleType, type, idx, bpd: {bId, bhl}}
///   BATTLE_DATA {battleId, battleRoundId}         → {brl: the rounds after that id, brd: {ws} once decided,
///                                                    battleType, type, bpd}
///   BATLLE_ACTION {battleId}                      → {roundId}: one more round, none once decided
///   BATTLE_OPERATION {battleId, battleType, battleActionType: 2, battleSkillId}
///                                                 → {selectSkillId}
///   RAID_INFO {}                                  → {raidEnd}: whether the won wave was the last
///   RAID_MISSION_REWARD {}                        → {level, rewardData: {rewardExp, rewardSilver,
///                                                    rewardSkillPoint, reward}}
class BattleCommands {
public:
    static constexpr int NORMAL_MISSION = 1;
    static constexpr int ELITE_MISSION = 10;
    static constexpr int TRIBULATION = 11;
    static constexpr int WORLD_BOSS = 4;
    static constexpr int GHOUL_PALACE = 6;
    static constexpr int ARENA = 9;
    /// Computed against the monster of the account's bounty.
    static constexpr int BOUNTY = 12;
    static constexpr int SLOT_GAME = 5;
    /// A mission of the guild's chapter, entered by LEGION_RAID_ENTER; it moves no dungeon progress on.
    static constexpr int GUILD_MISSION = 2;
    /// Computed against the boss of the hero's guild; its damage counts on the guild boss's list.
    static constexpr int GUILD_BOSS = 3;

    BattleCommands(Context context, unsigned seed) : context_(context), seed_(seed) {}
    void enlist(CommandTable& table);

    /// The waves of a mission row: `monsters` taken in turn by the counts of `waveNumber`, one wave of them
    /// all when there are no counts.
    static std::vector<std::vector<long long>> wavesOf(const nlohmann::json& mission);

private:
    nlohmann::json battle(const Call& call);
    nlohmann::json data(const Call& call);
    nlohmann::json action(const Call& call);
    nlohmann::json operation(const Call& call);
    nlohmann::json raidInfo(const Call& call);
    nlohmann::json missionReward(const Call& call);

    Run nextWave(nlohmann::json& game, int type, std::vector<long long>& monsters, double& ratio, int& level);
    Run startTribulation(nlohmann::json& game, std::vector<long long>& monsters, double& ratio, int& level);
    Run startBossFight(nlohmann::json& game, long long nowMs, std::vector<long long>& monsters, int& level);
    Battle liveBattle(const nlohmann::json& game, const Call& call) const;
    void settle(nlohmann::json& game, const Battle& battle) const;
    long long missionWaves(const Run& run) const;

    std::uint64_t battleSeed(const nlohmann::json& game, long long battleId) const;
    std::mt19937 spoilsDice(const nlohmann::json& game, long long battleId) const;

    Context context_;
    unsigned seed_;
};
