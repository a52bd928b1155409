#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tables.h"

/// The players the gateway makes up so that a hero is not alone in the world: each a whole game state with a
/// hero of some level wearing equipment, reachable by role id like any account's hero.
class OtherPlayers {
public:
    explicit OtherPlayers(const Tables& tables);

    /// The game state of the made-up player with this role id; null for any other id.
    const nlohmann::json* game(long long roleId) const;
    /// Whether a made-up player bears this name.
    bool named(const std::string& name) const;
    /// Every made-up player's game state, in the order of their role ids.
    const std::vector<nlohmann::json>& games() const { return games_; }

private:
    std::vector<nlohmann::json> games_;
};
