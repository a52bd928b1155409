/*
 * Prices a skill level by a formula and stores the result with the level, so gas() needs no
 * calculation.
 */
#include "SkillData.h"

#include <cmath>

#include "platform/core/Value.h"

namespace {
// gas = 10 × ⌈10 × (L / 2)^5.2 + 5 × L + 10⌉
constexpr double STEEPNESS = 5.2;
constexpr double CURVE = 10, PER_LEVEL = 5, BASE = 10, UNIT = 10;
}  // namespace

void SkillData::setLevel(std::int32_t value) {
    level_ = value;
    // Until the first call gas_ is 0, although costAt(0) is 100.
    gas_ = costAt(value);
}

std::int32_t SkillData::costAt(std::int32_t level) {
    // Level 2 gives 10 × 1 + 10 + 10 = 30, hence 300; dividing by 2.0 keeps halves, so level 1
    // uses 0.5.
    double raw = CURVE * std::pow(level / 2.0, STEEPNESS) + PER_LEVEL * level + BASE;
    return Value(UNIT * std::ceil(raw)).toInt();
}
