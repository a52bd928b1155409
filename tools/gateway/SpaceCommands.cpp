/*
 * Runs the treasure searches, the draws they can earn and the hourly vault those draws are spent
 * on, all kept in the game state's space object. list stores the ids of the guards it offers,
 * search accepts only those ids and counts the attempt, and settle may credit a draw after a win.
 * vault shows ten prizes and draw picks one of them, both through vaultOf, so they agree within
 * the hour. The command handlers store the state with setGame; search and settle only change the
 * state they are given, so their caller must store it.
 */
#include "SpaceCommands.h"

#include <algorithm>
#include <numeric>

#include "Inventory.h"
#include "Tables.h"

namespace {
constexpr int VAULTS = 2;
// The chance that a won search finds a draw, by the guard's list.
constexpr double HIGHER_FIND = 0.8;
constexpr double NORMAL_FIND = 0.4;
// The hour's vault is shuffled by dice of its own, the same for the whole hour.
constexpr std::uint64_t VAULT_SALT = 0x5eed5;

// Reads a missing or non-integer member as 0, so a new or incomplete record needs no special case.
long long count(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<long long>() : 0;
}

const char* listOf(int type) { return type == SpaceCommands::HIGHER_CHANCE ? "higher" : "normal"; }

nlohmann::json row(const nlohmann::json& other) {
    // roleData, its roleId and name, and hero must exist, since operator[] on a const object does
    // not handle a missing key; the other members fall back to defaults.
    return {{"roleId", other["roleData"]["roleId"]},
            {"roleName", other["roleData"]["name"]},
            {"level", other["hero"].value("level", 1)},
            {"job", other["hero"].value("job", 0)},
            {"sex", other["roleData"].value("sex", 0)}};
}

// A role id as the client sends it for these searches: a text of digits only.
long long roleIdOf(const nlohmann::json& idx) {
    if (!idx.is_string()) throw Refused{refusal::BAD_ARGUMENTS};
    const auto& digits = idx.get_ref<const std::string&>();
    // Eighteen digits stay below the limit of long long, so stoll cannot overflow.
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw Refused{refusal::BAD_ARGUMENTS};
    return std::stoll(digits);
}
}  // namespace

void SpaceCommands::enlist(CommandTable& table) {
    table["SPACE_MINES_LIST"] = [this](const Call& call) { return list(call); };
    table["SPACE_BUY_COUNT"] = [this](const Call& call) { return buyCount(call); };
    table["SPACE_RANDOM_ITEM"] = [this](const Call& call) { return vault(call); };
    table["SPACE_RANDOM_ITEM_GIVE"] = [this](const Call& call) { return draw(call); };
}

nlohmann::json& SpaceCommands::record(nlohmann::json& game, long long nowMs) {
    long long today = gameTime::day(nowMs);
    auto& space = game["space"];
    if (!space.is_object()) space = {{"draws", 1}};
    // A new record has no day, which reads as 0, so it gets its counts here too. The draws are
    // left alone and carry over from day to day.
    if (count(space, "day") != today) {
        space["day"] = today;
        space["used"] = 0;
        space["bought"] = 0;
    }
    // A count the stored record lacks, or holds as something else, is none.
    for (const char* key : {"used", "bought", "draws"})
        if (!space[key].is_number_integer()) space[key] = 0;
    return space;
}

