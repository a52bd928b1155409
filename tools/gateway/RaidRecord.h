#pragma once

#include <nlohmann/json.hpp>

/// An account's dungeon record, kept in its state under "raids": the best stars of each mission and the
/// attempts used today, each mission's and all of them together (`raidCount` of roleData). A new day, counted
/// in the game's own time zone, starts every count again.
class RaidRecord {
public:
    /// Challenges of all dungeons a day.
    static constexpr long long CHALLENGES_A_DAY = 50;

    RaidRecord(nlohmann::json& game, long long nowMs);

    long long used(long long missionId) const;
    void use(long long missionId, long long times);
    /// One challenge more of all dungeons.
    void challenge();
    long long challenges() const;
    /// One of the day's challenges used given back, as a friend's stamina gift does; none when none was used.
    void giveBack();

    int stars(long long missionId) const;
    /// Keeps the stars when they are more than the best so far.
    void keepStars(long long missionId, int stars);

    /// The stars of a wave ended with `hp` of the `startHp` it began with: above 70 % three, above 40 % two,
    /// otherwise one, the percentage cut to a whole number.
    static int starsOf(long long hp, long long startHp);

private:
    nlohmann::json& game_;
    nlohmann::json& record_;
};
