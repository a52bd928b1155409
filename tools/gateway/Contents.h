#pragma once

#include <random>
#include <vector>

/// What the gift bags, treasure bags and chests of cfg_item hold when opened.
namespace contents {
struct Thing {
    enum Kind { ITEM = 1, EQUIPMENT = 2, CARD = 3 };
    Kind kind = ITEM;
    long long cfgId = 0;
    long long amount = 1;
};

/// What one of these items gives; a treasure bag draws one thing of its pool. Empty for an item that holds
/// nothing.
std::vector<Thing> of(long long cfgItemId, std::mt19937& random);
}  // namespace contents
