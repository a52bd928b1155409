#pragma once

#include <cstdint>
#include <string>

#include "game/data/cfg/CfgVip.h"

/// What the recharge and VIP panels read of the VIP levels in "cfg_vip": one row a level, 0 to `TOP`.
namespace vipRows {
constexpr std::int32_t TOP = 10;

/// The row of `level`; empty when the table has none.
Ref<CfgVip> row(std::int32_t level);
/// The still-to-recharge line of a hero of `level` with `total` yuanbao recharged: the yuanbao the next level
/// still needs (never below 0), "vip已满级" at the top level, and empty when the next level has no row.
std::string toNext(std::int32_t level, std::int64_t total);
}  // namespace vipRows
