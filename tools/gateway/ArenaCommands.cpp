/*
 * Answers the arena and leaderboard commands from the accounts' saved games. `enlist` puts the
 * handlers into the command table. The arena handlers take a copy of the caller's game, bring its
 * arena record up to date with `record`, work on it and store it with `setGame`; without that last
 * step the change would be lost with the copy. `challenge` and `settle` instead change a game
 * their caller holds and save nothing themselves. The hero boards are worked out afresh from
 * `heroes` at each call.
 */
#include "ArenaCommands.h"

#include <algorithm>

#include "Attributes.h"
#include "GameState.h"
#include "Inventory.h"

namespace {
constexpr const char* TITLE = "守擂者";

// A wanderer who has chosen no class yet, listed on the level board among the others.
constexpr long long WANDERER_ID = 900099;
constexpr const char* WANDERER_NAME = "无名客";
constexpr int WANDERER_JOB = 1004;
constexpr int WANDERER_LEVEL = 33;

// A missing key, or a value that is not an integer, reads as 0, so a record without counts behaves
// like an unused one.
long long whole(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<long long>() : 0;
}

// With 2 bought and 6 used, 5 + 2 - 6 leaves 1.
long long leftOf(const nlohmann::json& arena) {
    return ArenaCommands::CHALLENGES_A_DAY + whole(arena, "bought") - whole(arena, "used");
}

}  // namespace

// Looks without changing the game, unlike `record`. Counts from another day are ignored: a hero
// who used up 5 yesterday has 5 again today, and challenges bought yesterday do not carry over.
long long ArenaCommands::challengesLeft(const nlohmann::json& game, long long nowMs) {
    auto arena = game.find("arena");
    if (arena == game.end() || !arena->is_object() || whole(*arena, "day") != gameTime::day(nowMs))
        return CHALLENGES_A_DAY;
    return leftOf(*arena);
}

void ArenaCommands::enlist(CommandTable& table) {
    // The handlers hold `this`, so this object must stay alive and in place for as long as the
    // table is used.
    table["ARENA_ROLE_INFO"] = [this](const Call& call) { return roleInfo(call); };
    table["ARENA_ROLE_INFO_FIVE"] = [this](const Call& call) { return top(call); };
    table["RANK_BUY_COUNTS"] = [this](const Call& call) { return buyCount(call); };
    table["RANK"] = [this](const Call& call) { return rank(call); };
    table["ENTERPRISE_RANK"] = [this](const Call& call) { return enterpriseRank(call); };
}

// Made-up players come first and accounts after them. The boards sort stably, so on a tie a
// made-up player stands above an account's hero.
std::vector<nlohmann::json> ArenaCommands::heroes() const {
    std::vector<nlohmann::json> found;
    // Takes the game by value, so the inventory is built on a copy and the stored state is left
    // alone.
    auto add = [&](nlohmann::json game) {
        long long roleId = roleIdOf(game);
        if (roleId == 0 || !game.contains("hero")) return;
        Inventory inventory(game, context_.tables);
        auto attributes = Attributes::of(context_.tables, inventory.job(), inventory.level(), inventory.worn());
        found.push_back({{"roleId", roleId},
                         {"name", inventory.role().value("name", "")},
                         {"job", inventory.job()},
                         {"sex", inventory.role().value("sex", 0)},
                         {"level", inventory.level()},
                         {"enterprise", attributes.power()}});
    };
    for (const auto& game : context_.others.all()) add(game);
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& game) { add(game); });
    return found;
}

nlohmann::json& ArenaCommands::record(nlohmann::json& game, long long nowMs) const {
    long long roleId = roleIdOf(game);
    if (roleId == 0) throw Refused{refusal::NO_ROLE};
    // Makes a null entry when the game has no arena yet, which the next check then fills. The
    // reference points into `game`, so it must not outlive it.
    auto& arena = game["arena"];
    if (!arena.is_object() || !arena.contains("ladder") || !arena["ladder"].is_array()) {
        std::vector<const nlohmann::json*> others;
        for (const auto& other : context_.others.all()) others.push_back(&other);
        // Stable, so players of equal level keep the order in which they are listed. The account's
        // own hero goes in last, below them.
        std::stable_sort(others.begin(), others.end(), [](const auto* a, const auto* b) {
            return (*a)["hero"].value("level", 0) > (*b)["hero"].value("level", 0);
        });
        nlohmann::json ladder = nlohmann::json::array();
        for (const auto* other : others) ladder.push_back(roleIdOf(*other));
        ladder.push_back(roleId);
        arena = {{"ladder", ladder}};
    }
    long long today = gameTime::day(nowMs);
    // Only the day's counts start over; the ladder and the places won on it stay. A record just
    // made has no day yet and gets its zeros here too.
    if (whole(arena, "day") != today) {
        arena["day"] = today;
        arena["used"] = 0;
        arena["bought"] = 0;
    }
    return arena;
}

