/*
 * Counting, reading and taking all go through today(), which may reset the stored record, so even
 * reading a count can change the game state.
 */
#include "DailyTasks.h"

#include <string>

#include "Call.h"

namespace dailyTasks {

namespace {

// Today's counts, begun afresh on a new day or when the stored record is not one.
nlohmann::json& today(nlohmann::json& game, long long nowMs) {
    long long day = gameTime::day(nowMs);
    auto& tasks = game["dailyTasks"];
    // The object test must come first, as indexing an array or a number by key throws.
    if (!tasks.is_object() || tasks.value("day", -1LL) != day || !tasks["counts"].is_object())
        tasks = {{"day", day}, {"counts", nlohmann::json::object()}};
    return tasks["counts"];
}

}  // namespace

void count(nlohmann::json& game, long long task, long long nowMs) {
    long long now = done(game, task, nowMs);
    // Adding one to TAKEN would give 10000 and lose the mark.
    if (now != TAKEN) today(game, nowMs)[std::to_string(task)] = now + 1;
}

long long done(nlohmann::json& game, long long task, long long nowMs) {
    // A task not counted yet gets a null entry here, which reads as 0.
    const auto& count = today(game, nowMs)[std::to_string(task)];
    return count.is_number_integer() ? count.get<long long>() : 0;
}

void take(nlohmann::json& game, long long task, long long nowMs) { today(game, nowMs)[std::to_string(task)] = TAKEN; }

}  // namespace dailyTasks
