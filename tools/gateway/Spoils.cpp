/*
 * Pays out one clearing of a mission: the fixed balances and experience first, then a separate
 * roll for each listed item and piece of equipment. It changes the inventory's state in place and
 * leaves storing it to the caller. The lists run in parallel, so entry k of the ratios and amounts
 * belongs to entry k of the ids.
 */
#include "Spoils.h"

#include "Experience.h"
#include "Tables.h"

namespace spoils {
namespace {
double at(const nlohmann::json& row, const char* list, std::size_t k, double missing) {
    // A list that is absent or too short, or an entry that is not a number, yields the caller's
    // own default.
    auto found = row.find(list);
    if (found == row.end() || !found->is_array() || k >= found->size() || !(*found)[k].is_number()) return missing;
    return (*found)[k].get<double>();
}

// A list whose first id is 0 drops nothing.
std::size_t dropsIn(const nlohmann::json& row, const char* list) {
    auto found = row.find(list);
    if (found == row.end() || !found->is_array() || found->empty() || at(row, list, 0, 0) == 0) return 0;
    return found->size();
}
}  // namespace

Gains grant(const Tables& tables, Inventory& inventory, const nlohmann::json& mission, Reward& reward,
            std::mt19937& random) {
    Gains gains{whole(mission, "rewardSilver"), whole(mission, "rewardExp"), whole(mission, "rewardSkillPoint")};
    inventory.addBalance("silver", gains.silver);
    auto& role = inventory.role();
    role["skillPoint"] = whole(role, "skillPoint") + gains.skillPoints;
    experience::gain(tables, inventory.hero(), gains.experience);

    std::uniform_real_distribution<double> chance(0, 1);
    for (std::size_t k = 0; k < dropsIn(mission, "rewardItems"); ++k) {
        auto cfgItemId = static_cast<long long>(at(mission, "rewardItems", k, 0));
        // A missing ratio counts as 0 and drops nothing, a ratio of 1 drops for certain, and a
        // missing amount counts as 1.
        if (chance(random) < at(mission, "itemRatios", k, 0))
            inventory.giveItem(reward, cfgItemId, static_cast<long long>(at(mission, "rewardItemAmounts", k, 1)));
    }
    for (std::size_t k = 0; k < dropsIn(mission, "rewardEquips"); ++k) {
        auto cfgEquipmentId = static_cast<long long>(at(mission, "rewardEquips", k, 0));
        if (chance(random) < at(mission, "equipRatios", k, 0)) inventory.giveEquipment(reward, cfgEquipmentId, random);
    }
    return gains;
}
}  // namespace spoils
