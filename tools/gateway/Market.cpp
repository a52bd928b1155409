/*
 * Gathers what a hero can buy on the market from two sources: made-up listings built once from a
 * fixed table, and the listings stored in other accounts' games. eachOnSale joins the two and
 * leaves out what the hero may not buy; shelf, search and find are filters over it, and page cuts
 * a result into pages. Made-up listings hold times relative to now, while players' listings hold
 * absolute ones. The functions for the selling, waiting and bought lists return references into a
 * game, which the caller must save for a change to last.
 */
#include "Market.h"

#include <algorithm>

#include "GameState.h"

namespace {
// One made-up listing; type and id together name a table row, as in goods.
struct Stock {
    long long type;
    long long id;
    long long amount;
    long long price;
};

// Every category holds something but the task items, which nobody sells; the skill books fill three pages, and the
// cards, which have no category, are found by name. A piece of equipment is one piece: its amount is 0, as the
// hero's own are.
const Stock STOCK[] = {
    {1, 10005, 1, 120}, {1, 10014, 2, 80},  {1, 10005, 3, 300}, {1, 10014, 1, 45}, {1, 10005, 1, 110},
    {1, 10014, 5, 200}, {1, 10005, 2, 230}, {1, 10014, 1, 40},  {1, 10008, 1, 15}, {1, 10008, 3, 40},
    {1, 10002, 20, 60}, {1, 10007, 1, 35},  {1, 10017, 50, 25}, {1, 10001, 10, 5}, {1, 10012, 1, 30},
    {1, 10015, 1, 500}, {1, 10001, 99, 40}, {1, 10006, 4, 90},  {1, 10016, 1, 75}, {2, 3101, 0, 20},
    {2, 3104, 0, 680},  {2, 3201, 0, 18},   {2, 3203, 0, 260},  {2, 3301, 0, 22},  {2, 3002, 0, 150},
    {2, 3401, 0, 16},   {2, 3003, 0, 320},  {2, 3502, 0, 95},   {2, 3004, 1, 380}, {2, 3601, 0, 12},
    {2, 3604, 0, 720},  {3, 4001, 1, 260},  {3, 4003, 1, 240},  {3, 4004, 2, 480},
};

bool isList(const nlohmann::json& part) { return part.is_array(); }

// For changing a game: whatever is missing or of the wrong kind on the way is replaced by an empty
// container, so the result is always an array inside the game. onSale is the counterpart that
// changes nothing.
nlohmann::json& part(nlohmann::json& game, const char* name) {
    if (!game.is_object()) game = nlohmann::json::object();
    auto& market = game["auction"];
    if (!market.is_object()) market = nlohmann::json::object();
    auto& list = market[name];
    if (!isList(list)) list = nlohmann::json::array();
    return list;
}

// The listings of an account's stored state that can be read as listings: a stored part of another kind sells
// nothing.
const nlohmann::json& onSale(const nlohmann::json& game) {
    // Returned by reference, so the empty list has to outlive the call.
    static const nlohmann::json none = nlohmann::json::array();
    if (!game.is_object() || !game.contains("auction") || !game["auction"].is_object()) return none;
    const auto& market = game["auction"];
    auto selling = market.find("selling");
    return selling != market.end() && selling->is_array() ? *selling : none;
}

// Equal prices fall back to the lower recordId, which keeps the order, and so the pages, the same
// from one request to the next.
bool cheaper(const nlohmann::json& a, const nlohmann::json& b) {
    return std::pair(whole(a, "price"), whole(a, "recordId")) < std::pair(whole(b, "price"), whole(b, "recordId"));
}
}  // namespace

