/*
 * Works out the hero's new balance, recharge total and VIP level inside the game it is given;
 * saving that game is left to the caller.
 */
#include "Recharge.h"

#include <cstdint>
#include <limits>

namespace recharge {
namespace {
constexpr long long MOST = std::numeric_limits<std::int32_t>::max();

// A stored count of the hero; 0 for one missing or of another kind.
long long countOf(const nlohmann::json& role, const char* key) {
    const auto& value = role.value(key, nlohmann::json());
    return value.is_number_integer() ? value.get<long long>() : 0;
}
}  // namespace

// Looks at every row, so the table needs no order.
long long levelOf(const Tables& tables, long long total) {
    long long level = 0;
    for (const auto& row : tables.rows("cfg_vip"))
        if (whole(row, "rechargeGold") <= total && whole(row, "vipLevel") > level) level = whole(row, "vipLevel");
    return level;
}

bool credit(const Tables& tables, nlohmann::json& game, long long yuanbao) {
    // `contains` comes first because [] would add a null roleData to a game without one.
    if (yuanbao < 1 || yuanbao > LARGEST || !game.is_object() || !game.contains("roleData") ||
        !game["roleData"].is_object())
        return false;
    auto& role = game["roleData"];
    long long gold = countOf(role, "gold") + yuanbao;
    long long total = countOf(role, "totalCharge") + yuanbao;
    // Both sums are tested before either is stored: 2147483000 plus 1000 is past MOST and changes
    // nothing.
    if (gold > MOST || total > MOST) return false;
    role["gold"] = gold;
    role["totalCharge"] = total;
    role["vipLevel"] = levelOf(tables, total);
    return true;
}
}  // namespace recharge