nlohmann::json ArenaCommands::gameOf(long long roleId) const {
    nlohmann::json game;
    if (const auto* made = context_.others.game(roleId)) game = *made;
    context_.accounts.eachGame([&](const std::string&, const nlohmann::json& found) {
        // An account without a hero has role id 0, so asking for 0 must not match it. An account's
        // hero takes precedence over a made-up one of the same id.
        if (roleId != 0 && roleIdOf(found) == roleId) game = found;
    });
    return game;
}

nlohmann::json ArenaCommands::entry(long long roleId, long long rank) const {
    auto game = gameOf(roleId);
    Inventory inventory(game, context_.tables);
    auto attributes = Attributes::of(context_.tables, inventory.job(), inventory.level(), inventory.worn());
    return {{"level", inventory.level()}, {"roleName", inventory.role().value("name", "")},
            {"informationName", "0"},     {"rank", rank},
            {"job", inventory.job()},     {"sex", inventory.role().value("sex", 0)},
            {"roleId", roleId},           {"enterprise", attributes.power()}};
}

// The six just above the hero, or as many as there are with the nearest below it; given out every other one
// first, as the server does not sort them.
nlohmann::json ArenaCommands::roleInfo(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& arena = record(game, call.nowMs);
    const auto& ladder = arena["ladder"];
    long long own = roleIdOf(game);
    long long place = std::find(ladder.begin(), ladder.end(), own) - ladder.begin();
    // Starts six places above the hero, but no lower than leaves six others to the end, and never
    // before the top. On a ladder of 20, index 19 gives 13 to 18, index 10 gives 4 to 9, and index
    // 3 starts at 0 and gives 0, 1, 2, 4, 5, 6.
    long long first = std::max(0LL, std::min(place - OPPONENTS, (long long)ladder.size() - OPPONENTS - 1));
    std::vector<long long> near;
    for (long long at = first; at < (long long)ladder.size() && long(near.size()) < OPPONENTS; ++at)
        if (at != place) near.push_back(at);
    nlohmann::json list = nlohmann::json::array();
    // Odd positions go out first, then the even ones: ranks 14 to 19 are sent as 15, 17, 19, 14,
    // 16, 18.
    for (int pass = 1; pass >= 0; --pass)
        for (std::size_t i = 0; i < near.size(); ++i) {
            if (int(i % 2) != pass) continue;
            auto row = entry(ladder[near[i]].get<long long>(), near[i] + 1);
            // `near` runs from the best rank down, so position 0 is the best ranked of those
            // offered, wherever it lands in the list.
            if (i == 0) row["informationName"] = TITLE;
            list.push_back(std::move(row));
        }
    // Saved even though this is only a question, because `record` may have made the ladder or
    // begun a new day.
    context_.accounts.setGame(call.account, game);
    return {{"rankList", list}, {"rankCounts", leftOf(arena)}, {"rankNum", place + 1}};
}

nlohmann::json ArenaCommands::challenge(nlohmann::json& game, long long roleId, long long nowMs) const {
    auto& arena = record(game, nowMs);
    const auto& ladder = arena["ladder"];
    if (roleId == roleIdOf(game) || std::find(ladder.begin(), ladder.end(), roleId) == ladder.end())
        throw Refused{refusal::NOT_AN_OPPONENT};
    auto opponent = gameOf(roleId);
    if (roleIdOf(opponent) == 0) throw Refused{refusal::NOT_AN_OPPONENT};
    if (leftOf(arena) <= 0) throw Refused{refusal::NO_ARENA_CHALLENGES};
    // Counted only after the checks above have passed, so a refused challenge costs nothing.
    arena["used"] = whole(arena, "used") + 1;
    return opponent;
}

