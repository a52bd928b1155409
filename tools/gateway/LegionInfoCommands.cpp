/*
 * Shows the hero's guild, changes its notice and takes donations, all on the copy of the guild
 * inside the account's game. Guilds::own and Guilds::self give references into the loaded game, so
 * writing through them changes that game, and one setGame at the end stores guild, member entry
 * and balance together. A donation runs from the price, set by the hero's earlier count, through
 * the payment to the guild's experience and perhaps its level. Refusals are thrown before anything
 * is stored.
 */
#include "LegionInfoCommands.h"

#include <limits>

#include "Inventory.h"
#include "Names.h"
#include "Tables.h"

namespace {
// The rows are looked up by level: info reads the material limit from them, addExperience the
// experience needed to leave the level.
constexpr const char* LEVELS = "cfg_legion_level";

// A flag argument; anything but true or false refuses the command.
bool flag(const Call& call, const char* key) {
    auto found = call.data.find(key);
    if (found == call.data.end() || !found->is_boolean()) throw Refused{refusal::BAD_ARGUMENTS};
    return found->get<bool>();
}
}  // namespace

void LegionInfoCommands::enlist(CommandTable& table) {
    table["LEGION"] = [this](const Call& call) { return info(call); };
    table["LEGION_NOTICE"] = [this](const Call& call) { return notice(call); };
    table["LEGION_CONTRIBUTE"] = [this](const Call& call) { return contribute(call); };
    table["LEGION_CONTRIBUTE_LIST"] = [this](const Call& call) { return contributions(call); };
}

long long LegionInfoCommands::price(long long base, long long count) {
    constexpr long long most = std::numeric_limits<std::int32_t>::max();
    long long out = base;
    // Stopping once the limit is reached keeps the doubling from overflowing however large the
    // count. From a base of 10, three donations give 80; 27 give 1342177280, and from 28 on the
    // price stays at 2147483647. A count of 0 gives the base itself.
    for (long long i = 0; i < count && out < most; ++i) out *= 2;
    return std::min(out, most);
}

nlohmann::json LegionInfoCommands::info(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& guild = Guilds::own(game);
    const auto& hero = Guilds::self(game);
    // A level without a row has no limit to show, so the reply gives the material in hand as its
    // own limit.
    const auto* row = context_.tables.row(LEVELS, "level", whole(guild, "level"));
    return {{"legionId", guild["legionId"]},
            {"name", guild["name"]},
            {"level", guild["level"]},
            {"experience", guild["experience"]},
            {"number", guild["members"].size()},
            {"numberLimit", context_.guilds.numberLimit(guild)},
            {"material", guild["material"]},
            {"materialLimit", row ? whole(*row, "material") : whole(guild, "material")},
            {"notice", guild["notice"]},
            {"leaderName", guild["leaderName"]},
            {"position", hero["position"]},
            {"goldCount", hero["goldCount"]},
            {"goldContribute", hero["goldContribute"]},
            {"silverCount", hero["silverCount"]},
            {"silverContribute", hero["silverContribute"]},
            {"vmlon", 0}};
}

nlohmann::json LegionInfoCommands::notice(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& guild = Guilds::own(game);
    std::string text = call.text("notice");
    // The position is tested before the text, so anyone but the leader gets this refusal whatever
    // the notice's length.
    if (Guilds::self(game)["position"] != Guilds::LEADER) throw Refused{refusal::NOT_THE_LEADER};
    int length = names::length(text);
    // This must come before the cast below: a negative length turned into size_t becomes huge and
    // would be refused as too long instead of as a bad argument.
    if (length < 0) throw Refused{refusal::BAD_ARGUMENTS};
    if (std::size_t(length) > NOTICE_CHARS) throw Refused{refusal::NOTICE_TOO_LONG};
    guild["notice"] = text;
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

// The gold and silver flags choose one of the two; the hero pays it from its balance, and its counts and the
// guild's experience rise with it.
nlohmann::json LegionInfoCommands::contribute(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& guild = Guilds::own(game);
    auto& hero = Guilds::self(game);
    bool gold = flag(call, "contributeGold");
    // Equal flags mean both or neither were chosen, and both are refused. Each flag must be sent,
    // since a missing one is not read as false.
    if (gold == flag(call, "contributeSilver")) throw Refused{refusal::ONE_DONATION};

    const char* balance = gold ? "gold" : "silver";
    const char* count = gold ? "goldCount" : "silverCount";
    const char* given = gold ? "goldContribute" : "silverContribute";
    // The price uses the count before this donation, and gold and silver are counted apart. A hero
    // with goldCount 2 pays 10 × 4 = 40; the count then becomes 3 and the next gold donation costs
    // 80, while the silver price is unchanged.
    long long cost = price(gold ? GOLD_PRICE : SILVER_PRICE, whole(hero, count));
    // A balance equal to the cost is enough. The test stands before the first change, so the
    // balance cannot go below zero here.
    if (whole(inventory.role(), balance) < cost) throw Refused{gold ? refusal::NO_YUANBAO : refusal::NO_SILVER};
    inventory.addBalance(balance, -cost);
    hero[count] = whole(hero, count) + 1;
    hero[given] = whole(hero, given) + cost;
    // The guild gains the same single point whatever the donation cost.
    addExperience(guild, DONATION_EXPERIENCE);
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

// A level's row says how much experience leaves it; what is over carries into the next level. The last row's
// level is as high as a guild goes.
void LegionInfoCommands::addExperience(nlohmann::json& guild, long long experience) const {
    long long level = whole(guild, "level");
    long long have = whole(guild, "experience") + experience;
    // Several levels can be gained in one call. If level 1 needs 10 and level 2 needs 20, a
    // level-1 guild holding 35 in all goes to level 2 with 25, then to level 3 with 5. A level
    // that has no row skips the loop and only gains the experience.
    while (const auto* row = context_.tables.row(LEVELS, "level", level)) {
        long long needed = whole(*row, "experience");
        // The next level must have a row before the guild may rise. On the last row nothing is
        // subtracted, so experience keeps adding up there past the needed amount.
        if (have < needed || !context_.tables.row(LEVELS, "level", level + 1)) break;
        have -= needed;
        ++level;
    }
    guild["level"] = level;
    guild["experience"] = have;
}

nlohmann::json LegionInfoCommands::contributions(const Call& call) {
    auto game = context_.accounts.game(call.account);
    const auto& guild = Guilds::own(game);
    nlohmann::json list = nlohmann::json::array();
    // Numbers are given afresh from 1 in each reply, following the members' order. The same member
    // can have another recordId after a kick or a change of leader, so it is no lasting key;
    // roleId is.
    long long recordId = 0;
    for (const auto& member : guild["members"])
        list.push_back({{"recordId", ++recordId},
                        {"legionId", guild["legionId"]},
                        {"roleId", member["roleId"]},
                        {"postion", member["position"]},
                        {"goldContribute", member["goldContribute"]},
                        {"goldCount", member["goldCount"]},
                        {"silverContribute", member["silverContribute"]},
                        {"silverCount", member["silverCount"]},
                        {"name", member["name"]},
                        {"job", member["job"]},
                        {"level", member["level"]}});
    return {{"contributeList", list}};
}
