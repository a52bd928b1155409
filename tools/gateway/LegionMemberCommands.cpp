/*
 * Manages the people of the hero's guild and the hero's friend requests, all inside the account's
 * own game. Guild commands load the game, take a Standing of references into it, check the hero's
 * position and the named person, then change the member or applicant lists in place and store the
 * game. People are named by the client and found by their place in a list, and that place holds
 * only until the list changes. Friend requests need no guild: they resolve a name to a role id and
 * keep the id.
 */
#include "LegionMemberCommands.h"

#include <algorithm>

#include "GameState.h"
#include "Inventory.h"

namespace {
// Anything but an array holds nothing, so a missing or malformed list needs no check by the
// caller.
bool holds(const nlohmann::json& ids, long long id) {
    return ids.is_array() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The place of the person of this name in a list of people; the list's size for nobody.
std::size_t placeOf(const nlohmann::json& people, const std::string& name) {
    // The first match wins, and entries that are not objects are passed over. Callers must compare
    // the result with the size before using it as an index.
    for (std::size_t i = 0; i < people.size(); ++i)
        if (people[i].is_object() && people[i].value("name", "") == name) return i;
    return people.size();
}

// The guild's people as the guild's screens show them.
nlohmann::json person(const nlohmann::json& entry) {
    // Only these five fields are copied. Position and donation counts are left out, so members and
    // approve add what they need themselves.
    return {{"roleId", whole(entry, "roleId")},
            {"name", entry.value("name", "")},
            {"level", whole(entry, "level")},
            {"job", whole(entry, "job")},
            {"sex", whole(entry, "sex")}};
}

// What the hero is in its guild: the hero's own member entry. A copy that has lost it is no guild of the hero's.
struct Standing {
    // All three refer into the caller's game, which must outlive this. self is an element of the
    // guild's member array, so adding, erasing or inserting members can leave it dangling or on
    // another person; use it before such a change, not after.
    nlohmann::json& game;
    nlohmann::json& guild;
    nlohmann::json& self;

    long long position() const { return whole(self, "position"); }
    std::string name() const { return nameOf(game); }
    nlohmann::json& members() { return guild["members"]; }
};

Standing standingIn(nlohmann::json& game) {
    auto& self = Guilds::self(game);
    return {game, Guilds::own(game), self};
}

// The member of this name other than the hero; refused for the hero or a name the guild lacks.
std::size_t otherMember(Standing& standing, const std::string& name) {
    // Testing the hero's own name first means a leader can neither kick nor demote itself by name;
    // it leaves through exit or hands over through position.
    if (name == standing.name()) throw Refused{refusal::NOT_ONESELF};
    std::size_t place = placeOf(standing.members(), name);
    if (place == standing.members().size()) throw Refused{refusal::NOT_A_MEMBER};
    return place;
}

// The applicant of this name, for a leader or vice leader.
std::size_t applicant(Standing& standing, const std::string& name) {
    // Only plain members are stopped here, so leader and vice leader both pass. approve and reject
    // rely on this as their one position check.
    if (standing.position() == Guilds::MEMBER) throw Refused{refusal::OFFICERS_ONLY};
    auto& applicants = standing.guild["applicants"];
    // An absent list becomes an empty one, where placeOf returns 0, equal to the size, and the
    // name is refused. That refusal also keeps the replacement from being stored.
    if (!applicants.is_array()) applicants = nlohmann::json::array();
    std::size_t place = placeOf(applicants, name);
    if (place == applicants.size()) throw Refused{refusal::NOT_AN_APPLICANT};
    return place;
}
}  // namespace

void LegionMemberCommands::enlist(CommandTable& table) {
    table["LEGION_MEMBER"] = [this](const Call& call) { return members(call); };
    table["FRIEND_REQUEST"] = [this](const Call& call) { return friendRequest(call); };
    table["LEGION_KICK"] = [this](const Call& call) { return kick(call); };
    table["LEGION_EXIT"] = [this](const Call& call) { return exit(call); };
    table["LEGION_POSITION"] = [this](const Call& call) { return position(call); };
    table["LEGION_APPLY_LIST"] = [this](const Call& call) { return applicants(call); };
    table["LEGION_APPROVE"] = [this](const Call& call) { return approve(call); };
    table["LEGION_APPLY_DELETE"] = [this](const Call& call) { return reject(call); };
}

// The members in the guild's order, the leader first; the hero stands at its level of now, which the copy's entry
// may have been made before.
nlohmann::json LegionMemberCommands::members(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto standing = standingIn(game);
    const auto& friends = game.value("friends", nlohmann::json::array());
    long long self = roleIdOf(game);
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& member : standing.members()) {
        if (!member.is_object()) continue;
        auto row = person(member);
        row["position"] = whole(member, "position");
        // The hero is recognised by role id, not by name. The row is a copy, so the current level
        // goes into the reply alone and the stored entry keeps its older one. The hero is never
        // marked as its own friend.
        bool own = whole(member, "roleId") == self;
        if (own) row["level"] = whole(game["hero"], "level");
        row["isFriend"] = !own && holds(friends, whole(member, "roleId"));
        rows.push_back(std::move(row));
    }
    return {{"members", rows}};
}