// Each made-up listing has a seller among the guilds' people and ends a day or two, and some hours, from now.
Market::Market(const Tables& tables, const OtherPlayers& others) : tables_(tables) {
    const auto& folk = others.folk();
    // Ids follow the order of STOCK, and heroes' bought lists remember them. A row inserted in the
    // middle would shift the later ids and hide the wrong listings; new rows belong at the end.
    long long recordId = 1;
    for (const auto& stock : STOCK) {
        // Everything varies with recordId and not with chance, so each start builds the same
        // times. Listing 3 ends two days and 3 hours from now and was put up an hour and a half
        // ago; listing 4 ends one day and 4 hours from now. With 10 folk, listing 2 has the seller
        // at index 14 % 10 = 4.
        nlohmann::json listing = {
            {"recordId", recordId},
            {"price", stock.price},
            {"amount", stock.amount},
            {"type", stock.type},
            {"id", stock.id},
            {"level", 1},
            {"seller", folk.empty() ? "" : nameOf(folk[std::size_t(recordId * 7) % folk.size()])},
            // Kept as distances from now until served.
            {"lastTime", DAY_MS * (1 + recordId % 2) + recordId * 3'600'000},
            {"auctionTime", -recordId * 1'800'000},
        };
        const auto* row = goods(stock.type, stock.id);
        // Cards and goods without a table row get the second type 0; only equipment takes its
        // level from its row, the rest stay at 1.
        listing["secondType"] = row && stock.type != 3 ? whole(*row, "type") : 0;
        if (row && stock.type == 2) listing["level"] = whole(*row, "level");
        listings_.push_back(std::move(listing));
        ++recordId;
    }
}

// Works on a copy, so the stored distances stay as they are. As now is added at each call, a
// made-up listing does not run out.
nlohmann::json Market::served(const nlohmann::json& listing, long long nowMs) const {
    auto served = listing;
    served["lastTime"] = nowMs + whole(listing, "lastTime");
    served["auctionTime"] = nowMs + whole(listing, "auctionTime");
    return served;
}

// Visits made-up listings first, with an empty seller, then those of other accounts with the
// account as seller. The listing handed to visit may be a temporary, so a callback must copy what
// it wants to keep.
void Market::eachOnSale(
    const Accounts& accounts, const std::string& account, long long nowMs,
    const std::function<void(const nlohmann::json& listing, const std::string& seller)>& visit) const {
    // A changeable copy is needed because bought may add the missing list to it; the copy is not
    // saved.
    auto buyer = accounts.game(account);
    const auto& bought = Market::bought(buyer);
    for (const auto& listing : listings_)
        if (std::find(bought.begin(), bought.end(), listing["recordId"]) == bought.end())
            visit(served(listing, nowMs), "");
    accounts.eachGame([&](const std::string& seller, const nlohmann::json& game) {
        // A hero's own listings are left out, so none of the lookups built on this can offer them
        // back to their seller.
        if (seller == account) return;
        // A listing whose end equals now is already over.
        for (const auto& listing : onSale(game))
            if (listing.is_object() && whole(listing, "lastTime") > nowMs) visit(listing, seller);
    });
}

// Type 3 finds nothing here, because cards have no category and are reached through search.
std::vector<nlohmann::json> Market::shelf(const Accounts& accounts, const std::string& account, long long type,
                                          long long secondType, long long nowMs) const {
    std::vector<nlohmann::json> found;
    eachOnSale(accounts, account, nowMs, [&](const nlohmann::json& listing, const std::string&) {
        if (type != 3 && whole(listing, "type") == type && whole(listing, "secondType") == secondType)
            found.push_back(listing);
    });
    std::stable_sort(found.begin(), found.end(), cheaper);
    return found;
}

std::vector<nlohmann::json> Market::search(const Accounts& accounts, const std::string& account,
                                           const std::string& part, long long nowMs) const {
    std::vector<nlohmann::json> found;
    // An empty part would be found in every name and return the whole market.
    if (part.empty()) return found;
    eachOnSale(accounts, account, nowMs, [&](const nlohmann::json& listing, const std::string&) {
        if (name(listing).find(part) != std::string::npos) found.push_back(listing);
    });
    std::stable_sort(found.begin(), found.end(), cheaper);
    return found;
}

// Keeps the first match while the visit runs on to the end. An id that is sold, expired or the
// hero's own comes back as nullopt, and an empty seller in the result marks a made-up listing.
std::optional<Market::Found> Market::find(const Accounts& accounts, const std::string& account, long long recordId,
                                          long long nowMs) const {
    std::optional<Found> found;
    eachOnSale(accounts, account, nowMs, [&](const nlohmann::json& listing, const std::string& seller) {
        if (!found && whole(listing, "recordId") == recordId) found = Found{listing, seller};
    });
    return found;
}

