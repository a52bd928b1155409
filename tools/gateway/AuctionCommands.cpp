/*
 * Answers the buyer's market calls: two cut what the market finds for this account into a page,
 * the third carries out a purchase. A purchase edits its own copies of the buyer's and, for
 * another account's listing, the seller's game. They are stored only at the end, so a refusal
 * thrown before that leaves neither half changed here.
 */
#include "AuctionCommands.h"

#include <algorithm>

#include "Inventory.h"
#include "Market.h"
#include "Names.h"
#include "Tables.h"

// The handlers capture this object, so it must outlive the table.
void AuctionCommands::enlist(CommandTable& table) {
    table["AUCTION"] = [this](const Call& call) { return shelf(call); };
    table["AUCTION_SEARCH"] = [this](const Call& call) { return search(call); };
    table["AUCTION_BUY"] = [this](const Call& call) { return buy(call); };
}

std::pair<long long, long long> AuctionCommands::pageOf(const Call& call) {
    long long page = call.whole("page"), number = call.whole("number");
    // Only the size is checked: 1 and 50 pass, 0 and 51 are refused.
    if (number < 1 || number > MOST_A_PAGE) throw Refused{refusal::BAD_PAGE_SIZE};
    return {page, number};
}

nlohmann::json AuctionCommands::shelf(const Call& call) {
    long long type = call.whole("type"), secondType = call.whole("secondType");
    auto [page, number] = pageOf(call);
    auto found = context_.market.shelf(context_.accounts, call.account, type, secondType, call.nowMs);
    return Market::page(found, page, number);
}

nlohmann::json AuctionCommands::search(const Call& call) {
    std::string name = call.text("name");
    auto [page, number] = pageOf(call);
    int length = names::length(name);
    // Testing for less than 1 first means the unsigned cast sees only positive lengths.
    if (length < 1 || std::size_t(length) > NAME_CHARS) throw Refused{refusal::NO_SEARCH_NAME};
    auto found = context_.market.search(context_.accounts, call.account, name, call.nowMs);
    return Market::page(found, page, number);
}

// Everything is checked before anything is stored: the listing on sale to this buyer, then the yuanbao. The goods
// go to the buyer's waiting list as the listing had them, under its record id, which no other entry shares.
nlohmann::json AuctionCommands::buy(const Call& call) {
    long long recordId = call.whole("recordId");
    auto game = context_.accounts.game(call.account);
    Inventory inventory(game, context_.tables);
    auto found = context_.market.find(context_.accounts, call.account, recordId, call.nowMs);
    if (!found) {
        // The market did not offer the listing; looking through the buyer's own shelf only picks
        // which refusal to send.
        const auto& own = Market::selling(game);
        bool mine = std::any_of(own.begin(), own.end(), [&](const nlohmann::json& listing) {
            return listing.is_object() && whole(listing, "recordId") == recordId;
        });
        throw Refused{mine ? refusal::OWN_LISTING : refusal::LISTING_GONE};
    }
    long long price = whole(found->listing, "price");
    // A negative price would turn the charge below into a gift, since the balance changes by minus
    // the price.
    if (price < 0 || whole(inventory.role(), "gold") < price) throw Refused{refusal::NO_YUANBAO};

    long long gold = inventory.addBalance("gold", -price);
    auto goods = found->listing;
    // Any `goods` kept with the listing stay in the entry.
    goods.erase("seller");
    Market::waiting(game).push_back(goods);
    // No seller means no shelf to clear and nobody to pay, so the buyer's game remembers the
    // record id instead.
    if (found->seller.empty()) {
        Market::bought(game).push_back(recordId);
    } else {
        auto seller = context_.accounts.game(found->seller);
        auto& selling = Market::selling(seller);
        selling.erase(std::remove_if(selling.begin(), selling.end(),
                                     [&](const nlohmann::json& listing) {
                                         return listing.is_object() && whole(listing, "recordId") == recordId;
                                     }),
                      selling.end());
        auto& role = seller["roleData"];
        if (role.is_object()) role["gold"] = whole(role, "gold") + price;
        context_.accounts.setGame(found->seller, seller);
    }
    context_.accounts.setGame(call.account, game);
    return {{"gold", gold}};
}
