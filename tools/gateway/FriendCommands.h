#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int FRIEND_NAME_EMPTY = 2000;
constexpr int FRIEND_NAME_TOO_LONG = 2001;
constexpr int NOT_A_FRIEND = 2002;
constexpr int GIVEN_TODAY = 2003;
constexpr int NO_GIFT_WAITING = 2004;
constexpr int GIFTS_FULL = 2005;
constexpr int NOT_A_REQUESTER = 2006;
}  // namespace refusal

/// The hero's friends and the day's stamina gifts between them. The friends are the role ids under "friends" of
/// the game state (made-up players and other accounts' heroes alike); the rest of the hero's friends world is kept
/// under "friendWorld" as {day, given: [role ids given today's gift], waiting: [role ids whose gift waits],
/// collected (gifts collected today), requests: [role ids asking to be friends, not yet shown], asked: [role ids
/// shown, to be answered]}. It is made when the hero first looks at its friends: a dozen more made-up friends of
/// every job and sex, some given today's gift, some with one waiting, and two strangers' requests, which the next
/// world poll tells of. Each new day the made-up friends at even
/// places send a gift again. A friend request the hero sends is the guild members' family's (FRIEND_REQUEST); one
/// that another account's hero sends to this one waits here as a request.
///
/// A player entry: {name, roleId, job, sex, level, isFriend, presentOrNot (1: given today's gift), isHasGift
/// (1: a gift waits), isOnline}.
///
///   FRIEND_LIST {}                → {friends, counts}: the friends in their order; counts is today's collected
///   FRIEND_RECOMMEND {}           → {friends, counts}: other accounts' heroes and made-up players not yet friends
///   FRIEND_FILTER {name}          → {friends}: everyone but the hero whose name holds the text (1 to 7 characters)
///   FRIEND_DELETE {name}          → {name}: the friend leaves the list, with any gift either way
///   SEND_FRIEND_RAID_COUNT {name} → {}: today's gift to a friend, once a day each; counted for the daily tasks,
///                                   and waiting for a friend who is another account's hero
///   GET_FRIEND_SEND_COUNT {name}  → {name}: collects the friend's gift, a dungeon challenge given back; at most
///                                   `GIFTS_A_DAY` a day
///   GET_ALL_FRIEND_GIVE {}        → {}: collects every waiting gift, as many as the day has room for
///   FRIEND_REQUEST_LIST {}        → {frms: [{name, roleId, job, sex, level}]}: the requests not yet shown
///   FRIEND_ADD {name}             → {name}: takes a shown request's player as a friend, both ways
class FriendCommands {
public:
    static constexpr long long GIFTS_A_DAY = 20;
    /// The most players a recommendation or a search offers.
    static constexpr std::size_t OFFERED = 10;
    static constexpr int NAME_MOST = 7;

    explicit FriendCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// Whether other players' requests wait to be shown to the hero of this account: the poll's `isFriend`.
    bool requestsWaiting(const std::string& account, long long nowMs);

private:
    nlohmann::json list(const Call& call);
    nlohmann::json recommend(const Call& call);
    nlohmann::json filter(const Call& call);
    nlohmann::json remove(const Call& call);
    nlohmann::json give(const Call& call);
    nlohmann::json collect(const Call& call);
    nlohmann::json collectAll(const Call& call);
    nlohmann::json requests(const Call& call);
    nlohmann::json add(const Call& call);

    /// The friends world of a game state, made or begun afresh for the day as needed; requests other accounts'
    /// heroes sent since are among its requests.
    nlohmann::json& world(nlohmann::json& game, long long nowMs) const;
    /// The role ids of other accounts' heroes asking the hero of `game` to be friends, but those in `asked`.
    std::vector<long long> askers(const nlohmann::json& game, const nlohmann::json& asked) const;
    /// A made-up player or an account's hero, and the account ("" for a made-up one).
    struct Player {
        nlohmann::json game;
        std::string account;
    };
    /// The player of this role id; nothing for nobody.
    std::optional<Player> player(long long roleId) const;
    /// A player entry as the lists show it, seen by the hero of `game`.
    nlohmann::json entry(nlohmann::json& game, long long roleId, long long nowMs) const;
    /// The role id of the hero's friend of this name; refused for anyone else.
    long long friendNamed(const nlohmann::json& game, const std::string& name) const;

    Context context_;
};