// A smaller index is a better rank, so the swap happens only when the beaten opponent stood above
// the hero. On [A, B, C, own] a win over A gives [own, B, C, A], while a win over someone lower
// changes nothing.
void ArenaCommands::settle(nlohmann::json& game, long long roleId, bool won) {
    if (!won || !game.contains("arena")) return;
    auto& ladder = game["arena"]["ladder"];
    auto own = std::find(ladder.begin(), ladder.end(), roleIdOf(game));
    auto other = std::find(ladder.begin(), ladder.end(), roleId);
    if (own != ladder.end() && other != ladder.end() && other < own) std::iter_swap(own, other);
}

nlohmann::json ArenaCommands::top(const Call& call) {
    auto game = context_.accounts.game(call.account);
    const auto& ladder = record(game, call.nowMs)["ladder"];
    nlohmann::json list = nlohmann::json::array();
    for (long long at = 0; at < TOP && at < (long long)ladder.size(); ++at)
        list.push_back(entry(ladder[at].get<long long>(), at + 1));
    context_.accounts.setGame(call.account, game);
    return {{"rankList", list}};
}

nlohmann::json ArenaCommands::buyCount(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& arena = record(game, call.nowMs);
    // Buying is open only at zero left: with 5 used and none bought, the purchase makes 5 + 1 - 5
    // = 1.
    if (leftOf(arena) > 0) throw Refused{refusal::CHALLENGES_LEFT};
    Inventory inventory(game, context_.tables);
    if (whole(inventory.role(), "gold") < CHALLENGE_PRICE) throw Refused{refusal::NO_YUANBAO};
    // Taken after both refusals, so neither of them costs gold. The new balance is what the client
    // is told.
    long long gold = inventory.addBalance("gold", -CHALLENGE_PRICE);
    arena["bought"] = whole(arena, "bought") + 1;
    context_.accounts.setGame(call.account, game);
    return {{"gold", gold}};
}

// The level board holds every hero by level, the highest first, the hero's own place counted among all of them;
// the guild board is the made-up guilds for everyone, best first, and a hero's own guild has no place on it yet.
nlohmann::json ArenaCommands::rank(const Call& call) {
    long long type = call.whole("rankType");
    auto game = context_.accounts.game(call.account);
    long long own = roleIdOf(game);
    if (own == 0) throw Refused{refusal::NO_ROLE};
    if (type == 2) {
        nlohmann::json list = nlohmann::json::array();
        long long i = 0;
        // Scores are made from the place in the list, 5300 apart: 98000, 92700, 87400 and so on.
        for (const auto& guild : context_.guilds.all())
            list.push_back({{"name", guild["name"]}, {"level", guild["level"]}, {"score", 98000 - i++ * 5300}});
        return {{"rankType", type}, {"rankList", list}, {"rank", 0}, {"score", 0}};
    }
    if (type != 1) throw Refused{refusal::BAD_ARGUMENTS};
    auto all = heroes();
    // Added here and not in `heroes`, so the combat power board, which sorts by a value this entry
    // lacks, does not get it.
    all.push_back({{"roleId", WANDERER_ID}, {"name", WANDERER_NAME}, {"job", WANDERER_JOB}, {"level", WANDERER_LEVEL}});
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a["level"] > b["level"]; });
    nlohmann::json list = nlohmann::json::array();
    long long place = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Looked for before the cut to the board's length, so a hero in place 45 is told 45 though
        // only 30 rows are sent.
        if (all[i]["roleId"] == own) place = long(i) + 1;
        if (int(i) < BOARD)
            list.push_back({{"name", all[i]["name"]},
                            {"job", all[i]["job"]},
                            {"level", all[i]["level"]},
                            {"roleId", all[i]["roleId"]}});
    }
    return {{"rankType", type}, {"rankList", list}, {"rank", place}};
}

// Ranks by the power worked out from job, level and worn equipment, the highest first, with the
// hero's place counted past the end of the board as in `rank`.
nlohmann::json ArenaCommands::enterpriseRank(const Call& call) {
    long long own = roleIdOf(context_.accounts.game(call.account));
    if (own == 0) throw Refused{refusal::NO_ROLE};
    auto all = heroes();
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a["enterprise"] > b["enterprise"]; });
    nlohmann::json list = nlohmann::json::array();
    long long place = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]["roleId"] == own) place = long(i) + 1;
        if (int(i) < BOARD)
            list.push_back(
                {{"roleName", all[i]["name"]}, {"level", all[i]["level"]}, {"enterprise", all[i]["enterprise"]}});
    }
    return {{"enterpriseRank", list}, {"rank", place}};
}
