/*
 * Turns attribute types and raw numbers into the text lines of the tips, and looks up the forge
 * and suit rows behind them. Rates go through Utils::percentText, while other values are cut by
 * whole(), with clean() run first when a factor was applied. It holds no state of its own and
 * reads the config caches and the inventory afresh on each call.
 */
#include "EquipLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/cfg/CfgForge.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/utils/Utils.h"

std::string EquipLines::label(int type) {
    // Types count from 1, so type 1 reads entry 0 of AttrNameArr.
    if (type < 1 || type > int(HeroManager::AttrNameArr.size())) return {};
    return HeroManager::AttrNameArr[std::size_t(type - 1)];
}

bool EquipLines::isRate(int type) {
    return type == HeroManager::ATTR_HIT || type == HeroManager::ATTR_DODGE1 || type == HeroManager::ATTR_DODGE2;
}

std::optional<double> EquipLines::forgeFactor(std::int32_t level, std::int32_t type) {
    std::optional<double> factor;
    // The loop runs on after a match, so a later matching row replaces an earlier one.
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgForge>())
        if (row->level == level && row->type == type) factor = row->effectValue;
    return factor;
}

Ref<CfgEquipmentSuit> EquipLines::suitOf(std::int32_t cfgEquipmentId) {
    for (const auto& suit : ConfigManager::inst().getCFGCache<CfgEquipmentSuit>())
        for (const auto& id : suit->EquipmentId)
            if (id.toInt() == cfgEquipmentId) return suit;
    return {};
}

bool EquipLines::isWorn(std::int32_t cfgEquipmentId) {
    for (const auto& [id, eqp] : ItemCenter::inst().equipmentIdDic)
        if (eqp->isEquip && eqp->cfgEquipmentId == cfgEquipmentId) return true;
    return false;
}

std::string EquipLines::baseLine(int type, double min, double max, double factor) {
    // The cut before scaling matters: 33.9 at factor 1.1 becomes 33, then 36.3, and shows 36,
    // where scaling first would show 37.
    auto scaled = [factor](double value) { return std::to_string(whole(clean(double(whole(value)) * factor))); };
    if (type == HeroManager::ATTR_HEALTHPOINT) return label(type) + " +" + scaled(max);
    // A rate cut to a whole number would read 0-0; it reads as whole percentages instead.
    if (isRate(type))
        return label(type) + " " + Utils::percentText(min * factor) + "-" + Utils::percentText(max * factor);
    return label(type) + " " + scaled(min) + "-" + scaled(max);
}

std::string EquipLines::rolledLine(int type, double value) {
    if (isRate(type)) return label(type) + " +" + Utils::percentText(value);
    return label(type) + " +" + std::to_string(whole(value));
}

std::string EquipLines::suitLine(int type, double value) {
    return label(type) + " +" + Utils::percentText(value, false);
}

// 20 × 1.15 comes out a hair under 23; a strengthened value must not lose a point to that.
double EquipLines::clean(double value) {
    constexpr double NOISE = 1e6;
    // Rounds to six decimals: 100 × 1.15 yields 114.99999999999999 and comes back as 115, while a
    // real 114.9 keeps its fraction.
    return std::round(value * NOISE) / NOISE;
}

std::int64_t EquipLines::whole(double value) {
    // Casting NaN or an infinity to an integer is undefined, so both become 0; finite values are
    // clamped to ±2147483647 before the cast.
    if (!std::isfinite(value)) return 0;
    constexpr double limit = double(std::numeric_limits<std::int32_t>::max());
    return std::int64_t(std::trunc(std::clamp(value, -limit, limit)));
}
