#pragma once

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tables.h"

/// A hero's attributes as the character screen works them out: the job's base grown with the level, the worn
/// pieces' base attributes scaled by their strengthening level, their rolled attributes, then the rates of every
/// suit worn whole. Attribute codes are those of the tables (1 life … 10 speed; 7, 8, 9 are shares).
struct Attributes {
    static constexpr int CODES = 10;

    long long health = 0;
    std::array<long long, 3> attackMin{}, attackMax{};
    std::array<long long, 2> defendMin{}, defendMax{};
    long long speed = 0;
    double hit = 0, dodge1 = 0, dodge2 = 0;
    /// The multiplier of each attribute code, by code − 1.
    std::array<double, CODES> rates{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    /// `worn` holds the pieces worn, as the state keeps them.
    static Attributes of(const Tables& tables, int job, int level, const std::vector<nlohmann::json>& worn);

    /// The combat power ("战力"): one number that grows with every attribute, each weighed by what it is worth
    /// in a fight, rates applied, cut to a whole number.
    long long power() const;
    /// The attributes as another player's screen reads them, rates applied.
    nlohmann::json shown() const;

private:
    void addBase(const nlohmann::json& job, int level);
    void addPiece(const Tables& tables, const nlohmann::json& piece);
    void addFlat(int code, double value);
    void addRanged(int code, double min, double max);
    void addSuits(const Tables& tables, const std::vector<long long>& worn);
    double rated(int code, double value) const { return value * rates[std::size_t(code - 1)]; }
};
