#pragma once

#include <nlohmann/json.hpp>

/// The day's play that the daily tasks of the benefits count, kept in a game state under "dailyTasks" as
/// {day, counts: {task id: count}} and begun afresh when the game's day turns. The families that see the play
/// count it as it happens; a task whose reward was taken reads `TAKEN` for the rest of the day.
namespace dailyTasks {

/// The tasks by what they count.
constexpr long long DUNGEON_FIGHTS = 1001;
constexpr long long ARENA_FIGHTS = 1002;
constexpr long long STRENGTHENINGS = 1003;
constexpr long long SLOT_GAMES = 1004;
constexpr long long GHOUL_MOVES = 1005;
constexpr long long BOUNTY_TASKS = 1006;
constexpr long long FRIEND_GIFTS = 1007;
constexpr long long BOSS_FIGHTS = 1008;
/// What a task reads once its reward was taken.
constexpr long long TAKEN = 9999;

/// Counts one more of the task's play today; a task already taken stays taken.
void count(nlohmann::json& game, long long task, long long nowMs);
/// Today's count of the task: 0 when nothing was counted, `TAKEN` once its reward was taken.
long long done(nlohmann::json& game, long long task, long long nowMs);
/// Marks the task's reward taken for the rest of the day.
void take(nlohmann::json& game, long long task, long long nowMs);

}  // namespace dailyTasks
