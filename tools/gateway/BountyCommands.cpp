/*
 * Runs the bounty from drawing a task to paying its reward. Each path except `settle` and
 * `collectable` goes through `record`, which starts a new day when the old one has run out and
 * fills in missing fields, so the code after it can read them directly. Fights come in through
 * `fight`, which names the monster, and `settle`, which counts the kill; both change the caller's
 * state and leave saving to it. The command handlers load and save the state themselves.
 */
#include "BountyCommands.h"

#include <algorithm>

#include "DailyTasks.h"
#include "Inventory.h"
#include "Tables.h"

namespace {
constexpr const char* TASKS = "cfg_daily_task";

// The whole numbers of a list of a row; what is not one counts as 0.
std::vector<long long> wholes(const nlohmann::json& row, const char* key) {
    // An entry that is no number keeps its place as 0, because ids and amounts are matched by
    // position; dropping it would pair later ids with the wrong amounts.
    std::vector<long long> out;
    for (const auto& value : row.value(key, nlohmann::json::array()))
        out.push_back(value.is_number() ? value.get<long long>() : 0);
    return out;
}
}  // namespace

void BountyCommands::enlist(CommandTable& table) {
    table["BOUNTY"] = [this](const Call& call) { return info(call); };
    table["BOUNTY_REWARD"] = [this](const Call& call) { return reward(call); };
    table["REFRESH_DAILY_TASK"] = [this](const Call& call) { return swap(call); };
}

nlohmann::json& BountyCommands::record(nlohmann::json& game, long long nowMs) const {
    auto& bounty = game["bounty"];
    // The object check comes first, as looking up a key in a stored text or number would throw. A
    // refresh time equal to `nowMs` already counts as passed.
    bool fresh = !bounty.is_object() || !bounty["refreshAt"].is_number_integer() ||
                 bounty["refreshAt"].get<long long>() <= nowMs;
    if (fresh) {
        // The old record goes as a whole, with its kills, its count and even a finished task not
        // yet collected. As the held task id goes too, the new day may draw the same task again.
        bounty = {{"refreshAt", nowMs + DAY_MS}, {"taskCount", 0}};
        drawTask(bounty);
    }
    // A count the stored record lacks, or holds as something else, is none done.
    for (const char* count : {"taskCount", "taskAmount", "taskId", "taskMonsterId"})
        if (!bounty[count].is_number_integer()) bounty[count] = 0;
    if (!bounty["finish"].is_boolean()) bounty["finish"] = false;
    return bounty;
}

bool BountyCommands::collectable(const nlohmann::json& game, long long nowMs) {
    // Works on a constant state and therefore can't start a new day; it compares the refresh time
    // itself instead of calling `record`.
    auto bounty = game.find("bounty");
    if (bounty == game.end() || !bounty->is_object()) return false;
    return bounty->value("refreshAt", 0LL) > nowMs && bounty->value("finish", false) &&
           bounty->value("taskCount", 0LL) < BOUNTIES_A_DAY;
}

// A task is drawn with one of its monsters, whose count of kills it needs.
void BountyCommands::drawTask(nlohmann::json& bounty) const {
    const auto& tasks = context_.tables.rows(TASKS);
    // With no tasks in the table the record is left without one; `record` then fills in zeros, and
    // `fight` refuses monster 0.
    if (tasks.empty()) return;
    long long held = bounty.value("taskId", 0LL);
    std::vector<const nlohmann::json*> others;
    for (const auto& task : tasks)
        if (whole(task, "cfgDailyTaskId") != held) others.push_back(&task);
    // With a single row in the table there is no other task, so the held one is drawn again.
    if (others.empty()) others.push_back(&tasks.front());
    const auto& task = *others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(context_.random)];
    auto monsters = wholes(task, "monsters");
    auto amounts = wholes(task, "monsterAmounts");
    // One index picks both the monster and its number of kills. For two monsters and the amounts
    // {5}, index 0 needs 5 kills, while index 1 has no amount and needs 1.
    std::size_t pick =
        monsters.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, monsters.size() - 1)(context_.random);
    bounty["taskId"] = whole(task, "cfgDailyTaskId");
    bounty["taskMonsterId"] = pick < monsters.size() ? monsters[pick] : 0;
    // At least one kill is needed, since a task becomes done only when `settle` brings the amount
    // down to 0.
    bounty["taskAmount"] = std::max(1LL, pick < amounts.size() ? amounts[pick] : 1);
    bounty["finish"] = false;
}

const nlohmann::json* BountyCommands::taskOf(const nlohmann::json& bounty) const {
    return context_.tables.row(TASKS, "cfgDailyTaskId", bounty.value("taskId", 0LL));
}

