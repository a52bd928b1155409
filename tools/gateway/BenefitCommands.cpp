/*
 * Hands out the rewards of the daily sign-in, the level packages and the daily tasks. Each collect
 * works on a local copy of the account's state: it checks that the reward is due, marks it taken,
 * lets give add the items and balances, and stores everything with one setGame, so a refusal on
 * the way keeps neither the mark nor the reward. The sign-in record and the packages taken share
 * the "benefits" object, while the tasks' counts come from dailyTasks. The listing commands and
 * collectable use the same state checks as the collects, so what is shown as ready is judged by
 * the same rules.
 */
#include "BenefitCommands.h"

#include <algorithm>
#include <string>

#include "DailyTasks.h"
#include "Inventory.h"
#include "Tables.h"

namespace {

// Today's sign-in record, its earlier day's sign-in moved into the days before.
nlohmann::json& signRecord(nlohmann::json& game, long long nowMs) {
    // The change of day is worked out whenever the record is read. With three earlier sign-ins and
    // one made on day 10, reading it on day 11 gives registerMore 4 and register 0. A day without
    // a sign-in adds nothing and takes nothing away. Callers that only read need not store the
    // result, as the next read derives the same from the old record.
    auto& benefits = game["benefits"];
    if (!benefits.is_object()) benefits = nlohmann::json::object();
    long long today = gameTime::day(nowMs);
    long long before = std::clamp(whole(benefits, "registerMore"), 0LL, BenefitCommands::DAYS);
    long long taken = whole(benefits, "register") == 1 ? 1 : 0;
    // A record without a day is taken as today's, so its sign-in mark stays.
    if (benefits.contains("day") && whole(benefits, "day") != today) {
        before = std::min(before + taken, BenefitCommands::DAYS);
        taken = 0;
    }
    benefits["registerMore"] = before;
    benefits["register"] = taken;
    benefits["day"] = today;
    return benefits;
}

// Expects a record that has been through signRecord, which makes sure both keys exist. Once DAYS
// earlier sign-ins are counted, there is nothing more to sign for.
bool canSign(const nlohmann::json& record) {
    return record["register"] == 0 && record["registerMore"].get<long long>() < BenefitCommands::DAYS;
}

// Returns a reference into game, creating the list when needed, so that a push_back on it marks a
// package as taken.
nlohmann::json& packagesTaken(nlohmann::json& game) {
    auto& taken = game["benefits"]["levelBags"];
    if (!taken.is_array()) taken = nlohmann::json::array();
    return taken;
}

long long packageState(nlohmann::json& game, const Tables& tables, long long bag) {
    const nlohmann::json* row = tables.row("cfg_level_package", "index", bag);
    // A package without a row counts as collected, so it is never offered.
    if (!row) return BenefitCommands::COLLECTED;
    const auto& taken = packagesTaken(game);
    if (std::find(taken.begin(), taken.end(), bag) != taken.end()) return BenefitCommands::COLLECTED;
    Inventory inventory(game, tables);
    return inventory.level() >= whole(*row, "needLevel") ? BenefitCommands::CAN_COLLECT : BenefitCommands::LEVEL_SHORT;
}

// The number is either a count of progress or the mark TAKEN, so it must be compared with TAKEN
// before it is used as a count.
long long taskState(nlohmann::json& game, const nlohmann::json& task, long long nowMs) {
    return dailyTasks::done(game, whole(task, "taskId"), nowMs);
}

bool taskDone(nlohmann::json& game, const nlohmann::json& task, long long nowMs) {
    long long count = taskState(game, task, nowMs);
    return count != dailyTasks::TAKEN && count >= whole(task, "number");
}

// Puts a row's rewards into the bag and onto the balances: its items by rewardItems and rewardItemAmounts (an id of
// 0 is none), its silver and gold. The collect's answer carries the balances after it.
nlohmann::json give(nlohmann::json& game, const Tables& tables, const nlohmann::json& row) {
    Inventory inventory(game, tables);
    const auto& items = row.value("rewardItems", nlohmann::json::array());
    const auto& amounts = row.value("rewardItemAmounts", nlohmann::json::array());
    // Each kind goes in as soon as it is found room for, so that the next kind finds the bag as it now is; a kind
    // without room refuses the collect, and the caller keeps nothing of it.
    Reward reward;
    for (std::size_t i = 0; items.is_array() && i < items.size(); ++i) {
        long long id = items[i].is_number() ? items[i].get<long long>() : 0;
        // An item without a matching amount gets 0 and is skipped: items 501, 0, 502 with amounts
        // 2, 1 give two of 501 and nothing else.
        long long amount =
            amounts.is_array() && i < amounts.size() && amounts[i].is_number() ? amounts[i].get<long long>() : 0;
        if (id == 0 || amount <= 0) continue;
        if (!inventory.roomForItem(id)) throw Refused{refusal::BAG_FULL};
        inventory.giveItem(reward, id, amount);
    }
    long long silver = inventory.addBalance("silver", whole(row, "rewardSilver"));
    long long gold = inventory.addBalance("gold", whole(row, "rewardGold"));
    return {{"gold", gold}, {"silver", silver}, {"reward", reward.json()}};
}

}  // namespace