// Sixteen guards drawn from the made-up players; the four strongest guard the better finds.
nlohmann::json SpaceCommands::list(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& space = record(game, call.nowMs);
    std::vector<const nlohmann::json*> guards;
    for (const auto& other : context_.others.all()) guards.push_back(&other);
    // Shuffling before the cut makes the guards a random sample; the sort afterwards only decides
    // who lands in which list.
    std::shuffle(guards.begin(), guards.end(), context_.random);
    guards.resize(std::min<std::size_t>(guards.size(), HIGHER_ROWS + NORMAL_ROWS));
    std::stable_sort(guards.begin(), guards.end(), [](const auto* a, const auto* b) {
        return (*a)["hero"].value("level", 0) > (*b)["hero"].value("level", 0);
    });
    nlohmann::json higher = nlohmann::json::array(), normal = nlohmann::json::array();
    nlohmann::json higherIds = nlohmann::json::array(), normalIds = nlohmann::json::array();
    for (std::size_t i = 0; i < guards.size(); ++i) {
        // With fewer than sixteen guards the higher list fills first: six give four higher and two
        // normal.
        bool better = i < HIGHER_ROWS;
        (better ? higher : normal).push_back(row(*guards[i]));
        (better ? higherIds : normalIds).push_back((*guards[i])["roleData"]["roleId"]);
    }
    // Replaces the ids of the previous list, so a guard offered earlier is accepted only if drawn
    // again.
    space["higher"] = higherIds;
    space["normal"] = normalIds;
    context_.accounts.setGame(call.account, game);
    return {{"enterpriseRank", higher},
            {"spaceMines", normal},
            {"spaceCounts", space["draws"]},
            {"spCounts", space["used"]}};
}

nlohmann::json SpaceCommands::search(nlohmann::json& game, int type, const nlohmann::json& idx, long long nowMs) const {
    long long roleId = roleIdOf(idx);
    auto& space = record(game, nowMs);
    // value returns an array of its own, which the const reference keeps alive.
    const auto& listed = space.value(listOf(type), nlohmann::json::array());
    if (std::find(listed.begin(), listed.end(), roleId) == listed.end()) throw Refused{refusal::NOT_ON_THE_LIST};
    const auto* guard = context_.others.game(roleId);
    if (!guard) throw Refused{refusal::NOT_ON_THE_LIST};
    long long used = space["used"];
    // With two searches bought the limit is 5 + 2, so the seventh search passes and the eighth, at
    // used 7, is refused.
    if (used >= FREE_SEARCHES + count(space, "bought")) throw Refused{refusal::NO_SEARCHES_LEFT};
    // Counted before the guard is handed back to be fought, so a lost search is used up as well.
    space["used"] = used + 1;
    return *guard;
}

void SpaceCommands::settle(nlohmann::json& game, int type, bool won, std::mt19937& dice) {
    if (!won || !game["space"].is_object()) return;
    double chance = type == HIGHER_CHANCE ? HIGHER_FIND : NORMAL_FIND;
    // The roll lies from 0 up to but not including 1, so a chance of 0.8 finds a draw in four wins
    // out of five.
    if (std::uniform_real_distribution<double>(0, 1)(dice) < chance)
        game["space"]["draws"] = count(game["space"], "draws") + 1;
}

nlohmann::json SpaceCommands::buyCount(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& space = record(game, call.nowMs);
    if (count(space, "used") < FREE_SEARCHES) throw Refused{refusal::FREE_SEARCHES_LEFT};
    if (whole(inventory.role(), "gold") < SEARCH_PRICE) throw Refused{refusal::NO_YUANBAO};
    long long gold = inventory.addBalance("gold", -SEARCH_PRICE);
    // Raises the limit for today only, since record clears it on a new day.
    space["bought"] = count(space, "bought") + 1;
    context_.accounts.setGame(call.account, game);
    return {{"gold", gold}};
}

const nlohmann::json& SpaceCommands::vaultOf(nlohmann::json& space, long long roleId, long long nowMs) const {
    long long hour = nowMs / MS_AN_HOUR;
    // The object test must come first, because indexing a stored value of another kind by key can
    // throw.
    auto& vault = space["vault"];
    if (vault.is_object() && count(vault, "hour") == hour && vault["grids"].is_array() &&
        vault["grids"].size() == GRIDS)
        return vault;
    // Even hours take type 1 and odd hours type 2.
    long long type = 1 + hour % VAULTS;
    std::vector<long long> prizes;
    for (const auto& prize : context_.tables.rows("cfg_random"))
        if (whole(prize, "type") == type) prizes.push_back(whole(prize, "index"));
    if (prizes.size() < GRIDS) throw Refused{refusal::BAD_ARGUMENTS};
    // Seeding from the hour and the role, not from the shared dice, gives the same order again
    // should the stored vault be lost within the hour.
    std::seed_seq seq{std::uint32_t(hour), std::uint32_t(roleId), std::uint32_t(VAULT_SALT)};
    std::mt19937 dice(seq);
    std::shuffle(prizes.begin(), prizes.end(), dice);
    prizes.resize(GRIDS);
    vault = {{"hour", hour}, {"grids", prizes}};
    return vault;
}