nlohmann::json Market::page(const std::vector<nlohmann::json>& listings, long long page, long long number) {
    // Prevents a division by zero in the next line.
    number = std::max(1LL, number);
    // Rounds up: 7 listings at 3 to a page give (7 + 2) / 3 = 3 pages, the last holding one. No
    // listings give 0 pages.
    long long pages = (static_cast<long long>(listings.size()) + number - 1) / number;
    nlohmann::json auctions = nlohmann::json::array();
    // A page outside the range returns no entries but still the page count.
    if (page >= 1 && page <= pages)
        for (long long i = (page - 1) * number; i < page * number && i < static_cast<long long>(listings.size()); ++i) {
            auto entry = listings[std::size_t(i)];
            // The seller's name is removed from the copy that is sent; the listings passed in keep
            // it.
            entry.erase("seller");
            auctions.push_back(std::move(entry));
        }
    return {{"sumPage", pages}, {"auctions", auctions}};
}

// Builds a listing without storing it. The new id is one above the highest in any account's
// selling or waiting list, so each listing must be stored before the next is built.
nlohmann::json Market::listing(const Accounts& accounts, const nlohmann::json& game, long long type, long long id,
                               long long amount, long long price, long long level, long long nowMs,
                               long long durationMs) const {
    // With no player listing anywhere, the first one gets exactly FIRST_LISTED.
    long long recordId = FIRST_LISTED - 1;
    auto highest = [&](const nlohmann::json& state) {
        if (!state.is_object() || !state.contains("auction") || !state["auction"].is_object()) return;
        for (const char* name : {"selling", "waiting"}) {
            const auto& list = state["auction"].value(name, nlohmann::json());
            if (!list.is_array()) continue;
            for (const auto& entry : list)
                if (entry.is_object()) recordId = std::max(recordId, whole(entry, "recordId"));
        }
    };
    accounts.eachGame([&](const std::string&, const nlohmann::json& state) { highest(state); });
    // The game passed in may hold listings that are not saved yet, so it is counted besides the
    // stored accounts.
    highest(game);
    const auto* row = goods(type, id);
    return {{"recordId", recordId + 1},
            {"price", price},
            {"amount", amount},
            {"type", type},
            {"secondType", row && type != 3 ? whole(*row, "type") : 0},
            {"id", id},
            {"lastTime", nowMs + durationMs},
            {"auctionTime", nowMs},
            {"level", level},
            {"seller", nameOf(game)}};
}

// Accepts 0 for one day and 1 for two; any other value gives nullopt, which the caller has to
// handle.
std::optional<long long> Market::duration(long long dayType) {
    if (dayType == 0) return DAY_MS;
    if (dayType == 1) return 2 * DAY_MS;
    return std::nullopt;
}

// Null for an unknown type as well as for an id without a row, so callers test only the pointer.
const nlohmann::json* Market::goods(long long type, long long id) const {
    switch (type) {
        case 1: return tables_.row("cfg_item", "cfgItemId", id);
        case 2: return tables_.row("cfg_equipment", "cfgEquipmentId", id);
        case 3: return tables_.row("cfg_card", "cfgCardId", id);
        default: return nullptr;
    }
}

// Goods without a row or a text name give an empty string, which search can never match.
std::string Market::name(const nlohmann::json& listing) const {
    const auto* row = goods(whole(listing, "type"), whole(listing, "id"));
    if (!row) return "";
    const auto& name = row->value("name", nlohmann::json());
    return name.is_string() ? name.get<std::string>() : "";
}

// Holds whole listings; onSale reads this list to offer them to other accounts.
nlohmann::json& Market::selling(nlohmann::json& game) { return part(game, "selling"); }
// Entries here are not offered to buyers, yet listing counts their ids so that a new one does not
// repeat them.
nlohmann::json& Market::waiting(nlohmann::json& game) { return part(game, "waiting"); }
// Holds bare record ids, unlike the other two lists; eachOnSale uses them to hide made-up listings
// from this hero alone.
nlohmann::json& Market::bought(nlohmann::json& game) { return part(game, "bought"); }
