/*
 * Looks an item up in two fixed tables: the first gives its whole list, the second one random
 * entry.
 */
#include "Contents.h"

#include <map>

namespace contents {
namespace {
constexpr long long NEWCOMER_GIFT = 10008;
constexpr long long MOUNTAIN_CHEST = 10010;
constexpr long long TREASURE_BAG = 10013;

using T = Thing;
const std::map<long long, std::vector<Thing>> HELD = {
    {NEWCOMER_GIFT, {{T::ITEM, 10004, 1}, {T::ITEM, 10002, 5}, {T::ITEM, 10001, 3}, {T::CARD, 4001, 1}}},
    {MOUNTAIN_CHEST, {{T::EQUIPMENT, 3004, 1}, {T::ITEM, 10007, 2}, {T::ITEM, 10016, 3}}},
};
const std::map<long long, std::vector<Thing>> POOLS = {
    {TREASURE_BAG, {{T::EQUIPMENT, 3201, 1}, {T::ITEM, 10002, 3}, {T::ITEM, 10012, 1}, {T::CARD, 4002, 1}}},
};
}  // namespace

std::vector<Thing> of(long long cfgItemId, std::mt19937& random) {
    if (auto held = HELD.find(cfgItemId); held != HELD.end()) return held->second;
    // The distribution includes both ends, hence size minus one; a pool must not be empty, or that
    // subtraction wraps round. Entries are equally likely, one in four for the bag above.
    if (auto pool = POOLS.find(cfgItemId); pool != POOLS.end())
        return {pool->second[std::uniform_int_distribution<std::size_t>(0, pool->second.size() - 1)(random)]};
    return {};
}
}  // namespace contents
