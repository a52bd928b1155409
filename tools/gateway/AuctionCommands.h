#pragma once

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int OWN_LISTING = 1761;
constexpr int NO_SEARCH_NAME = 1762;
constexpr int BAD_PAGE_SIZE = 1763;
}  // namespace refusal

/// The buyer's side of the market (see `Market`): its shelves by category and by name, a page at a time, and the
/// purchase of a listing.
///
///   AUCTION {type, secondType, page, number} → {sumPage, auctions}: what the hero may buy in the category, best
///                                              price first; a page past the last has no listings
///   AUCTION_SEARCH {name, page, number}      → {sumPage, auctions}: the same for goods whose name holds `name`
///   AUCTION_BUY {recordId}                   → {gold}: the yuanbao left. The price is charged, the goods wait
///                                              for the buyer to collect them, a made-up listing is gone for the
///                                              buyer, and another account's leaves its shelf and pays its seller
/// A page holds 1 to `MOST_A_PAGE` listings; a name of the search is 1 to `NAME_CHARS` characters.
class AuctionCommands {
public:
    static constexpr long long MOST_A_PAGE = 50;
    static constexpr std::size_t NAME_CHARS = 32;

    explicit AuctionCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json shelf(const Call& call);
    nlohmann::json search(const Call& call);
    nlohmann::json buy(const Call& call);

    /// The page and its size the call asks for; a size out of bounds refuses it.
    static std::pair<long long, long long> pageOf(const Call& call);

    Context context_;
};
