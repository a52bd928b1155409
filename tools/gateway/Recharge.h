#pragma once

#include <nlohmann/json.hpp>

#include "Tables.h"

/// Payments made at the operator, as the practice gateway takes them in: the yuanbao bought go to the hero's
/// balance and recharge total at once, and the total sets the VIP level by cfg_vip. The client hears of it only
/// with the next world poll.
namespace recharge {
/// The most yuanbao one payment brings: the dearest pack and then some.
constexpr long long LARGEST = 1000000;

/// The highest VIP level whose row needs no more than `total`; 0 when no row does.
long long levelOf(const Tables& tables, long long total);
/// Credits `yuanbao` (1..LARGEST) to the hero of `game`. False, changing nothing, for a game without a hero or a
/// payment that would take the balance or the total past what a client reads (a 32-bit count).
bool credit(const Tables& tables, nlohmann::json& game, long long yuanbao);
}  // namespace recharge
