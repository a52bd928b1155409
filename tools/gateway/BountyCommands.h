#pragma once

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int NO_BOUNTIES_TODAY = 1450;
constexpr int BOUNTY_DONE = 1451;
constexpr int BOUNTY_NOT_DONE = 1452;
}  // namespace refusal

/// The bounty, kept in the account's state under "bounty": today's task (a row of cfg_daily_task and one of its
/// monsters), the kills it still needs, and the bounties done today. A practice day of bounties is short: it ends
/// at a refresh 90 seconds after it began, so that its countdown can be watched to the end; the next command after
/// it starts a new day with a new task.
///
///   BOUNTY {}                 → {taskId, type: 1 under way, 2 done, taskMonsterId, taskAmount: kills still
///                                needed, taskCount: bounties done today, taskReward: the task's reward ids,
///                                finish, lastRefreshTime}
///   BOUNTY_REWARD {}          → {silver, reward}: the task's silver and rewards; a new task follows, the day's
///                                fifth ending the day's bounties
///   REFRESH_DAILY_TASK {}     → {gold}: another task in place of this one, for 10 yuanbao
/// The fight is BATTLE type 12, computed against the task's monster; a won fight is one kill.
class BountyCommands {
public:
    static constexpr long long BOUNTIES_A_DAY = 5;
    static constexpr long long SWAP_PRICE = 10;
    static constexpr long long DAY_MS = 90 * 1000;
    static constexpr int UNDER_WAY = 1;
    static constexpr int DONE = 2;

    explicit BountyCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// Today's bounty record of this state, begun afresh with a new task once the day's refresh has passed.
    nlohmann::json& record(nlohmann::json& game, long long nowMs) const;
    /// Whether a done bounty waits to be collected; a day past its refresh has none.
    static bool collectable(const nlohmann::json& game, long long nowMs);
    /// The monster of the bounty to fight now; refused when there is none to fight.
    long long fight(nlohmann::json& game, long long nowMs) const;
    /// A won fight is one kill of the task; the last one makes it done.
    static void settle(nlohmann::json& game, bool won);

private:
    nlohmann::json info(const Call& call);
    nlohmann::json reward(const Call& call);
    nlohmann::json swap(const Call& call);

    /// Puts a task other than the one held (when there is another) into the record.
    void drawTask(nlohmann::json& bounty) const;
    static nlohmann::json reply(const nlohmann::json& bounty, const nlohmann::json* task);
    const nlohmann::json* taskOf(const nlohmann::json& bounty) const;

    Context context_;
};
