/*
 * Answers a guildless hero's commands and carries a join request through to membership. Every
 * handler works on its own copy of the account's game and stores it with setGame only after the
 * last check, so a refusal leaves the stored state untouched. A join only writes a request into
 * the game; poll, which takes the game from its caller and leaves storing to it, later turns that
 * request into membership. Founding skips the wait: it picks a free id, builds the guild and
 * enters the hero as leader in one command.
 */
#include "LegionCommands.h"

#include <algorithm>

#include "Names.h"
#include "Tables.h"

namespace {
// Written by join, counted by poll, and erased by poll or create.
constexpr const char* REQUEST = "legionRequest";
constexpr long long FOUNDED_LEVEL = 1;
// A new guild's boss has its level's health and has not been fought yet.
constexpr long long BOSS_HEALTH_A_LEVEL = 100000;

// A legionId of 0 in roleData means no guild. A game without roleData also counts as guildless,
// which is why join and create test for roleData themselves before asking this.
bool inGuild(const nlohmann::json& game) {
    return game.contains("roleData") && whole(game["roleData"], "legionId") != 0;
}

// A guild whose members are absent or not an array counts as having none, so the room check in
// join still gets a number.
long long members(const nlohmann::json& guild) {
    return guild.contains("members") && guild["members"].is_array() ? static_cast<long long>(guild["members"].size())
                                                                    : 0;
}
}  // namespace

// The handlers capture this, so the object must stay alive and in place for as long as the table
// is used.
void LegionCommands::enlist(CommandTable& table) {
    table["LEGION_LIST"] = [this](const Call& call) { return list(call); };
    table["LEGION_SEARCH"] = [this](const Call& call) { return search(call); };
    table["LEGION_JOIN"] = [this](const Call& call) { return join(call); };
    table["LEGION_CREATE"] = [this](const Call& call) { return create(call); };
}

nlohmann::json LegionCommands::entry(const nlohmann::json& guild, const nlohmann::json& game) const {
    const nlohmann::json* shown = &guild;
    // The hero's copy replaces the listed guild only when the hero is in a guild, the copy is
    // complete and the ids match; a leftover copy of a guild since left is passed over. The
    // pointer may then refer to this local, which is fine because the reply copies the values
    // before the function returns.
    nlohmann::json own = game.value("legion", nlohmann::json());
    if (inGuild(game) && Guilds::complete(own) && own.value("legionId", 0LL) == whole(guild, "legionId")) shown = &own;
    return {{"legionId", (*shown)["legionId"]}, {"level", (*shown)["level"]},
            {"number", members(*shown)},        {"numberLimit", context_.guilds.numberLimit(*shown)},
            {"name", (*shown)["name"]},         {"leaderName", (*shown)["leaderName"]}};
}

nlohmann::json LegionCommands::list(const Call& call) {
    auto game = context_.accounts.game(call.account);
    nlohmann::json legions = nlohmann::json::array();
    for (const auto& guild : context_.guilds.all()) legions.push_back(entry(guild, game));
    return {{"legions", legions}};
}

nlohmann::json LegionCommands::search(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    // The comparison is exact, case included, and the first match ends the search. The name is
    // matched against the listed guild, while the figures in the reply may come from the hero's
    // copy.
    for (const auto& guild : context_.guilds.all())
        if (guild["name"] == name) return {{"legion", entry(guild, game)}};
    return nlohmann::json::object();
}

