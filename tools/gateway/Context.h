#pragma once

#include <random>

#include "Accounts.h"
#include "Guilds.h"
#include "OtherPlayers.h"
#include "Tables.h"

/// What the command families work with: the tables, every account's state, the made-up players and their guilds,
/// and the dice.
struct Context {
    const Tables& tables;
    Accounts& accounts;
    const OtherPlayers& others;
    const Guilds& guilds;
    std::mt19937& random;
};