void BenefitCommands::enlist(CommandTable& table) {
    table["ROLERRGISTER"] = [this](const Call& call) { return signIn(call); };
    table["RRGISTER"] = [this](const Call& call) { return sign(call); };
    table["LEVEL_BAG_HAS"] = [this](const Call& call) { return packages(call); };
    table["LEVEL_BAG_GET"] = [this](const Call& call) { return takePackage(call); };
    table["DAYS_TASK"] = [this](const Call& call) { return tasks(call); };
    table["DALIY_REWARD"] = [this](const Call& call) { return takeTask(call); };
}

bool BenefitCommands::collectable(nlohmann::json& game, const Tables& tables, long long nowMs) {
    // An account without a role or a hero has nothing to collect, and the checks below need both.
    if (!game.contains("roleData") || !game.contains("hero")) return false;
    // May rewrite the sign-in record in game, which is why game is not const here.
    if (canSign(signRecord(game, nowMs))) return true;
    for (long long bag = 1; bag <= PACKAGES; ++bag)
        if (packageState(game, tables, bag) == CAN_COLLECT) return true;
    for (const auto& task : tables.rows("cfg_task"))
        if (taskDone(game, task, nowMs)) return true;
    return false;
}

nlohmann::json BenefitCommands::signIn(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory heroOnly(game, context_.tables);
    const auto& record = signRecord(game, call.nowMs);
    return {{"register", record["register"]}, {"registerMore", record["registerMore"]}};
}

nlohmann::json BenefitCommands::sign(const Call& call) {
    auto game = context_.accounts.game(call.account);
    auto& record = signRecord(game, call.nowMs);
    if (record["register"] == 1) throw Refused{refusal::SIGNED_TODAY};
    if (!canSign(record)) throw Refused{refusal::SIGN_IN_DONE};
    // Rows are numbered by sign-ins made, not by calendar days: after four earlier ones, the fifth
    // row is paid, however many days were missed between.
    long long day = record["registerMore"].get<long long>() + 1;
    const nlohmann::json* row = context_.tables.row("cfg_report", "recordId", day);
    if (!row) throw Refused{refusal::SIGN_IN_DONE};
    // Set before the reward is given, yet a full bag does not use up the day: give then throws and
    // this copy is never stored.
    record["register"] = 1;
    auto reply = give(game, context_.tables, *row);
    context_.accounts.setGame(call.account, game);
    return reply;
}

nlohmann::json BenefitCommands::packages(const Call& call) {
    auto game = context_.accounts.game(call.account);
    nlohmann::json reply = nlohmann::json::object();
    for (long long bag = 1; bag <= PACKAGES; ++bag)
        reply["levelBag" + std::to_string(bag)] = packageState(game, context_.tables, bag);
    return reply;
}

nlohmann::json BenefitCommands::takePackage(const Call& call) {
    long long bag = call.whole("bagId");
    auto game = context_.accounts.game(call.account);
    const nlohmann::json* row = context_.tables.row("cfg_level_package", "index", bag);
    // The range is tested as well as the row, so a row numbered beyond PACKAGES, which packages()
    // does not list, cannot be taken either.
    if (bag < 1 || bag > PACKAGES || !row) throw Refused{refusal::NO_SUCH_PACKAGE};
    long long state = packageState(game, context_.tables, bag);
    if (state == COLLECTED) throw Refused{refusal::PACKAGE_TAKEN};
    if (state == LEVEL_SHORT) throw Refused{refusal::PACKAGE_LEVEL};
    // This mark is what makes packageState answer COLLECTED from now on.
    packagesTaken(game).push_back(bag);
    auto reply = give(game, context_.tables, *row);
    context_.accounts.setGame(call.account, game);
    return reply;
}

nlohmann::json BenefitCommands::tasks(const Call& call) {
    auto game = context_.accounts.game(call.account);
    nlohmann::json reply = nlohmann::json::object();
    // A reward already taken shows as the TAKEN mark in place of its count.
    for (const auto& task : context_.tables.rows("cfg_task"))
        reply["counts_" + std::to_string(whole(task, "taskId"))] = taskState(game, task, call.nowMs);
    return reply;
}

nlohmann::json BenefitCommands::takeTask(const Call& call) {
    long long id = call.whole("taskId");
    auto game = context_.accounts.game(call.account);
    const nlohmann::json* task = context_.tables.row("cfg_task", "taskId", id);
    if (!task) throw Refused{refusal::NO_SUCH_TASK};
    // Tested first because taskDone is also false for a task already taken, which would then be
    // refused as not done.
    if (taskState(game, *task, call.nowMs) == dailyTasks::TAKEN) throw Refused{refusal::TASK_TAKEN};
    if (!taskDone(game, *task, call.nowMs)) throw Refused{refusal::TASK_NOT_DONE};
    auto reply = give(game, context_.tables, *task);
    // The mark and the reward are stored by the same setGame, so neither can be kept without the
    // other.
    dailyTasks::take(game, id, call.nowMs);
    context_.accounts.setGame(call.account, game);
    return reply;
}
