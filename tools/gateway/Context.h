#pragma once

#include <random>

#include "Accounts.h"
#include "Chat.h"
#include "Guilds.h"
#include "Market.h"
#include "OtherPlayers.h"
#include "Tables.h"

/// What the command families work with: the tables, every account's state, the made-up players, their guilds,
/// their market and their chat, and the dice.
struct Context {
    const Tables& tables;
    Accounts& accounts;
    const OtherPlayers& others;
    const Guilds& guilds;
    const Market& market;
    Chat& chat;
    std::mt19937& random;
};
