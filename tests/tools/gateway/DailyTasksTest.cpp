#include <gtest/gtest.h>

#include "Call.h"
#include "DailyTasks.h"

// The day's counts rise with play, stay taken once the reward is, and start over when the game's day turns; a
// stored record of another shape counts as nothing done.
TEST(DailyTasks, CountTakeAndTheTurnOfTheDay) {
    const long long morning = 20 * gameTime::MS_A_DAY;
    nlohmann::json game = {{"dailyTasks", "garbled"}};
    EXPECT_EQ(dailyTasks::done(game, dailyTasks::DUNGEON_FIGHTS, morning), 0);

    dailyTasks::count(game, dailyTasks::DUNGEON_FIGHTS, morning);
    dailyTasks::count(game, dailyTasks::DUNGEON_FIGHTS, morning + 1);
    dailyTasks::count(game, dailyTasks::FRIEND_GIFTS, morning + 2);
    EXPECT_EQ(dailyTasks::done(game, dailyTasks::DUNGEON_FIGHTS, morning + 3), 2);
    EXPECT_EQ(dailyTasks::done(game, dailyTasks::FRIEND_GIFTS, morning + 3), 1);
    EXPECT_EQ(dailyTasks::done(game, dailyTasks::BOSS_FIGHTS, morning + 3), 0);

    dailyTasks::take(game, dailyTasks::DUNGEON_FIGHTS, morning + 4);
    dailyTasks::count(game, dailyTasks::DUNGEON_FIGHTS, morning + 5);
    EXPECT_EQ(dailyTasks::done(game, dailyTasks::DUNGEON_FIGHTS, morning + 6), dailyTasks::TAKEN);

    // The day turns at midnight of UTC+8.
    const long long nextDay = morning + gameTime::MS_A_DAY;
    EXPECT_EQ(dailyTasks::done(game, dailyTasks::DUNGEON_FIGHTS, nextDay), 0);
    EXPECT_EQ(dailyTasks::done(game, dailyTasks::FRIEND_GIFTS, nextDay), 0);
    game["dailyTasks"]["counts"]["1007"] = "three";
    EXPECT_EQ(dailyTasks::done(game, dailyTasks::FRIEND_GIFTS, nextDay), 0);
}
