/*
 * Looks VIP levels up by id in the config table and words the yuanbao still missing for the next
 * one.
 */
#include "VipRows.h"

#include <algorithm>

#include "game/manager/ConfigManager.h"

namespace vipRows {

Ref<CfgVip> row(std::int32_t level) { return ConfigManager::inst().getCFGById<CfgVip>(level); }

std::string toNext(std::int32_t level, std::int64_t total) {
    if (level >= TOP) return "vip已满级";
    auto next = row(level + 1);
    if (!next) return "";
    // A total of 1200 against a need of 1000 gives 0, not -200.
    std::int64_t left = std::max<std::int64_t>(0, std::int64_t(next->rechargeGold) - total);
    return "再充值" + std::to_string(left) + "元宝,您可以升级为VIP" + std::to_string(level + 1);
}
}  // namespace vipRows
