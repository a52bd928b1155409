#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "OtherPlayers.h"
#include "Tables.h"

namespace refusal {
constexpr int NOT_IN_GUILD = 1500;
constexpr int IN_A_GUILD = 1501;
constexpr int NO_GUILD = 1502;
constexpr int GUILD_FULL = 1510;
}  // namespace refusal

/// The guilds of the practice world: fifteen made up from the guilds' people, the same on every start, best first.
/// A guild is one JSON record:
///   {legionId, name, level, experience, material, notice, leaderName,
///    members: [{roleId, name, level, job, sex, position: 2 leader, 1 vice leader, 0 member,
///               goldContribute, goldCount, silverContribute, silverCount}], leader first, then the vice leaders,
///    applicants: [{roleId, name, level, job, sex}],
///    boss: {healthPointMax, damageList: [{name, damage}], best first}}
/// A hero's own guild is the account's copy of its record, kept in the game state under "legion" beside the role's
/// `legionId` and `position`: what the hero changes in it (notice, members, donations) is the hero's world alone,
/// and stays with the account. The hero's friends are the role ids under "friends" of the game state.
class Guilds {
public:
    static constexpr int LEADER = 2;
    static constexpr int VICE_LEADER = 1;
    static constexpr int MEMBER = 0;
    /// Made-up guilds have ids from 1 in their order; founded ones from here.
    static constexpr long long FIRST_FOUNDED = 1001;

    Guilds(const Tables& tables, const OtherPlayers& others);

    const std::vector<nlohmann::json>& all() const { return guilds_; }
    /// The made-up guild of this id; null for any other.
    const nlohmann::json* guild(long long legionId) const;
    /// The guilds' people who belong to no guild, who apply to join them.
    const std::vector<nlohmann::json>& unguilded() const { return unguilded_; }

    /// The role ids of the made-up players a new hero starts out friends with, members of several guilds.
    nlohmann::json newHeroFriends() const;

    /// The members a guild of this level may hold: its cfg_legion_level row's, else as many as it has.
    long long numberLimit(const nlohmann::json& guild) const;

    /// Gives a stored guild record every part of a guild it lacks, and every member and applicant the parts of a
    /// person, each empty; false when a part it has is of another kind.
    static bool complete(nlohmann::json& guild);
    /// The hero's own guild; refused when the hero belongs to none, and when its record cannot be read.
    static nlohmann::json& own(nlohmann::json& game);
    /// The hero's own member entry in its guild; refused as `own` is, and when the guild has lost the hero.
    static nlohmann::json& self(nlohmann::json& game);
    /// The hero as a member of a guild, in this position, having given nothing yet.
    static nlohmann::json member(const nlohmann::json& game, int position);
    /// Makes the hero a member of this guild record in this position: the account's copy of it, with the hero added.
    static void enter(nlohmann::json& game, nlohmann::json guild, int position);
    /// The hero leaves its guild.
    static void leave(nlohmann::json& game);

private:
    const Tables& tables_;
    std::vector<nlohmann::json> guilds_;
    std::vector<nlohmann::json> unguilded_;
};
