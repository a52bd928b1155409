/*
 * Redeems a fixed gift code: it is looked up, checked against those the account has spent, and its
 * stacks must fit the bag before any is given. The refusals come before setGame, which stores the
 * items and the spent code together, so a refused code changes nothing that is kept.
 */
#include "GiftCodeCommands.h"

#include <algorithm>
#include <vector>

#include "Inventory.h"

namespace {
struct Stack {
    long long cfgItemId, amount;
};
struct Gift {
    const char* code;
    std::vector<Stack> items;
};
// Pills, stones, the newcomer's bag and lucky charms.
const Gift GIFTS[] = {
    {GiftCodeCommands::HERBS, {{10001, 10}, {10012, 5}}},
    {GiftCodeCommands::STONES, {{10002, 20}}},
    {GiftCodeCommands::NEWCOMER, {{10008, 1}, {10004, 2}}},
    {GiftCodeCommands::CHARMS, {{10007, 3}}},
};
constexpr const char* SPENT = "giftCodes";
}  // namespace

void GiftCodeCommands::enlist(CommandTable& table) {
    table["ACVATION_CODE"] = [this](const Call& call) { return redeem(call); };
}

nlohmann::json GiftCodeCommands::redeem(const Call& call) {
    std::string code = call.text("code");
    // Compares the characters, not the pointers, since one side is a std::string; case matters.
    const Gift* gift = std::find_if(std::begin(GIFTS), std::end(GIFTS), [&](const Gift& g) { return g.code == code; });
    if (gift == std::end(GIFTS)) throw Refused{refusal::NO_SUCH_GIFT_CODE};
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto& spent = game[SPENT];
    if (!spent.is_array()) spent = nlohmann::json::array();
    if (std::find(spent.begin(), spent.end(), code) != spent.end()) throw Refused{refusal::GIFT_CODE_SPENT};
    // Each new kind takes a cell of its own, and all of them must fit before any is given.
    long long newKinds = 0;
    // A stack already held needs no new cell: for a gift of 10001 and 10012 with 10001 in the bag,
    // newKinds is 1. A gift should list each item id once, or a new one is counted twice.
    for (const Stack& stack : gift->items)
        if (!inventory.stackOf(stack.cfgItemId)) ++newKinds;
    const auto& itemData = game.value("itemData", nlohmann::json::object());
    const auto& items = itemData.is_object() ? itemData.value("items", nlohmann::json::array()) : nlohmann::json();
    std::size_t stacks = items.is_array() ? items.size() : 0;
    if (stacks + std::size_t(newKinds) > std::size_t(Inventory::BAG_CELLS)) throw Refused{refusal::BAG_FULL};
    Reward reward;
    for (const Stack& stack : gift->items) inventory.giveItem(reward, stack.cfgItemId, stack.amount);
    spent.push_back(code);
    context_.accounts.setGame(call.account, game);
    return {{"recordData", reward.json()}};
}
