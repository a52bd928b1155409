/*
 * Runs the ghoul palace as a small state machine inside the account's game state. An event spends
 * a move, takes the next kind from a drawn order and stores what was met; a reward or a fight then
 * takes that event away, so it counts once. Each of these steps goes through record first, which
 * drops the order and the event of a past reset. The event and reward commands store the changed
 * state themselves, while movesUsed and startFight leave storing to their caller.
 */
#include "GhoulCommands.h"

#include <algorithm>
#include <iterator>

#include "Call.h"
#include "DailyTasks.h"
#include "Experience.h"
#include "Tables.h"

namespace {
// The moves come back at the game day's 00:00, 12:00 and 18:00.
constexpr long long RESET_HOURS[] = {0, 12, 18};
// The palace's ghouls are a little weaker than a dungeon's monsters of the hero's level.
constexpr double GHOUL_RATIO = 0.8;
// Any monster but a boss may lead a group; only the plain ones follow it.
constexpr int PLAIN = 1, ELITE = 2;
constexpr int MOST_FOLLOWERS = 2;
constexpr int MOST_ITEMS = 3;
constexpr int MOST_SKILL_POINTS = 3;
constexpr long long HIGHEST_QUALITY = 3;
// An experience event is half of what the hero's level needs, so that every second one raises it.
constexpr long long EXPERIENCE_SHARE = 2;
constexpr long long TOP_LEVEL_EXPERIENCE = 100;

// The resets counted from the epoch: each day has three.
long long resetOf(long long nowMs) {
    // RESET_HOURS must rise, since the last hour reached wins. On local day 100, 13:00 gives 100 *
    // 3 + 1 = 301, 18:00 gives 302 and the next midnight 303, so the number grows by one at every
    // reset.
    long long local = nowMs + gameTime::ZONE_MS;
    long long hour = (local % gameTime::MS_A_DAY) / gameTime::MS_AN_HOUR;
    long long within = 0;
    for (std::size_t i = 0; i < std::size(RESET_HOURS); ++i)
        if (hour >= RESET_HOURS[i]) within = long(i);
    return local / gameTime::MS_A_DAY * long(std::size(RESET_HOURS)) + within;
}

// Draws from 0 to n - 1, both included; n must be at least 1.
int below(std::mt19937& random, int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
}  // namespace

void GhoulCommands::enlist(CommandTable& table) {
    table["ZOMBIE_EVENT"] = [this](const Call& call) { return event(call); };
    table["ZOMBIE_REWARD"] = [this](const Call& call) { return reward(call); };
}

nlohmann::json& GhoulCommands::record(nlohmann::json& game, long long nowMs) {
    long long reset = resetOf(nowMs);
    auto& ghoul = game["ghoul"];
    if (!ghoul.is_object()) {
        ghoul = {{"reset", reset}};
    } else if (ghoul.value("reset", -1LL) != reset) {
        // Replacing the whole object also drops the drawn order and any event not yet fought or
        // collected.
        ghoul = {{"reset", reset}};
        game["roleData"]["zombieCount"] = 0;
    }
    if (!ghoul["order"].is_array()) ghoul["order"] = nlohmann::json::array();
    return ghoul;
}

long long GhoulCommands::movesUsed(nlohmann::json& game, long long nowMs) {
    record(game, nowMs);
    // Clamped so that a stored count of 9 reads as 5 and a negative one as 0.
    return std::clamp(whole(game["roleData"], "zombieCount"), 0LL, MOVES);
}

nlohmann::json GhoulCommands::event(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long used = movesUsed(game, call.nowMs);
    if (used >= MOVES) throw Refused{refusal::NO_GHOUL_MOVES};
    auto& ghoul = record(game, call.nowMs);
    int kind = nextKind(ghoul);
    // An event met before and never fought or collected is gone with the move.
    ghoul["met"] = {{"type", kind}};
    // The group is drawn now and kept, so the fight is against the very monsters met here.
    if (kind == MONSTER) ghoul["met"]["monsters"] = monsterGroup();
    inventory.role()["zombieCount"] = used + 1;
    dailyTasks::count(game, dailyTasks::GHOUL_MOVES, call.nowMs);
    context_.accounts.setGame(call.account, game);
    return {{"zombieCount", used + 1}, {"type", kind}};
}

// The kinds to come are drawn when none are left: all four in some order, and one more of any kind among them.
int GhoulCommands::nextKind(nlohmann::json& ghoul) {
    auto& order = ghoul["order"];
    if (order.empty()) {
        std::vector<int> kinds = {MONSTER, ITEMS, EXPERIENCE, SKILL_POINTS};
        std::shuffle(kinds.begin(), kinds.end(), context_.random);
        // The extra is 1 plus 0 to 3, so any of the four kinds, and it may land in any of five
        // places. Kinds 3, 1, 4, 2 with an extra 2 at place 1 become 3, 2, 1, 4, 2: five events,
        // as many as MOVES.
        int extra = MONSTER + below(context_.random, SKILL_POINTS);
        kinds.insert(kinds.begin() + below(context_.random, int(kinds.size()) + 1), extra);
        order = kinds;
    }
    int kind = order.front().get<int>();
    order.erase(order.begin());
    return kind;
}

// A leader and up to two plain followers.
nlohmann::json GhoulCommands::monsterGroup() {
    std::vector<const nlohmann::json*> leaders, followers;
    for (const auto& row : context_.tables.rows("cfg_monster")) {
        long long type = whole(row, "type");
        if (type == PLAIN || type == ELITE) leaders.push_back(&row);
        // A plain monster is in both lists and the picks are independent, so a group may hold the
        // same id more than once.
        if (type == PLAIN) followers.push_back(&row);
    }
    nlohmann::json group = nlohmann::json::array();
    // pick needs at least one row. Without a leader the stored group is empty, and startFight
    // later refuses it.
    if (leaders.empty()) return group;
    group.push_back(whole(pick(leaders), "cfgMonsterId"));
    int count = followers.empty() ? 0 : below(context_.random, MOST_FOLLOWERS + 1);
    for (int i = 0; i < count; ++i) group.push_back(whole(pick(followers), "cfgMonsterId"));
    return group;
}

nlohmann::json GhoulCommands::reward(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& ghoul = record(game, call.nowMs);
    const nlohmann::json met = ghoul.value("met", nlohmann::json());
    int kind = met.is_object() ? met.value("type", 0) : 0;
    // A monster is refused here too and stays met, waiting for startFight.
    if (kind != ITEMS && kind != EXPERIENCE && kind != SKILL_POINTS) throw Refused{refusal::NO_GHOUL_REWARD};

    Reward reward;
    long long gained = 0;
    auto& role = inventory.role();
    auto& hero = inventory.hero();
    if (kind == ITEMS) {
        giveItems(inventory, reward);
    } else if (kind == EXPERIENCE) {
        const auto* row = context_.tables.row("cfg_level", "level", inventory.level());
        // Halving rounds down but never below 1: a need of 250 gives 125 and a need of 1 gives 1.
        // A missing row or a need of 0 gives 100.
        gained = row && whole(*row, "expNeed") > 0 ? std::max(1LL, whole(*row, "expNeed") / EXPERIENCE_SHARE)
                                                   : TOP_LEVEL_EXPERIENCE;
        experience::gain(context_.tables, hero, gained);
    } else {
        role["skillPoint"] = whole(role, "skillPoint") + 1 + below(context_.random, MOST_SKILL_POINTS);
    }
    // Without this the same event could be collected again.
    ghoul.erase("met");
    context_.accounts.setGame(call.account, game);
    return {{"type", kind},        {"reward", reward.json()},    {"experince", whole(hero, "experience")},
            {"rewardExp", gained}, {"level", inventory.level()}, {"skillPoint", whole(role, "skillPoint")}};
}

// A stack of some material or medicine for the hero's level, a piece of plain equipment and a card.
void GhoulCommands::giveItems(Inventory& inventory, Reward& reward) {
    long long level = inventory.level();
    // The three lists are filled and drawn from separately, so one with no fitting row costs only
    // its own part of the reward. A row without isDrop counts as one that may drop.
    std::vector<const nlohmann::json*> items, pieces, cards;
    for (const auto& row : context_.tables.rows("cfg_item")) {
        long long type = whole(row, "type");
        if (row.value("isDrop", true) && (type == itemType::MATERIAL || type == itemType::MEDICINE) &&
            whole(row, "needLevel") <= level)
            items.push_back(&row);
    }
    for (const auto& row : context_.tables.rows("cfg_equipment"))
        if (row.value("isDrop", true) && whole(row, "level") <= level && whole(row, "quality") <= HIGHEST_QUALITY)
            pieces.push_back(&row);
    for (const auto& row : context_.tables.rows("cfg_card"))
        if (row.value("isDrop", true)) cards.push_back(&row);
    if (!items.empty())
        inventory.giveItem(reward, whole(pick(items), "cfgItemId"), 1 + below(context_.random, MOST_ITEMS));
    if (!pieces.empty()) inventory.giveEquipment(reward, whole(pick(pieces), "cfgEquipmentId"), context_.random);
    if (!cards.empty()) inventory.giveCard(reward, whole(pick(cards), "cfgCardId"));
}

const nlohmann::json& GhoulCommands::pick(const std::vector<const nlohmann::json*>& rows) {
    return *rows[std::size_t(below(context_.random, int(rows.size())))];
}

Run GhoulCommands::startFight(nlohmann::json& game, long long nowMs, std::vector<long long>& monsters, double& ratio,
                              int& level) {
    // A reset that passes between the meeting and the fight clears the event here, so the fight is
    // refused.
    auto& ghoul = record(game, nowMs);
    const nlohmann::json met = ghoul.value("met", nlohmann::json());
    if (!met.is_object() || met.value("type", 0) != MONSTER) throw Refused{refusal::NO_GHOUL_MONSTER};
    for (const auto& id : met.value("monsters", nlohmann::json::array()))
        if (id.is_number_integer()) monsters.push_back(id.get<long long>());
    // Needed because front() on an empty vector is undefined. The ids were appended, so the caller
    // must hand in an empty vector for the leader to come first.
    if (monsters.empty()) throw Refused{refusal::NO_GHOUL_MONSTER};
    ghoul.erase("met");
    ratio = GHOUL_RATIO;
    level = Inventory(game, context_.tables).level();
    return Run{BATTLE_TYPE, monsters.front()};
}
