#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tables.h"

/// The players the gateway makes up so that a hero is not alone in the world: forty of the three jobs and both
/// sexes at levels 5 to 60 who meet the hero in the arena and on the boards, and 280 more who fill the guilds, each
/// a whole game state with a hero wearing equipment, reachable by role id like any account's hero.
class OtherPlayers {
public:
    explicit OtherPlayers(const Tables& tables);

    /// The game state of the made-up player with this role id; null for any other id.
    const nlohmann::json* game(long long roleId) const;
    /// Whether a made-up player bears this name.
    bool named(const std::string& name) const;
    /// The game states of the forty the hero meets in the world, always in the same order.
    const std::vector<nlohmann::json>& all() const { return games_; }
    /// The game states of the guilds' people, always in the same order: levels rising, jobs and sexes in turn.
    const std::vector<nlohmann::json>& folk() const { return folk_; }

private:
    std::vector<nlohmann::json> games_;
    std::vector<nlohmann::json> folk_;
};
