#pragma once

#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "Tables.h"

/// What a new hero starts with: its record at level 1 with full life and nothing worn, some silver and yuanbao,
/// a few things to use (medicine, experience pills, a chest with its key, a gift bag) and a weapon, clothes and a
/// ring to put on.
namespace starter {
struct Hero {
    std::string account;
    std::string name;
    int job = 0;
    int sex = 0;
    long long roleId = 0;
};

/// The new hero's game state, in the shape entering the game hands back.
nlohmann::json game(const Tables& tables, const Hero& hero, std::mt19937& random);
}  // namespace starter
