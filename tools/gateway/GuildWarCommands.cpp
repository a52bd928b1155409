/*
 * Runs the guild war and the city siege for one hero, each through a queue that the client polls
 * until it brings a battle. A handler that changes something works on a local copy of the
 * account's game, lets Guilds::own turn away a hero without a guild, checks its own conditions and
 * stores the copy with setGame, so a refusal on the way leaves the stored state as it was. match
 * and teamMatch open a queue; both status handlers go through pollQueue and startBattle, which
 * write the fight into the game state. The siege needs its steps in order: declaration, team,
 * queue.
 */
#include "GuildWarCommands.h"

#include <algorithm>

#include "Battle.h"
#include "Fighters.h"
#include "GameState.h"
#include "Run.h"
#include "Tables.h"

namespace {
constexpr int STEPPED = 2;
constexpr long long DECLARING = 1;
// Callers test for battle with a plain "less than" against this, so the battle phases must stay
// the highest stages. stageOf keeps anything above LAST_BATTLE_STAGE from counting as one.
constexpr long long FIRST_BATTLE_STAGE = 2;
constexpr long long LAST_BATTLE_STAGE = 4;

// Gives the record under this key, putting an empty object there when it is missing or of another
// kind, so callers can index it at once. The reference points into `game` and is good only while
// that copy lives and the key stays.
nlohmann::json& section(nlohmann::json& game, const char* key) {
    auto& record = game[key];
    if (!record.is_object()) record = nlohmann::json::object();
    return record;
}

// A stage outside 0 to 4 reads as no war: 4 stays 4, while 5 or -1 becomes 0.
long long stageOf(const nlohmann::json& guild) {
    long long stage = whole(guild, "warStage");
    return stage >= 0 && stage <= LAST_BATTLE_STAGE ? stage : 0;
}

// A queue is there while it holds its count of polls.
bool queued(const nlohmann::json& queue) { return queue.is_object() && queue.contains("polls"); }

// The hero's team, refused unless it is an object with a member array. The kind of `team` is
// tested first because indexing a value that is neither null nor an object by key would throw. On
// return "citySiege" is certain to be an object, which teamMatch and teamQuit rely on.
nlohmann::json& teamOf(nlohmann::json& game) {
    auto& team = section(game, "citySiege")["team"];
    if (!team.is_object() || !team["members"].is_array()) throw Refused{refusal::NO_TEAM};
    return team;
}
}  // namespace

// The handlers capture `this`, so this object must stay in place for as long as the table can be
// called.
void GuildWarCommands::enlist(CommandTable& table) {
    table["LEGION_BATTLE_LIST"] = [this](const Call& call) { return battleList(call); };
    table["LEGION_BATTLE_INFO"] = [this](const Call& call) { return battleInfo(call); };
    table["LEGION_DECLARE"] = [this](const Call& call) { return declare(call); };
    table["LEGION_MATCH"] = [this](const Call& call) { return match(call); };
    table["LEGION_MATCH_STATUS"] = [this](const Call& call) { return matchStatus(call); };
    table["LEGION_MATCH_QUIT"] = [this](const Call& call) { return matchQuit(call); };
    table["CITY_DECLARE"] = [this](const Call& call) { return cityDeclare(call); };
    table["CITY_TEAM"] = [this](const Call& call) { return cityTeam(call); };
    table["CITY_TEAM_MESSAGE"] = [this](const Call& call) {
        auto game = context_.accounts.game(call.account);
        // Called for its refusal alone: a hero in no guild gets an error instead of the empty
        // reply.
        Guilds::own(game);
        return nlohmann::json::object();
    };
    table["CITY_TEAM_CREATE"] = [this](const Call& call) { return teamCreate(call); };
    table["LEGION_TEAM_MEMBER"] = [this](const Call& call) { return teamMembers(call); };
    table["CITY_TEAM_INVITE"] = [this](const Call& call) { return teamInvite(call); };
    table["CITY_TEAM_MATCH"] = [this](const Call& call) { return teamMatch(call); };
    table["CITY_TEAM_MATCH_STATUS"] = [this](const Call& call) { return teamMatchStatus(call); };
    table["CITY_TEAM_QUIT"] = [this](const Call& call) { return teamQuit(call); };
}

// An empty result means no guild, while 0 means a guild with no war on. It reads the record
// directly instead of through Guilds::own, which throws for a hero without a guild and may fill in
// missing parts, something a const state does not allow.
std::optional<long long> GuildWarCommands::stage(const nlohmann::json& game) {
    auto legion = game.find("legion");
    if (game["roleData"].value("legionId", 0LL) == 0 || legion == game.end() || !legion->is_object())
        return std::nullopt;
    return stageOf(*legion);
}

