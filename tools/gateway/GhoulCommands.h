#pragma once

#include <vector>

#include "Call.h"
#include "Context.h"
#include "Inventory.h"
#include "Reward.h"
#include "Run.h"

namespace refusal {
constexpr int NO_GHOUL_MOVES = 1400;
constexpr int NO_GHOUL_MONSTER = 1401;
constexpr int NO_GHOUL_REWARD = 1402;
}  // namespace refusal

/// The ghoul palace: five moves between resets, at 00:00, 12:00 and 18:00 of the game's time zone. The moves used
/// are the account's `zombieCount` (in roleData, as entering the game hands it back); the rest is kept under
/// "ghoul": the reset the count belongs to, the order of the events still to come, and the event met last until it
/// is fought or collected. Each reset's five moves meet every kind of event, in an order drawn afresh.
///
///   ZOMBIE_EVENT {}      → {zombieCount, type}: 1 a monster, 2 items, 3 experience, 4 skill points
///   ZOMBIE_REWARD {}     → {type, reward, experince, rewardExp, level, skillPoint}: the event met last, when it
///                           was no monster; the experience and level after it, the skill points held
/// The monster of an event is BATTLE type 6, computed, against the group met (see `BattleCommands`).
class GhoulCommands {
public:
    static constexpr int BATTLE_TYPE = 6;
    static constexpr long long MOVES = 5;
    static constexpr int MONSTER = 1, ITEMS = 2, EXPERIENCE = 3, SKILL_POINTS = 4;

    explicit GhoulCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

    /// The moves used in the current reset, the count begun afresh when a reset has passed. A state that has never
    /// met the palace keeps the count it holds, as of the current reset.
    static long long movesUsed(nlohmann::json& game, long long nowMs);

    /// Takes the monster met last for its fight: the group, the level it stands at and how strong it is.
    Run startFight(nlohmann::json& game, long long nowMs, std::vector<long long>& monsters, double& ratio, int& level);

private:
    nlohmann::json event(const Call& call);
    nlohmann::json reward(const Call& call);

    static nlohmann::json& record(nlohmann::json& game, long long nowMs);
    int nextKind(nlohmann::json& ghoul);
    nlohmann::json monsterGroup();
    void giveItems(Inventory& inventory, Reward& reward);
    const nlohmann::json& pick(const std::vector<const nlohmann::json*>& rows);

    Context context_;
};
