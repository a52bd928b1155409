/*
 * Turns gained experience into levels, one table row at a time.
 */
#include "Experience.h"

#include "Tables.h"

namespace experience {
long long gain(const Tables& tables, nlohmann::json& hero, long long amount) {
    long long level = whole(hero, "level"), have = whole(hero, "experience") + amount;
    while (const auto* row = tables.row("cfg_level", "level", level)) {
        long long need = whole(*row, "expNeed");
        // With needs of 100, 200 and 300, a level 1 hero with no experience who gains 350 ends at
        // level 3 with 50.
        if (need <= 0 || have < need || !tables.row("cfg_level", "level", level + 1)) break;
        have -= need;
        ++level;
    }
    hero["level"] = level;
    hero["experience"] = have;
    return level;
}
}  // namespace experience
