/*
 * Carries out the forge's commands on a copy of the account's game, which an Inventory reads and
 * changes. Each command makes its checks first and throws Refused when one fails; only setGame at
 * the end stores the copy, so a refused command leaves the account as it was. Costs paid in stacks
 * go through stacks(), which checks the lists of the call and takes nothing itself. The taking is
 * done by the command afterwards, from the lists it got back.
 */
#include "ForgeCommands.h"

#include <numeric>
#include <string>

#include "DailyTasks.h"

namespace {
constexpr int YUANBAO = 1;
constexpr int BOUND_YUANBAO = 2;
constexpr int SILVER = 3;

// Any currency other than the first two is paid in silver. shortOf and the type in forge's answer
// split the cases the same way, so a new currency has to be added in all three.
const char* balanceOf(int currency) {
    switch (currency) {
        case YUANBAO: return "gold";
        case BOUND_YUANBAO: return "bindGold";
        default: return "silver";
    }
}

int shortOf(int currency) {
    switch (currency) {
        case YUANBAO: return refusal::NO_YUANBAO;
        case BOUND_YUANBAO: return refusal::NO_VOUCHER;
        default: return refusal::NO_SILVER;
    }
}

// The 0LL matters: accumulate adds in the type of its start value, and a plain 0 would add in int.
long long sum(const std::vector<long long>& amounts) { return std::accumulate(amounts.begin(), amounts.end(), 0LL); }

// A list argument of whole numbers; anything else refuses the command.
std::vector<long long> wholeList(const Call& call, const char* key) {
    auto found = call.data.find(key);
    // A missing list is refused like a malformed one, so a caller with nothing to give must still
    // send an empty array.
    if (found == call.data.end() || !found->is_array()) throw Refused{refusal::BAD_ARGUMENTS};
    std::vector<long long> out;
    for (const auto& entry : *found) {
        if (!entry.is_number_integer()) throw Refused{refusal::BAD_ARGUMENTS};
        out.push_back(entry.get<long long>());
    }
    return out;
}
}  // namespace

// The handlers hold `this`, so the object must stay where it is for as long as the table is used.
void ForgeCommands::enlist(CommandTable& table) {
    table["FORGE"] = [this](const Call& call) { return forge(call); };
    table["RESOLVE"] = [this](const Call& call) { return resolve(call); };
    table["COMPOSE"] = [this](const Call& call) { return compose(call); };
    table["EQUIP_TRANSFORMATION"] = [this](const Call& call) { return transfer(call); };
}

