#pragma once

#include <random>

#include <nlohmann/json.hpp>

#include "Inventory.h"
#include "Reward.h"
#include "Tables.h"

/// What clearing a dungeon mission once brings: the mission's silver, experience and skill points, and the
/// drops of its lists, each by its own chance.
namespace spoils {
struct Gains {
    long long silver = 0;
    long long experience = 0;
    long long skillPoints = 0;
};

/// Credits one clearing of `mission` (a cfg_raid_mission row) to the account: the balances, the hero's
/// experience with its level-ups, and the drops into the inventory, listed in `reward`.
Gains grant(const Tables& tables, Inventory& inventory, const nlohmann::json& mission, Reward& reward,
            std::mt19937& random);
}  // namespace spoils