nlohmann::json SpaceCommands::vault(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& space = record(game, call.nowMs);
    const auto& grids = vaultOf(space, whole(inventory.role(), "roleId"), call.nowMs)["grids"];
    // At 5400000 ms the hour is 1, so the refresh is at 2 × 3600000 = 7200000.
    nlohmann::json reply = {{"counts", space["draws"]}, {"spRefashTime", (call.nowMs / MS_AN_HOUR + 1) * MS_AN_HOUR}};
    for (std::size_t k = 0; k < grids.size(); ++k) reply["grid" + std::to_string(k + 1)] = grids[k];
    context_.accounts.setGame(call.account, game);
    return reply;
}

// One of the ten, each as likely as its chance in the table says.
nlohmann::json SpaceCommands::draw(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& space = record(game, call.nowMs);
    long long draws = count(space, "draws");
    if (draws <= 0) throw Refused{refusal::NO_DRAWS};
    // If the hour has turned since the player last looked, this chooses the new vault and draws
    // from it.
    const auto& grids = vaultOf(space, whole(inventory.role(), "roleId"), call.nowMs)["grids"];
    std::vector<const nlohmann::json*> prizes;
    std::vector<double> chances;
    for (const auto& index : grids) {
        const auto* prize = context_.tables.row("cfg_random", "index", index.get<long long>());
        if (!prize) continue;
        // Both lists grow together, so an index drawn from the chances fits the prizes even when a
        // row was skipped.
        prizes.push_back(prize);
        // discrete_distribution needs weights that are not negative and not all 0, hence the floor
        // here and the sum check below. They need not add up to 1: weights 1 and 3 mean 25% and
        // 75%.
        chances.push_back(std::max(number(*prize, "itemRatios"), 0.0));
    }
    if (prizes.empty() || std::accumulate(chances.begin(), chances.end(), 0.0) <= 0)
        throw Refused{refusal::BAD_ARGUMENTS};
    const auto& prize =
        *prizes[std::discrete_distribution<std::size_t>(chances.begin(), chances.end())(context_.random)];
    nlohmann::json reward;
    grant(game, prize, reward);
    // A refusal in grant leaves before setGame, so the draw is not spent. The grids stay as they
    // are, and the same prize can come again within the hour.
    game["space"]["draws"] = draws - 1;
    context_.accounts.setGame(call.account, game);
    return {{"index", prize["index"]}, {"counts", draws - 1}, {"reward", reward}};
}

void SpaceCommands::grant(nlohmann::json& game, const nlohmann::json& prize, nlohmann::json& out) const {
    Inventory inventory(game, context_.tables);
    Reward reward;
    long long id = whole(prize, "rewardItems"), amount = std::max(1LL, whole(prize, "rewardItemAmounts"));
    // The id alone decides the kind; one found in several tables counts as an item first, then as
    // equipment, then as a card.
    if (context_.tables.row("cfg_item", "cfgItemId", id)) {
        inventory.giveItem(reward, id, amount);
    } else if (context_.tables.row("cfg_equipment", "cfgEquipmentId", id)) {
        for (long long n = 0; n < amount; ++n) inventory.giveEquipment(reward, id, context_.random);
    } else if (context_.tables.row("cfg_card", "cfgCardId", id)) {
        for (long long n = 0; n < amount; ++n) inventory.giveCard(reward, id);
    } else {
        throw Refused{refusal::BAD_ARGUMENTS};
    }
    out = reward.json();
}