nlohmann::json ForgeCommands::forge(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long id = call.whole("equipmentId");
    nlohmann::json* piece = unwornPiece(inventory, id);
    long long level = whole(*piece, "level");
    // The row is that of the level the piece has now, so it gives the cost and chance of the step
    // to the next one.
    const auto& row = forgeRow(level, whole(equipmentRow(*piece), "quality"));

    // The needed counts are a lower bound: stacks() accepts more, and all the amounts named are
    // taken below.
    Taken stuff = stacks(call, "stuffEquipmentItem", "stuffEquipmentAmountList", inventory, whole(row, "stuffId"),
                         whole(row, "styffCounts"));
    Taken gems = stacks(call, "itemList", "itemAmountList", inventory, whole(row, "gem"), whole(row, "gemCount"));
    long long luckyId = call.whole("luckyItemId", 0);
    double bonus = 0;
    // An id of 0 means no charm. Any other must be a stack of the very item this row names, even
    // if another charm has a better value.
    if (luckyId != 0) {
        auto* charm = inventory.stack(luckyId);
        if (!charm || whole(*charm, "cfgItemId") != whole(row, "luckyItem")) throw Refused{refusal::NO_ITEM};
        if (const auto* item = context_.tables.row("cfg_item", "cfgItemId", whole(row, "luckyItem")))
            bonus = number(*item, "value");
    }
    int currency = int(whole(row, "comsuneType"));
    const char* balance = balanceOf(currency);
    if (whole(inventory.role(), balance) < whole(row, "price")) throw Refused{shortOf(currency)};

    // The row's ratio is the chance of failure. With a ratio of 0.3 and a charm of 0.1, a draw
    // below 1 - 0.3 + 0.1 = 0.8 succeeds.
    bool success = std::uniform_real_distribution<double>(0, 1)(context_.random) < 1 - number(row, "ratio") + bonus;
    // The local level rises along with the piece's, so the answer gives the new level on success
    // and the old one on failure.
    if (success) (*piece)["level"] = ++level;
    long long value = inventory.addBalance(balance, -whole(row, "price"));
    for (std::size_t i = 0; i < stuff.ids.size(); ++i) inventory.take(stuff.ids[i], stuff.amounts[i]);
    for (std::size_t i = 0; i < gems.ids.size(); ++i) inventory.take(gems.ids[i], gems.amounts[i]);
    if (luckyId != 0) inventory.take(luckyId, 1);
    // A strengthening counts whether or not it took.
    dailyTasks::count(game, dailyTasks::STRENGTHENINGS, call.nowMs);
    context_.accounts.setGame(call.account, game);
    return {{"success", success},
            {"type", currency == YUANBAO || currency == BOUND_YUANBAO ? currency : SILVER},
            {"value", value},
            {"equipmentId", id},
            {"level", level},
            {"stuffEquipmentItem", stuff.ids},
            {"stuffEquipmentAmountList", stuff.amounts},
            {"itemList", gems.ids},
            {"itemAmountList", gems.amounts},
            {"luckyItemId", luckyId}};
}

nlohmann::json ForgeCommands::resolve(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long id = call.whole("equipmentId");
    // The row belongs to the tables and not to the piece, so it can still be read once the piece
    // is removed. No pointer to the piece is kept.
    const auto& row = equipmentRow(*unwornPiece(inventory, id));
    Reward reward;
    inventory.removePiece(id);
    // A piece whose row names no item or no number is still broken down, and the reward stays
    // empty.
    if (whole(row, "resolveItemId") != 0 && whole(row, "resolveNums") > 0)
        inventory.giveItem(reward, whole(row, "resolveItemId"), whole(row, "resolveNums"));
    context_.accounts.setGame(call.account, game);
    return {{"isSuccess", true}, {"equipmentId", id}, {"reward", reward.json()}};
}

nlohmann::json ForgeCommands::compose(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto ids = wholeList(call, "stuffList");
    if (ids.empty()) throw Refused{refusal::BAD_ARGUMENTS};
    // The first stack decides which fragment is meant; stacks() then refuses the call if any other
    // stack is of a different kind.
    auto* first = inventory.stack(ids.front());
    if (!first) throw Refused{refusal::NO_ITEM};
    long long fragment = whole(*first, "cfgItemId");
    // The equipment is the last one the fragment names, as the client finds it.
    const nlohmann::json* target = nullptr;
    for (const auto& row : context_.tables.rows("cfg_equipment"))
        if (whole(row, "fragmentId") == fragment) target = &row;
    if (!target) throw Refused{refusal::NO_COMPOSE};
    // With a fragmentNumber of 10, amounts of 6 and 4 pass, while 6 and 3 are refused as
    // SHORT_OF_STOCK.
    Taken taken = stacks(call, "stuffList", "stuffAmountList", inventory, fragment, whole(*target, "fragmentNumber"));

    for (std::size_t i = 0; i < taken.ids.size(); ++i) inventory.take(taken.ids[i], taken.amounts[i]);
    Reward reward;
    inventory.giveEquipment(reward, whole(*target, "cfgEquipmentId"), context_.random);
    context_.accounts.setGame(call.account, game);
    return {{"isSuccess", true}, {"stuffId", taken.ids}, {"stuffNum", taken.amounts}, {"reward", reward.json()}};
}

