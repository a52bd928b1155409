#pragma once

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int SIGNED_TODAY = 2100;
constexpr int SIGN_IN_DONE = 2101;
constexpr int NO_SUCH_PACKAGE = 2102;
constexpr int PACKAGE_LEVEL = 2103;
constexpr int PACKAGE_TAKEN = 2104;
constexpr int NO_SUCH_TASK = 2105;
constexpr int TASK_NOT_DONE = 2106;
constexpr int TASK_TAKEN = 2107;
}  // namespace refusal

/// The benefits: the seven-day sign-in of cfg_report, the level packages of cfg_level_package and the daily tasks
/// of cfg_task. The sign-in is kept in a game state under "benefits" as {registerMore: days signed before today,
/// register: 1 when today's is taken, day}; a record of an earlier day moves today's sign-in into the days before.
/// The packages taken are its `levelBags`, a list of package numbers.
///
///   ROLERRGISTER           → {register, registerMore}
///   RRGISTER               → {gold, silver, reward}: the next day's rewards; refused when today's is taken and
///                            once all seven are
///   LEVEL_BAG_HAS          → {levelBag1 .. levelBag10}: 0 to be collected, 1 the hero's level short, 2 taken
///   LEVEL_BAG_GET {bagId}  → {gold, silver, reward}; refused for a package not 0 above
///   DAYS_TASK              → {counts_ + task id} for every row of cfg_task: today's count, 9999 once taken
///   DALIY_REWARD {taskId}  → {gold, silver, reward}; refused for a task not done or taken
///
/// Every collect puts the goods in the bag and refuses a bag without a cell for them.
class BenefitCommands {
public:
    static constexpr long long DAYS = 7, PACKAGES = 10;
    static constexpr long long CAN_COLLECT = 0, LEVEL_SHORT = 1, COLLECTED = 2;

    explicit BenefitCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// Whether anything of the benefits can be collected now: the world poll's red dot.
    static bool collectable(nlohmann::json& game, const Tables& tables, long long nowMs);

private:
    nlohmann::json signIn(const Call& call);
    nlohmann::json sign(const Call& call);
    nlohmann::json packages(const Call& call);
    nlohmann::json takePackage(const Call& call);
    nlohmann::json tasks(const Call& call);
    nlohmann::json takeTask(const Call& call);

    Context context_;
};
