#pragma once

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int GUILD_NAME_EMPTY = 1511;
constexpr int GUILD_NAME_TOO_LONG = 1512;
constexpr int GUILD_NAME_TAKEN = 1513;
}  // namespace refusal

/// The guilds as a hero without one sees them: the list, a search by name, a request to join and the founding of a
/// new guild. A request to join waits under "legionRequest" of the game state, {legionId, polls}, until the guild's
/// leader lets the hero in on the third world poll after it; a later request takes the place of an earlier one.
///
///   LEGION_LIST {}            → {legions: [{legionId, level, number, numberLimit, name, leaderName}]}: the made-up
///                                guilds, the hero's own with the figures of its copy
///   LEGION_SEARCH {name}      → {legion: the same entry} for the guild of exactly that name; {} for none
///   LEGION_JOIN {legionId}    → {}: the request stored; refused for a hero in a guild, a full or an unknown guild
///   LEGION_CREATE {name}      → {legionId}: the hero leads a new level-1 guild of that name, up to seven
///                                characters and no other guild's, with eight applicants waiting
class LegionCommands {
public:
    /// The longest guild name, in characters.
    static constexpr int NAME_MOST = 7;
    /// The world polls after a request to join on which the guild's leader lets the hero in.
    static constexpr long long POLLS_TO_APPROVE = 3;
    static constexpr std::size_t APPLICANTS = 8;

    explicit LegionCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// One world poll of the hero's request to join, when there is one: on the last the hero enters the guild as a
    /// member. Whether the game changed and must be stored.
    static bool poll(nlohmann::json& game, const Guilds& guilds);

private:
    nlohmann::json list(const Call& call);
    nlohmann::json search(const Call& call);
    nlohmann::json join(const Call& call);
    nlohmann::json create(const Call& call);

    /// The list's entry of a guild: the hero's own copy when it is the hero's guild.
    nlohmann::json entry(const nlohmann::json& guild, const nlohmann::json& game) const;
    bool taken(const std::string& name) const;
    long long nextFounded() const;

    Context context_;
};
