#pragma once

#include <vector>

#include "Call.h"
#include "Context.h"

/// The arena and the leaderboards. Each account keeps its own ladder under "arena": the made-up players in the
/// order of their levels, highest first, and the account's hero below them until it climbs, with the challenges
/// used and bought today.
///
///   ARENA_ROLE_INFO {}                        → {rankList: six entries near the hero, in no order of rank,
///                                                rankCounts: challenges left today, rankNum: the hero's rank}
///   ARENA_ROLE_INFO_FIVE {}                   → {rankList: the top five of the ladder}
///   RANK_BUY_COUNTS {}                        → {gold}: one more challenge for 10 yuanbao, only with none left
///   RANK {rankType: 1}                        → {rankType, rankList: 30 heroes {name, job, level, roleId}, rank}
///   RANK {rankType: 2}                        → {rankType, rankList: 15 guilds {name, level, score}, rank, score}
///   ENTERPRISE_RANK {}                        → {enterpriseRank: 30 heroes {roleName, level, enterprise}, rank}
///
/// A challenge is a BATTLE of type 9 with the opponent's role id as `idx`, fought against its hero.
///
/// An arena entry is {level, roleName, informationName, rank, job, sex, roleId, enterprise}; the best ranked of
/// the six offered carries a title in `informationName`, the others "0".
class ArenaCommands {
public:
    static constexpr long long CHALLENGES_A_DAY = 5;
    static constexpr long long CHALLENGE_PRICE = 10;
    static constexpr int OPPONENTS = 6;
    static constexpr int TOP = 5;
    static constexpr int BOARD = 30;

    explicit ArenaCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// Uses one of the day's challenges against this opponent, who must be on the hero's ladder; refused with
    /// none left. The opponent's game state, to be fought as it stands.
    nlohmann::json challenge(nlohmann::json& game, long long roleId, long long nowMs) const;
    /// A challenge won against a better ranked opponent swaps the two on the ladder; a lost one changes nothing.
    static void settle(nlohmann::json& game, long long roleId, bool won);
    /// The challenges this state has left today: all of them on a day the arena has not been seen yet.
    static long long challengesLeft(const nlohmann::json& game, long long nowMs);

private:
    nlohmann::json roleInfo(const Call& call);
    nlohmann::json top(const Call& call);
    nlohmann::json buyCount(const Call& call);
    nlohmann::json rank(const Call& call);
    nlohmann::json enterpriseRank(const Call& call);

    /// The account's arena record, its ladder made and its day's counts started again on a new day.
    nlohmann::json& record(nlohmann::json& game, long long nowMs) const;
    /// The game state of the hero of this role id, made up or an account's; null when there is none.
    nlohmann::json gameOf(long long roleId) const;
    /// The arena entry of the hero of this role id at this rank.
    nlohmann::json entry(long long roleId, long long rank) const;
    /// Every hero there is, made up or an account's, with its name, job, sex, level and combat power.
    std::vector<nlohmann::json> heroes() const;

    Context context_;
};
