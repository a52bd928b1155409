#pragma once

#include <optional>

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int WAR_NOT_DECLARING = 1700;
constexpr int WAR_NOT_FIGHTING = 1701;
constexpr int NOT_GUILD_LEADER = 1702;
constexpr int WAR_DECLARED = 1703;
constexpr int MATCHING_ALREADY = 1704;
constexpr int NO_MATCHES_LEFT = 1705;
constexpr int NOT_MATCHING = 1706;
constexpr int IN_A_TEAM = 1710;
constexpr int NO_TEAM = 1711;
constexpr int NOT_TEAM_LEADER = 1712;
constexpr int NOT_A_GUILD_MEMBER = 1713;
constexpr int TEAM_FULL = 1714;
constexpr int SIEGE_NOT_DECLARED = 1715;
}  // namespace refusal

/// The guild war and the city siege, for a hero in a guild.
///
/// The guild war's phase is the hero's guild's `warStage` in its copy under "legion" (0 when it has none: no war
/// on): 1 declaration, 2 to 4 battle. The war itself is kept under "guildWar" of the game state: the guild declared
/// on, the matches fought, and the queue. The city siege is kept under "citySiege": whether the guild declared it,
/// the hero's team and its queue. A queue answers `battleId` 0 to its first three status polls and a battle on the
/// fourth: a stepped fight of the hero against a member of another guild, held under "battle" as every fight is,
/// so that BATTLE_DATA and the rest play it.
///
///   LEGION_BATTLE_LIST {}         → {legions: [{legionId, name, level, number, leaderName}]}, every other guild
///   LEGION_BATTLE_INFO {}         → {legionName, targetLegionName, legionCount: matches left, legionScore,
///                                    targetLegionScore}
///   LEGION_DECLARE {legionId}     → {}: the leader declares war on another guild, once
///   LEGION_MATCH {}               → {}: the hero queues for a match
///   LEGION_MATCH_STATUS {}        → {battleId}
///   LEGION_MATCH_QUIT {}          → {}: the hero leaves the queue
///   CITY_DECLARE {}               → {}: the guild takes part in the siege
///   CITY_TEAM {}                  → {cityTeam: {leader: {roleId, name}, members: [{roleId, name, job, sex,
///                                    level}]}}, without
///                                    cityTeam when the hero has no team
///   CITY_TEAM_MESSAGE {}          → {}: the team's news, of which there is none
///   CITY_TEAM_CREATE {}           → {}: the hero leads a new team of one
///   LEGION_TEAM_MEMBER {}         → {members: [{roleId, name}]}: the guild's members the hero could invite
///   CITY_TEAM_INVITE {targetId}   → {}: the leader's invitation, which the guild member takes at once
///   CITY_TEAM_MATCH {}            → {}: the team queues for a match
///   CITY_TEAM_MATCH_STATUS {}     → {battleId}
///   CITY_TEAM_QUIT {}             → {}: the hero leaves its team, which breaks up: the hero leads every team
///                                    it is in, its guild's made-up members only joining
class GuildWarCommands {
public:
    /// The battle type codes of a war match and a siege match.
    static constexpr int WAR_BATTLE = 7;
    static constexpr int SIEGE_BATTLE = 8;
    static constexpr int MATCHES_A_WAR = 5;
    static constexpr int TEAM_SIZE = 3;
    /// Status polls answered with no battle before the one that brings it.
    static constexpr int WAITING_POLLS = 3;

    explicit GuildWarCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// The phase of the hero's guild's war, for the world poll; none when the hero is in no guild.
    static std::optional<long long> stage(const nlohmann::json& game);

private:
    nlohmann::json battleList(const Call& call);
    nlohmann::json battleInfo(const Call& call);
    nlohmann::json declare(const Call& call);
    nlohmann::json match(const Call& call);
    nlohmann::json matchStatus(const Call& call);
    nlohmann::json matchQuit(const Call& call);
    nlohmann::json cityDeclare(const Call& call);
    nlohmann::json cityTeam(const Call& call);
    nlohmann::json teamCreate(const Call& call);
    nlohmann::json teamMembers(const Call& call);
    nlohmann::json teamInvite(const Call& call);
    nlohmann::json teamMatch(const Call& call);
    nlohmann::json teamMatchStatus(const Call& call);
    nlohmann::json teamQuit(const Call& call);

    /// The guild the war is fought against: the one declared on, else the first other guild.
    const nlohmann::json& opponentGuild(const nlohmann::json& game, const nlohmann::json& own) const;
    /// One more status poll of a queue; on the poll that makes the match, the battle against a member of `against`.
    long long pollQueue(nlohmann::json& game, nlohmann::json& queue, int type, const nlohmann::json& against) const;
    long long startBattle(nlohmann::json& game, int type, const nlohmann::json& against) const;

    Context context_;
};