// The guild war.

nlohmann::json GuildWarCommands::battleList(const Call& call) {
    auto game = context_.accounts.game(call.account);
    const auto& own = Guilds::own(game);
    if (stageOf(own) != DECLARING) throw Refused{refusal::WAR_NOT_DECLARING};
    nlohmann::json legions = nlohmann::json::array();
    for (const auto& guild : context_.guilds.all()) {
        // all() holds the made-up guilds only. A hero in one of them sees the other 14 of the 15;
        // a hero in a founded guild, whose id is 1001 or more, sees all 15.
        if (guild["legionId"] == own["legionId"]) continue;
        legions.push_back({{"legionId", guild["legionId"]},
                           {"name", guild["name"]},
                           {"level", guild["level"]},
                           {"number", guild["members"].size()},
                           {"leaderName", guild["leaderName"]}});
    }
    return {{"legions", legions}};
}

// The result refers to a guild held by context_.guilds, not to a part of `game`, so changes to the
// game state do not touch it. Both callers run section on "guildWar" first, so that record is an
// object by the time it is read here.
const nlohmann::json& GuildWarCommands::opponentGuild(const nlohmann::json& game, const nlohmann::json& own) const {
    long long target = game.contains("guildWar") ? game["guildWar"].value("target", 0LL) : 0;
    // With nothing declared the target is 0, which finds no guild because ids start at 1, and the
    // search below decides.
    if (const auto* declared = context_.guilds.guild(target); declared && target != whole(own, "legionId"))
        return *declared;
    // The guilds stand in id order, so the fallback is guild 1, or guild 2 when the hero's own is
    // guild 1.
    for (const auto& guild : context_.guilds.all())
        if (guild["legionId"] != own["legionId"]) return guild;
    throw Refused{refusal::NO_GUILD};
}

nlohmann::json GuildWarCommands::battleInfo(const Call& call) {
    auto game = context_.accounts.game(call.account);
    const auto& own = Guilds::own(game);
    if (stageOf(own) < FIRST_BATTLE_STAGE) throw Refused{refusal::WAR_NOT_FIGHTING};
    const auto& war = section(game, "guildWar");
    // The matches left never go below zero: 2 fought leaves 3 of the 5, and a stored count above 5
    // still shows 0.
    return {{"legionName", own["name"]},
            {"targetLegionName", opponentGuild(game, own)["name"]},
            {"legionCount", std::max(0LL, MATCHES_A_WAR - whole(war, "fought"))},
            {"legionScore", whole(war, "score")},
            {"targetLegionScore", whole(war, "targetScore")}};
}