long long LegionMemberCommands::roleIdNamed(const std::string& name) const {
    // Made-up players are searched before accounts, so one of them wins over an account's hero of
    // the same name.
    for (const auto* people : {&context_.others.all(), &context_.others.folk()})
        for (const auto& game : *people)
            if (nameOf(game) == name) return roleIdOf(game);
    long long found = 0;
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& game) {
        // The walk over accounts cannot be cut short from inside the callback, so the test for 0
        // keeps the first match. An empty name is kept from matching an account whose hero has no
        // name.
        if (found == 0 && !name.empty() && nameOf(game) == name) found = roleIdOf(game);
    });
    return found;
}

nlohmann::json LegionMemberCommands::friendRequest(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    if (name == nameOf(game)) throw Refused{refusal::FRIEND_ONESELF};
    long long roleId = roleIdNamed(name);
    if (roleId == 0) throw Refused{refusal::NO_SUCH_PLAYER};
    // Someone already a friend is refused, but someone already asked is not: the command succeeds
    // again and the id is stored once. Only the asking hero's game is written.
    if (holds(game.value("friends", nlohmann::json::array()), roleId)) throw Refused{refusal::FRIEND_ALREADY};
    auto& requests = game["friendRequests"];
    if (!requests.is_array()) requests = nlohmann::json::array();
    if (!holds(requests, roleId)) requests.push_back(roleId);
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json LegionMemberCommands::kick(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    auto standing = standingIn(game);
    if (standing.position() != Guilds::LEADER) throw Refused{refusal::LEADER_ONLY};
    std::size_t place = otherMember(standing, name);
    // Later members move up one place, so neither place nor standing.self may be relied on after
    // this.
    standing.members().erase(place);
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

// The guild lives in its members' copies alone, so the last one out takes it along.
nlohmann::json LegionMemberCommands::exit(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto standing = standingIn(game);
    // A leader with others in the guild must first give the leadership away through position,
    // which makes it a plain member free to go. A leader who is the sole member passes.
    if (standing.position() == Guilds::LEADER && standing.members().size() > 1) throw Refused{refusal::HAND_OVER_FIRST};
    Guilds::leave(game);
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

// A new leader moves to the head of the members, where the leader stands.
nlohmann::json LegionMemberCommands::position(const Call& call) {
    std::string name = call.text("name");
    long long to = call.whole("position");
    if (to != Guilds::LEADER && to != Guilds::VICE_LEADER && to != Guilds::MEMBER)
        throw Refused{refusal::BAD_ARGUMENTS};
    auto game = context_.accounts.game(call.account);
    auto standing = standingIn(game);
    if (standing.position() != Guilds::LEADER) throw Refused{refusal::LEADER_ONLY};
    std::size_t place = otherMember(standing, name);
    auto& members = standing.members();
    // For a vice leader or a plain member this is the whole change; the order of members stays as
    // it is.
    members[place]["position"] = to;
    if (to == Guilds::LEADER) {
        // The old leader must be demoted before the list is rearranged, because self refers to a
        // slot in it. The position is kept in roleData as well, and both have to change together.
        standing.self["position"] = Guilds::MEMBER;
        game["roleData"]["position"] = Guilds::MEMBER;
        standing.guild["leaderName"] = name;
        // The entry is copied out before its slot is erased. With members A, B, C and C promoted
        // from place 2, the erase leaves A, B and the insert gives C, A, B.
        auto leader = members[place];
        members.erase(place);
        members.insert(members.begin(), std::move(leader));
    }
    // The hero's new position is worked out from the request, not read from standing.self, whose
    // slot may hold the new leader by now. Unless the leadership was handed over, the hero is
    // still leader.
    nlohmann::json reply = {{"selfPosition", to == Guilds::LEADER ? Guilds::MEMBER : Guilds::LEADER},
                            {"leaderName", standing.guild.value("leaderName", "")}};
    context_.accounts.setGame(call.account, game);
    return reply;
}

nlohmann::json LegionMemberCommands::applicants(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto standing = standingIn(game);
    nlohmann::json rows = nlohmann::json::array();
    // Any member may look at the list; the position is tested only when an applicant is accepted
    // or turned away. A guild without the list gives an empty reply.
    for (const auto& entry : standing.guild.value("applicants", nlohmann::json::array()))
        if (entry.is_object()) rows.push_back(person(entry));
    return {{"applyList", rows}};
}

// The applicant joins as a plain member who has given nothing yet.
nlohmann::json LegionMemberCommands::approve(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    auto standing = standingIn(game);
    std::size_t place = applicant(standing, name);
    auto& members = standing.members();
    // A guild exactly at its limit is full: with room for 30, a 29th member still leaves a place
    // and a 30th does not. The refusal leaves the applicant waiting.
    if (static_cast<long long>(members.size()) >= context_.guilds.numberLimit(standing.guild))
        throw Refused{refusal::GUILD_FULL};
    auto& applicants = standing.guild["applicants"];
    auto member = person(applicants[place]);
    member["position"] = Guilds::MEMBER;
    // The donation commands read these counts from the member's entry, and person does not supply
    // them, so they must start at 0 here.
    for (const char* zero : {"goldCount", "goldContribute", "silverCount", "silverContribute"}) member[zero] = 0;
    members.push_back(std::move(member));
    // The member was built as a separate copy, so the applicant's entry can go. Both lists are
    // stored by the same setGame, which keeps a person from being saved in both or in neither.
    applicants.erase(place);
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json LegionMemberCommands::reject(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    auto standing = standingIn(game);
    std::size_t place = applicant(standing, name);
    // applicant has already checked the position and made sure the list is an array, so the place
    // is valid for this erase.
    standing.guild["applicants"].erase(place);
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}
