#pragma once

#include <nlohmann/json.hpp>

#include "Battle.h"
#include "Tables.h"

/// The units of a battle, made from what the tables and the player's state say of them.
namespace fighters {
/// The player's hero as unit 1 on the left: its job's attributes at its level, what it wears, the grades of
/// tribulation it has passed, and the active skills it has set, in their order. `hp` is the life it brings into
/// the fight, its full life when it is negative.
Fighter hero(const Tables& tables, nlohmann::json& game, long long hp);

/// A monster of cfg_monster on the right at `level` (its own when that is higher), its life, attack and defence
/// grown with the level as a hero's are, and then by `ratio`; false when the table has no such monster.
bool monster(const Tables& tables, long long cfgMonsterId, double ratio, int level, int uId, int pos, Fighter& out);
}  // namespace fighters