nlohmann::json ForgeCommands::transfer(const Call& call) {
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    long long fromId = call.whole("equipmentId"), toId = call.whole("equipmentTransId");
    // Worn pieces are accepted here, unlike in forge and resolve, which go through unwornPiece.
    auto* from = inventory.piece(fromId);
    auto* to = inventory.piece(toId);
    if (!from || !to) throw Refused{refusal::NO_EQUIPMENT};
    long long level = whole(*from, "level");
    // The giver's level must be strictly higher, so a giver at level 0 has nothing to pass to a
    // piece at 0. The level replaces the taker's and is not added to it: 7 onto 3 leaves 0 and 7.
    if (fromId == toId || whole(equipmentRow(*from), "quality") != whole(equipmentRow(*to), "quality") ||
        whole(*to, "level") >= level)
        throw Refused{refusal::NO_TRANSFER};
    if (whole(inventory.role(), "gold") < TRANSFER_PRICE) throw Refused{refusal::NO_YUANBAO};

    long long gold = inventory.addBalance("gold", -TRANSFER_PRICE);
    (*to)["level"] = level;
    (*from)["level"] = 0;
    context_.accounts.setGame(call.account, game);
    return {{"value", gold},
            {"equipmentId", fromId},
            {"equipmentLevel", 0},
            {"equipmentTransId", toId},
            {"equipmentTransLevel", level}};
}

ForgeCommands::Taken ForgeCommands::stacks(const Call& call, const char* ids, const char* amounts, Inventory& inventory,
                                           long long cfgItemId, long long need) {
    // Entry i of one list belongs to entry i of the other, hence the check for equal lengths.
    Taken taken{wholeList(call, ids), wholeList(call, amounts)};
    if (taken.ids.size() != taken.amounts.size()) throw Refused{refusal::BAD_ARGUMENTS};
    for (std::size_t i = 0; i < taken.ids.size(); ++i) {
        auto* stack = inventory.stack(taken.ids[i]);
        if (!stack || whole(*stack, "cfgItemId") != cfgItemId) throw Refused{refusal::NO_ITEM};
        if (taken.amounts[i] < 1) throw Refused{refusal::BAD_ARGUMENTS};
        if (taken.amounts[i] > whole(*stack, "amount")) throw Refused{refusal::SHORT_OF_STOCK};
        // Each amount is compared with the whole stack, so a stack may be named only once: a stack
        // of 5 named twice with 5 would otherwise count as 10.
        for (std::size_t j = 0; j < i; ++j)
            if (taken.ids[j] == taken.ids[i]) throw Refused{refusal::BAD_ARGUMENTS};
    }
    // With a need of 0 two empty lists pass, and the caller then takes nothing.
    if (sum(taken.amounts) < need) throw Refused{refusal::SHORT_OF_STOCK};
    return taken;
}

// Past the last row of its quality a piece is as strong as the forge makes it.
const nlohmann::json& ForgeCommands::forgeRow(long long level, long long quality) const {
    const nlohmann::json* found = nullptr;
    // The search runs to the end, so the last row wins if two share a level and quality.
    for (const auto& row : context_.tables.rows("cfg_forge"))
        if (whole(row, "level") == level && whole(row, "quality") == quality) found = &row;
    if (!found) throw Refused{refusal::PIECE_TOP_LEVEL};
    return *found;
}

const nlohmann::json& ForgeCommands::equipmentRow(const nlohmann::json& piece) const {
    const auto* row = context_.tables.row("cfg_equipment", "cfgEquipmentId", whole(piece, "cfgEquipmentId"));
    if (!row) throw Refused{refusal::NO_EQUIPMENT};
    return *row;
}

nlohmann::json* ForgeCommands::unwornPiece(Inventory& inventory, long long equipmentId) {
    auto* piece = inventory.piece(equipmentId);
    if (!piece) throw Refused{refusal::NO_EQUIPMENT};
    // Either sign is enough to count as worn: a place among the worn parts or the piece's own
    // isEquip flag.
    if (inventory.partOf(equipmentId) != 0 || piece->value("isEquip", false)) throw Refused{refusal::TAKE_OFF_FIRST};
    return piece;
}