nlohmann::json GuildWarCommands::declare(const Call& call) {
    long long target = call.whole("legionId");
    auto game = context_.accounts.game(call.account);
    const auto& own = Guilds::own(game);
    if (stageOf(own) != DECLARING) throw Refused{refusal::WAR_NOT_DECLARING};
    if (whole(game["roleData"], "position") != Guilds::LEADER) throw Refused{refusal::NOT_GUILD_LEADER};
    // Only made-up guilds can be found by id here, so a founded guild's id is refused just as an
    // unknown one is.
    if (!context_.guilds.guild(target) || target == whole(own, "legionId")) throw Refused{refusal::NO_GUILD};
    auto& war = section(game, "guildWar");
    // A nonzero target is the mark that war has been declared. Nothing in this class sets it back
    // to 0, so a second declaration is refused even against the same guild.
    if (whole(war, "target") != 0) throw Refused{refusal::WAR_DECLARED};
    war["target"] = target;
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json GuildWarCommands::match(const Call& call) {
    auto game = context_.accounts.game(call.account);
    const auto& own = Guilds::own(game);
    if (stageOf(own) < FIRST_BATTLE_STAGE) throw Refused{refusal::WAR_NOT_FIGHTING};
    auto& war = section(game, "guildWar");
    // Only a queue still waiting blocks a new one. Once its battle is made, queueing again is how
    // the hero gets the next match.
    if (queued(war["queue"]) && whole(war["queue"], "battleId") == 0) throw Refused{refusal::MATCHING_ALREADY};
    if (whole(war, "fought") >= MATCHES_A_WAR) throw Refused{refusal::NO_MATCHES_LEFT};
    // Replacing the whole record also drops the old battleId; if it stayed, pollQueue would answer
    // with the earlier battle instead of counting again.
    war["queue"] = {{"polls", 0}};
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json GuildWarCommands::matchStatus(const Call& call) {
    auto game = context_.accounts.game(call.account);
    const auto& own = Guilds::own(game);
    auto& war = section(game, "guildWar");
    if (!queued(war["queue"])) throw Refused{refusal::NOT_MATCHING};
    nlohmann::json against = opponentGuild(game, own);
    // Must be read before pollQueue, which writes the battleId. It tells the poll that makes the
    // battle from later ones that only repeat its id.
    bool waiting = whole(war["queue"], "battleId") == 0;
    long long battleId = pollQueue(game, game["guildWar"]["queue"], WAR_BATTLE, against);
    // A match counts as fought once its battle is made, whatever its outcome. Later polls find
    // `waiting` false, so the same match is not counted twice.
    if (waiting && battleId != 0) game["guildWar"]["fought"] = whole(game["guildWar"], "fought") + 1;
    context_.accounts.setGame(call.account, game);
    return {{"battleId", battleId}};
}

nlohmann::json GuildWarCommands::matchQuit(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Guilds::own(game);
    auto& war = section(game, "guildWar");
    if (!queued(war["queue"])) throw Refused{refusal::NOT_MATCHING};
    // This drops a made battle's id along with the queue, but "fought" lies beside the queue and
    // keeps its count.
    war.erase("queue");
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

// A queue's battle, once made, is answered to every later poll until the hero queues again.
long long GuildWarCommands::pollQueue(nlohmann::json& game, nlohmann::json& queue, int type,
                                      const nlohmann::json& against) const {
    if (long long made = whole(queue, "battleId")) return made;
    long long polls = whole(queue, "polls") + 1;
    queue["polls"] = polls;
    // With WAITING_POLLS at 3, the polls numbered 1, 2 and 3 answer 0 and number 4 goes on to make
    // the battle. The count lasts between calls only because the status handlers store the game
    // after each poll.
    if (polls <= WAITING_POLLS) return 0;
    // If no opponent is found this throws before the caller stores anything, so the stored count
    // stays at 3 and the next poll tries again.
    long long battleId = startBattle(game, type, against);
    // `queue` lies inside `game`, to which startBattle has just added keys. The reference still
    // holds because nlohmann's default object is a std::map, where inserting moves no other
    // element.
    queue["battleId"] = battleId;
    return battleId;
}

// The opponent is the other guild's member nearest the hero's level, a stepped fight as the arena's.
long long GuildWarCommands::startBattle(nlohmann::json& game, int type, const nlohmann::json& against) const {
    long long level = game["hero"].value("level", 1LL);
    const nlohmann::json* opponent = nullptr;
    long long nearest = 0;
    for (const auto& member : against["members"]) {
        // Members without a game state among the other players cannot be fought and are passed
        // over.
        const auto* other = context_.others.game(member.value("roleId", 0LL));
        if (!other) continue;
        long long gap = std::abs(member.value("level", 0LL) - level);
        // The strict comparison keeps the earlier member on a tie. For a hero of level 30, members
        // of level 28, 33 and 32 have gaps 2, 3 and 2, and the one of level 28 is chosen.
        if (!opponent || gap < nearest) opponent = other, nearest = gap;
    }
    if (!opponent) throw Refused{refusal::NO_GUILD};

    std::vector<Fighter> fighters = {fighters::hero(context_.tables, game, -1)};
    // A copy, because the state found belongs to the other players and is reached through a
    // pointer to const.
    nlohmann::json them = *opponent;
    Fighter other = fighters::hero(context_.tables, them, -1);
    other.uId = 2;
    other.side = Battle::RIGHT;
    fighters.push_back(std::move(other));
    Run run{type, roleIdOf(them)};
    // Has to come before the fighters are moved into the Battle below, after which the vector can
    // no longer be relied on.
    run.startHp = fighters.front().hp;
    game["run"] = run;

    // The sequence is kept in the game state and starts at 1. An id must not be 0, since a queue
    // reads battleId 0 as no battle yet.
    long long battleId = game.value("battleSeq", 0LL) + 1;
    game["battleSeq"] = battleId;
    Battle fight(battleId, context_.random(), STEPPED, std::move(fighters));
    // Takes the place of any battle the state held before, so one fight is held at a time.
    game["battle"] = {{"type", type}, {"idx", 0}, {"fight", fight}};
    return battleId;
}

// The city siege.

nlohmann::json GuildWarCommands::cityDeclare(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Guilds::own(game);
    // teamCreate looks for this flag. Setting it again changes nothing, so a repeated call does no
    // harm.
    section(game, "citySiege")["declared"] = true;
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json GuildWarCommands::cityTeam(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Guilds::own(game);
    const auto& team = section(game, "citySiege")["team"];
    if (!team.is_object()) return nlohmann::json::object();
    return {{"cityTeam", team}};
}

nlohmann::json GuildWarCommands::teamCreate(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Guilds::own(game);
    auto& siege = section(game, "citySiege");
    // A flag that was never set reads as null, which is not equal to true, so it is refused as
    // well.
    if (siege["declared"] != true) throw Refused{refusal::SIEGE_NOT_DECLARED};
    if (siege["team"].is_object()) throw Refused{refusal::IN_A_TEAM};
    auto hero = Guilds::member(game, 0);
    // The braces around the member are doubled on purpose: they make an array holding one object.
    // With one pair fewer, "members" would be an object and teamOf would refuse the team.
    siege["team"] = {{"leader", {{"roleId", roleIdOf(game)}, {"name", hero["name"]}}},
                     {"members",
                      {{{"roleId", hero["roleId"]},
                        {"name", hero["name"]},
                        {"job", hero["job"]},
                        {"sex", hero["sex"]},
                        {"level", hero["level"]}}}}};
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

// Everyone of the guild but the hero and those already in the hero's team.
nlohmann::json GuildWarCommands::teamMembers(const Call& call) {
    auto game = context_.accounts.game(call.account);
    const auto& own = Guilds::own(game);
    const auto& team = section(game, "citySiege")["team"];
    // Without a team nobody counts as taken, so the whole guild but the hero is offered.
    auto inTeam = [&](const nlohmann::json& roleId) {
        if (!team.is_object()) return false;
        const auto& members = team["members"];
        return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m["roleId"] == roleId; });
    };
    nlohmann::json members = nlohmann::json::array();
    for (const auto& member : own["members"])
        if (member["roleId"] != roleIdOf(game) && !inTeam(member["roleId"]))
            members.push_back({{"roleId", member["roleId"]}, {"name", member["name"]}});
    return {{"members", members}};
}

nlohmann::json GuildWarCommands::teamInvite(const Call& call) {
    long long targetId = call.whole("targetId");
    auto game = context_.accounts.game(call.account);
    const auto& own = Guilds::own(game);
    auto& team = teamOf(game);
    if (whole(team["leader"], "roleId") != roleIdOf(game)) throw Refused{refusal::NOT_TEAM_LEADER};
    const auto& members = own["members"];
    // Looks in the account's own copy of the guild, so the invited player must be a member there.
    auto found = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m["roleId"] == targetId; });
    auto& teamMembers = team["members"];
    bool taken =
        std::any_of(teamMembers.begin(), teamMembers.end(), [&](const auto& m) { return m["roleId"] == targetId; });
    // A stranger, a player already in the team and the hero itself all get this one refusal. It
    // comes before the size check, so inviting a teammate again into a full team does not answer
    // TEAM_FULL.
    if (found == members.end() || taken || targetId == roleIdOf(game)) throw Refused{refusal::NOT_A_GUILD_MEMBER};
    // The leader counts towards the size: a team of 2 takes one more, and a team of 3 is full.
    if (teamMembers.size() >= std::size_t(TEAM_SIZE)) throw Refused{refusal::TEAM_FULL};
    teamMembers.push_back({{"roleId", (*found)["roleId"]},
                           {"name", (*found)["name"]},
                           {"job", (*found)["job"]},
                           {"sex", (*found)["sex"]},
                           {"level", (*found)["level"]}});
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json GuildWarCommands::teamMatch(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Guilds::own(game);
    // Called for its refusal alone, since a queue needs a team.
    teamOf(game);
    auto& siege = game["citySiege"];
    if (queued(siege["queue"]) && whole(siege["queue"], "battleId") == 0) throw Refused{refusal::MATCHING_ALREADY};
    siege["queue"] = {{"polls", 0}};
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

// The siege's opponents are a guild other than the hero's, the first of them.
nlohmann::json GuildWarCommands::teamMatchStatus(const Call& call) {
    auto game = context_.accounts.game(call.account);
    const auto& own = Guilds::own(game);
    auto& siege = section(game, "citySiege");
    if (!queued(siege["queue"])) throw Refused{refusal::NOT_MATCHING};
    nlohmann::json against;
    for (const auto& guild : context_.guilds.all())
        if (guild["legionId"] != own["legionId"]) {
            against = guild;
            break;
        }
    // Siege matches have no count of their own, so unlike the war there is nothing to add up after
    // the poll.
    long long battleId = pollQueue(game, game["citySiege"]["queue"], SIEGE_BATTLE, against);
    context_.accounts.setGame(call.account, game);
    return {{"battleId", battleId}};
}

nlohmann::json GuildWarCommands::teamQuit(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Guilds::own(game);
    teamOf(game);
    game["citySiege"].erase("team");
    // The queue has to go with the team, because teamMatchStatus checks only the queue and would
    // go on answering for a team that has broken up.
    game["citySiege"].erase("queue");
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}