nlohmann::json LegionCommands::join(const Call& call) {
    long long legionId = call.whole("legionId");
    auto game = context_.accounts.game(call.account);
    if (!game.contains("roleData")) throw Refused{refusal::NO_ROLE};
    if (inGuild(game)) throw Refused{refusal::IN_A_GUILD};
    const auto* guild = context_.guilds.guild(legionId);
    if (!guild) throw Refused{refusal::NO_GUILD};
    if (members(*guild) >= context_.guilds.numberLimit(*guild)) throw Refused{refusal::GUILD_FULL};
    // Asking again, even for the same guild, puts the count back to 0, so the wait starts over.
    game[REQUEST] = {{"legionId", legionId}, {"polls", 0}};
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

// The guild is the made-up one as it stands; should the hero have found a guild meanwhile, the request lapses.
bool LegionCommands::poll(nlohmann::json& game, const Guilds& guilds) {
    auto request = game.find(REQUEST);
    if (request == game.end()) return false;
    long long polls = whole(*request, "polls") + 1;
    const auto* guild = guilds.guild(whole(*request, "legionId"));
    // With POLLS_TO_APPROVE at 3, a fresh request stores 1 on the first poll and 2 on the second;
    // the third makes 3, fails this test and falls through to the entry. An unknown guild, or a
    // hero already in one, falls through at once.
    if (polls < POLLS_TO_APPROVE && guild && !inGuild(game)) {
        (*request)["polls"] = polls;
        return true;
    }
    // The request goes whether or not the hero gets in, so the game has changed on this path too
    // and the caller must store it. The iterator is dead after this, but guild points into guilds
    // and stays valid.
    game.erase(REQUEST);
    if (guild && !inGuild(game)) Guilds::enter(game, *guild, Guilds::MEMBER);
    return true;
}

// A name is taken by a listed guild or by the copy of any account now in a guild. The inGuild test
// keeps a copy left behind by a former member from blocking its name.
bool LegionCommands::taken(const std::string& name) const {
    bool found = false;
    for (const auto& guild : context_.guilds.all()) found = found || guild["name"] == name;
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& game) {
        if (inGuild(game) && game.contains("legion") && game["legion"].is_object() &&
            game["legion"].value("name", nlohmann::json()) == name)
            found = true;
    });
    return found;
}

long long LegionCommands::nextFounded() const {
    // Starting one below FIRST_FOUNDED makes the first founded guild get exactly FIRST_FOUNDED.
    // After that it is one above the highest id in any account's copy, so gaps are not filled:
    // copies with FIRST_FOUNDED and FIRST_FOUNDED + 4 give FIRST_FOUNDED + 5.
    long long highest = Guilds::FIRST_FOUNDED - 1;
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& game) {
        if (game.contains("legion") && game["legion"].is_object())
            highest = std::max(highest, whole(game["legion"], "legionId"));
    });
    return highest + 1;
}

nlohmann::json LegionCommands::create(const Call& call) {
    std::string name = call.text("name");
    auto game = context_.accounts.game(call.account);
    if (!game.contains("roleData")) throw Refused{refusal::NO_ROLE};
    if (inGuild(game)) throw Refused{refusal::IN_A_GUILD};
    if (name.empty()) throw Refused{refusal::GUILD_NAME_EMPTY};
    int length = names::length(name);
    // A negative length must be caught before the comparison with NAME_MOST, which it would pass.
    // The search for the name comes last, as it walks all accounts.
    if (length < 0) throw Refused{refusal::BAD_ARGUMENTS};
    if (length > NAME_MOST) throw Refused{refusal::GUILD_NAME_TOO_LONG};
    if (taken(name)) throw Refused{refusal::GUILD_NAME_TAKEN};

    long long legionId = nextFounded();
    // The applicants are the guilds' people without a guild, a run of them of the guild's own.
    const auto& unguilded = context_.guilds.unguilded();
    nlohmann::json applicants = nlohmann::json::array();
    // The run starts at the id modulo the list's size and wraps round: with 20 people and id 1017
    // it takes places 17, 18, 19, 0, 1, 2, 3 and 4. Stopping at the list's size keeps anyone from
    // applying twice, and an empty list never reaches the modulo.
    for (std::size_t a = 0; a < APPLICANTS && a < unguilded.size(); ++a)
        applicants.push_back(unguilded[(std::size_t(legionId) + a) % unguilded.size()]);
    // The other guild commands read these keys from the hero's copy, so a new one must be given
    // its starting value here. The founder is not in the member list yet; Guilds::enter gets the
    // guild together with the leader's position.
    nlohmann::json guild = {
        {"legionId", legionId},
        {"name", name},
        {"level", FOUNDED_LEVEL},
        {"experience", 0},
        {"material", 0},
        {"notice", ""},
        {"leaderName", game["roleData"].value("name", "")},
        {"members", nlohmann::json::array()},
        {"applicants", applicants},
        {"boss", {{"healthPointMax", BOSS_HEALTH_A_LEVEL * FOUNDED_LEVEL}, {"damageList", nlohmann::json::array()}}}};
    game.erase(REQUEST);
    Guilds::enter(game, std::move(guild), Guilds::LEADER);
    context_.accounts.setGame(call.account, game);
    return {{"legionId", legionId}};
}