nlohmann::json BountyCommands::reply(const nlohmann::json& bounty, const nlohmann::json* task) {
    nlohmann::json rewards = nlohmann::json::array();
    // Zeros in the list are empty places and are not shown; a task whose row is not found shows no
    // rewards.
    if (task)
        for (long long id : wholes(*task, "rewardItems"))
            if (id != 0) rewards.push_back(id);
    bool finish = bounty["finish"];
    return {{"taskId", bounty["taskId"]},
            {"type", finish ? DONE : UNDER_WAY},
            {"taskMonsterId", bounty["taskMonsterId"]},
            {"taskAmount", bounty["taskAmount"]},
            {"taskCount", bounty["taskCount"]},
            {"taskReward", rewards},
            {"finish", finish},
            {"lastRefreshTime", bounty["refreshAt"]}};
}

nlohmann::json BountyCommands::info(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    const auto& bounty = record(game, call.nowMs);
    context_.accounts.setGame(call.account, game);
    return reply(bounty, taskOf(bounty));
}

long long BountyCommands::fight(nlohmann::json& game, long long nowMs) const {
    auto& bounty = record(game, nowMs);
    // The day's limit is checked first because a new task is drawn even after the fifth reward;
    // that task exists in the record but can't be fought.
    if (bounty["taskCount"].get<long long>() >= BOUNTIES_A_DAY) throw Refused{refusal::NO_BOUNTIES_TODAY};
    if (bounty["finish"].get<bool>()) throw Refused{refusal::BOUNTY_DONE};
    long long monster = bounty["taskMonsterId"];
    if (monster == 0) throw Refused{refusal::BAD_ARGUMENTS};
    return monster;
}

void BountyCommands::settle(nlohmann::json& game, bool won) {
    // There is no clock here, so the kill goes to whatever record the state holds, even one past
    // its refresh, which the next `record` call replaces. A lost fight changes nothing.
    auto& bounty = game["bounty"];
    if (!won || !bounty.is_object()) return;
    // An amount of 2 goes to 1 and then to 0, which marks the task done; further wins leave it at
    // 0.
    long long left = std::max(0LL, bounty.value("taskAmount", 0LL) - 1);
    bounty["taskAmount"] = left;
    if (left == 0) bounty["finish"] = true;
}

// The task's reward ids are items (fragments among them), equipment or cards, as the tables hold them.
nlohmann::json BountyCommands::reward(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    // A refresh that has passed replaces the record here, so a reward collected too late is
    // refused as not done.
    auto& bounty = record(game, call.nowMs);
    if (bounty["taskCount"].get<long long>() >= BOUNTIES_A_DAY) throw Refused{refusal::NO_BOUNTIES_TODAY};
    if (!bounty["finish"].get<bool>()) throw Refused{refusal::BOUNTY_NOT_DONE};
    const auto* task = taskOf(bounty);
    if (!task) throw Refused{refusal::BAD_ARGUMENTS};

    Reward granted;
    auto ids = wholes(*task, "rewardItems");
    auto amounts = wholes(*task, "rewardItemAmounts");
    // The tables are tried in order and the first that knows the id decides its kind; an id in
    // none of them gives nothing. A missing or zero amount counts as 1. Equipment and cards are
    // given one by one, items in one go.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        long long amount = std::max(1LL, i < amounts.size() ? amounts[i] : 1);
        if (context_.tables.row("cfg_item", "cfgItemId", ids[i])) {
            inventory.giveItem(granted, ids[i], amount);
        } else if (context_.tables.row("cfg_equipment", "cfgEquipmentId", ids[i])) {
            for (long long n = 0; n < amount; ++n) inventory.giveEquipment(granted, ids[i], context_.random);
        } else if (context_.tables.row("cfg_card", "cfgCardId", ids[i])) {
            for (long long n = 0; n < amount; ++n) inventory.giveCard(granted, ids[i]);
        }
    }
    long long silver = inventory.addBalance("silver", whole(*task, "rewardSilver"));
    bounty["taskCount"] = bounty["taskCount"].get<long long>() + 1;
    dailyTasks::count(game, dailyTasks::BOUNTY_TASKS, call.nowMs);
    // The rewards were read from the old task above, so drawing comes after them. It also clears
    // `finish`, without which the same reward could be collected again.
    drawTask(bounty);
    context_.accounts.setGame(call.account, game);
    return {{"silver", silver}, {"reward", granted.json()}};
}

nlohmann::json BountyCommands::swap(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& bounty = record(game, call.nowMs);
    if (bounty["taskCount"].get<long long>() >= BOUNTIES_A_DAY) throw Refused{refusal::NO_BOUNTIES_TODAY};
    // A finished task can't be swapped away, so its reward is not lost. Kills already made on an
    // unfinished one are, as the draw sets a new amount.
    if (bounty["finish"].get<bool>()) throw Refused{refusal::BOUNTY_DONE};
    if (whole(inventory.role(), "gold") < SWAP_PRICE) throw Refused{refusal::NO_YUANBAO};
    long long gold = inventory.addBalance("gold", -SWAP_PRICE);
    drawTask(bounty);
    context_.accounts.setGame(call.account, game);
    return {{"gold", gold}};
}
