/*
 * Prices a talent from the consume table, or from a curve when no row fits, and stores the price
 * with the level.
 */
#include "TalentData.h"

#include <cmath>

#include "game/data/cfg/CfgConsume.h"
#include "game/manager/ConfigManager.h"
#include "platform/core/Value.h"

namespace {
// gas = 10 × ⌈(10 × (L / 5)^3.6 + 8 × L) / 10⌉
constexpr double STEEPNESS = 3.6;
constexpr double SPAN = 5, CURVE = 10, PER_LEVEL = 8, UNIT = 10;
// The consume table's rows for talents.
constexpr std::int32_t TALENT_SYSTEM = 9;
}  // namespace

void TalentData::setLevel(std::int32_t value) {
    level_ = value;
    // The price is fixed here; a later change of the table shows only after another setLevel().
    gas_ = costAt(value);
}

std::int32_t TalentData::costAt(std::int32_t level) {
    for (const auto& row : ConfigManager::inst().getCFGCache<CfgConsume>())
        if (row->system == TALENT_SYSTEM && row->level == level + 1) return row->value;
    // Without a row, level 5 gives (10 × 1 + 40) / 10 = 5, hence 50; level 10 gives about 20.13,
    // rounded up to 21, hence 210.
    double raw = (CURVE * std::pow(level / SPAN, STEEPNESS) + PER_LEVEL * level) / UNIT;
    return Value(UNIT * std::ceil(raw)).toInt();
}
