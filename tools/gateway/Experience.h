#pragma once

#include <nlohmann/json.hpp>

#include "Tables.h"

namespace experience {
/// Adds experience to the hero record: each level of cfg_level needs its own experience, and what is left over
/// counts towards the next one; the last level of the table keeps whatever it gains. Returns the new level.
long long gain(const Tables& tables, nlohmann::json& hero, long long amount);
}  // namespace experience
