/*
 * Moves goods between a hero's bag and the market lists kept in the same game. Selling takes the
 * goods and the fee out and writes a listing that carries a copy of what left; fetching finds an
 * entry by record id, removes it and gives its goods back. Both make their checks before changing
 * the game copy, and store it last.
 */
#include "AuctionShelfCommands.h"

#include <algorithm>

#include "Inventory.h"
#include "Market.h"
#include "Tables.h"

namespace {
// The listing as the client is shown it: without its seller or the goods kept with it.
nlohmann::json shown(const nlohmann::json& listing) {
    auto entry = listing;
    entry.erase("seller");
    entry.erase("goods");
    return entry;
}

nlohmann::json shownAll(const nlohmann::json& list) {
    // Starting from an array makes an empty list answer as [] and not null.
    nlohmann::json auctions = nlohmann::json::array();
    for (const auto& listing : list)
        if (listing.is_object()) auctions.push_back(shown(listing));
    return {{"auctions", auctions}};
}

// A missing key or a value that is not a boolean counts as false, so a stored 1 does not set the
// flag.
bool flag(const nlohmann::json& record, const char* key) {
    auto found = record.find(key);
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

// Where the entry of this record id stands in the list; the end when none does.
nlohmann::json::iterator entryOf(nlohmann::json& list, long long recordId) {
    // The object test comes first, so a malformed entry is passed over; of several matches the
    // first is taken.
    return std::find_if(list.begin(), list.end(), [&](const nlohmann::json& entry) {
        return entry.is_object() && whole(entry, "recordId") == recordId;
    });
}
}  // namespace

void AuctionShelfCommands::enlist(CommandTable& table) {
    table["AUCTION_SELL"] = [this](const Call& call) { return sell(call); };
    table["AUCTION_SELL_LIST"] = [this](const Call& call) { return selling(call); };
    table["AUCTION_LIST"] = [this](const Call& call) { return waiting(call); };
    table["AUCTION_FETCH"] = [this](const Call& call) { return fetch(call); };
}

nlohmann::json AuctionShelfCommands::sell(const Call& call) {
    long long type = call.whole("type"), dayType = call.whole("dayType"), id = call.whole("id");
    long long price = call.whole("price");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);

    // The id is that of the hero's own stack, piece or card, not of its table row. An unknown type
    // finds nothing and is refused like goods the hero lacks.
    nlohmann::json* goods = type == ITEM        ? inventory.stack(id)
                            : type == EQUIPMENT ? inventory.piece(id)
                            : type == CARD      ? inventory.card(id)
                                                : nullptr;
    if (!goods) throw Refused{refusal::NOT_YOUR_GOODS};
    // Either sign of wearing is enough: the piece's own flag or a part that holds it.
    bool worn = type == EQUIPMENT && (flag(*goods, "isEquip") || inventory.partOf(id) != 0);
    if (flag(*goods, "isBand") || worn) throw Refused{refusal::NOT_TRADABLE};
    if (price < 1 || price > HIGHEST_PRICE) throw Refused{refusal::BAD_PRICE};
    auto duration = Market::duration(dayType);
    if (!duration) throw Refused{refusal::BAD_DURATION};
    if (whole(inventory.role(), "silver") < FEE) throw Refused{refusal::NO_SILVER};

    // A copy is needed because `goods` points into the bag, and the removals below would leave it
    // dangling.
    const nlohmann::json sold = *goods;
    // The listing names goods by their table id, under a key that differs by type; fetch gives
    // them back by this id.
    long long cfgId = whole(sold, type == ITEM ? "cfgItemId" : type == EQUIPMENT ? "cfgEquipmentId" : "cfgCardId");
    // A card whose amount reads 0 is listed as 1; stacks and pieces keep the amount they hold.
    long long amount = type == CARD ? std::max(1LL, whole(sold, "amount")) : whole(sold, "amount");
    long long level = type == EQUIPMENT ? whole(sold, "level") : 1;
    if (type == ITEM) inventory.take(id, whole(sold, "amount"));
    if (type == EQUIPMENT) inventory.removePiece(id);
    if (type == CARD) inventory.removeCard(id);
    inventory.addBalance("silver", -FEE);

    auto listing =
        context_.market.listing(context_.accounts, game, type, cfgId, amount, price, level, call.nowMs, *duration);
    // The full record travels with the listing so that a piece can return as it was; `shown`
    // strips it from replies.
    listing["goods"] = sold;
    Market::selling(game).push_back(std::move(listing));
    context_.accounts.setGame(call.account, game);
    return {{"id", id}};
}

nlohmann::json AuctionShelfCommands::selling(const Call& call) {
    auto game = context_.accounts.game(call.account);
    return shownAll(Market::selling(game));
}

nlohmann::json AuctionShelfCommands::waiting(const Call& call) {
    auto game = context_.accounts.game(call.account);
    return shownAll(Market::waiting(game));
}

// The goods go back as they left: a stack joins the hero's stack of its kind, a piece keeps what it was sold with.
nlohmann::json AuctionShelfCommands::fetch(const Call& call) {
    long long recordId = call.whole("recordId"), type = call.whole("type");
    // This type chooses the list, not the sort of goods, which is read from the entry as `kind`.
    if (type != TAKE_OFF && type != COLLECT) throw Refused{refusal::BAD_ARGUMENTS};
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    // A reference, so that the erase below reaches the game that is stored.
    auto& list = type == TAKE_OFF ? Market::selling(game) : Market::waiting(game);
    auto entry = entryOf(list, recordId);
    if (entry == list.end()) throw Refused{refusal::NOT_ON_SHELF};

    // Copied because erasing the entry ends the iterator's use, while the goods are still to be
    // given.
    const nlohmann::json listing = *entry;
    long long kind = whole(listing, "type"), id = whole(listing, "id"), amount = whole(listing, "amount");
    if (!context_.market.goods(kind, id)) throw Refused{refusal::NOT_ON_SHELF};
    // Cards are not held back by bag space. A refusal here leaves the entry in its list to be
    // fetched later.
    bool room = kind == ITEM ? inventory.roomForItem(id) : kind == EQUIPMENT ? inventory.roomForPieces(1) : true;
    if (!room) throw Refused{refusal::BAG_FULL};

    list.erase(entry);
    Reward reward;
    const auto kept = listing.value("goods", nlohmann::json());
    if (kind == ITEM) inventory.giveItem(reward, id, std::max(1LL, amount));
    // The kept piece is given only if its table id matches the listing's; otherwise, as when
    // nothing was kept, a new piece is made from the table id.
    if (kind == EQUIPMENT && kept.is_object() && whole(kept, "cfgEquipmentId") == id)
        inventory.givePiece(reward, kept);
    else if (kind == EQUIPMENT)
        inventory.giveEquipment(reward, id, context_.random);
    // Cards are given one at a time: an amount of 3 makes three calls, 0 still makes one, and
    // other kinds skip the loop.
    for (long long k = 0; kind == CARD && k < std::max(1LL, amount); ++k) inventory.giveCard(reward, id);
    context_.accounts.setGame(call.account, game);
    return {{"reward", reward.json()}};
}
