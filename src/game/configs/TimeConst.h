/*
 * Holds six string constants and no code; the values run from "1" to "6", with no two alike.
 */
#pragma once

/// Ids of the named timers.
struct TimeConst {
    static constexpr const char* UPDATE_FAST = "1";
    static constexpr const char* UPDATE_SLOW = "2";
    static constexpr const char* CITY_TEAM_MESSAGE = "3";
    static constexpr const char* CITY_TEAM_MATCH_STATUS = "4";
    static constexpr const char* CITY_TEAM_MATCH = "5";
    static constexpr const char* LEGION_MATCH_STATUS = "6";
};
