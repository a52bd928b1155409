#pragma once

#include <string>

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int FRIEND_ONESELF = 1600;
constexpr int NO_SUCH_PLAYER = 1601;
constexpr int FRIEND_ALREADY = 1602;
constexpr int LEADER_ONLY = 1603;
constexpr int NOT_ONESELF = 1604;
constexpr int NOT_A_MEMBER = 1605;
constexpr int HAND_OVER_FIRST = 1606;
constexpr int OFFICERS_ONLY = 1607;
constexpr int NOT_AN_APPLICANT = 1608;
}  // namespace refusal

/// The people of the hero's guild, in the account's copy of it (see `Guilds`): its members and their positions,
/// the players asking to join, and friend requests to anyone the hero meets there.
///
///   LEGION_MEMBER {}              → {members: [{roleId, name, level, job, sex, position, isFriend}]}, the
///                                    hero's own entry at the hero's level now
///   FRIEND_REQUEST {name}         → {}: a request to a made-up player or another account's hero, kept by role id
///                                    under "friendRequests"; asking again keeps one
///   LEGION_KICK {name}            → {}: the leader puts a member out
///   LEGION_EXIT {}                → {}: the hero leaves; a leader only as the last one, which ends the guild
///   LEGION_POSITION {name, position}
///                                 → {selfPosition, leaderName}: the leader gives a member position 0 or 1, or 2,
///                                    which hands the leadership over and makes the hero a member
///   LEGION_APPLY_LIST {}          → {applyList: [{roleId, name, level, job, sex}]}
///   LEGION_APPROVE {name}         → {}: the leader or a vice leader takes an applicant in, room allowing
///   LEGION_APPLY_DELETE {name}    → {}: the leader or a vice leader turns an applicant away
class LegionMemberCommands {
public:
    explicit LegionMemberCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json members(const Call& call);
    nlohmann::json friendRequest(const Call& call);
    nlohmann::json kick(const Call& call);
    nlohmann::json exit(const Call& call);
    nlohmann::json position(const Call& call);
    nlohmann::json applicants(const Call& call);
    nlohmann::json approve(const Call& call);
    nlohmann::json reject(const Call& call);

    /// The role id of the made-up player or account's hero of this name; 0 for nobody.
    long long roleIdNamed(const std::string& name) const;

    Context context_;
};
