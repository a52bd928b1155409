#pragma once

#include <nlohmann/json.hpp>

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int NOT_YOUR_GOODS = 1800;
constexpr int NOT_TRADABLE = 1801;
constexpr int BAD_PRICE = 1802;
constexpr int BAD_DURATION = 1803;
constexpr int NOT_ON_SHELF = 1804;
constexpr int BAG_FULL = 1005;
}  // namespace refusal

/// The seller's side of the auction market and the delivery of goods bought: the hero lists its own goods, takes
/// its listings back off the shelf and collects what is waiting for it (see `Market`).
///
///   AUCTION_SELL {type: 1 item, 2 equipment, 3 card, dayType: 0 one day, 1 two days, id: the stack's, piece's or
///                 card's own id, price: yuanbao, 1 to 2147483647}
///                                  → {id}: the goods leave the hero whole (a stack with all its items) and 2000
///                                    silver with them; they go on sale under the hero's `selling`. Bound goods and
///                                    a worn piece are not for sale.
///   AUCTION_SELL_LIST {}           → {auctions}: the hero's listings, on sale or past their time, in listing order
///   AUCTION_LIST {}                → {auctions}: the goods waiting for the hero, bought or taken off
///   AUCTION_FETCH {recordId, type} → {reward}: type 2 puts a waiting entry into the bag, type 1 takes one of the
///                                    hero's listings off the shelf into the bag; a piece comes back as it was sold.
/// A listing keeps what left the hero under `goods`, which no reply shows.
class AuctionShelfCommands {
public:
    static constexpr long long FEE = 2000;
    static constexpr long long HIGHEST_PRICE = 2147483647;
    static constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3;
    static constexpr int TAKE_OFF = 1, COLLECT = 2;

    explicit AuctionShelfCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json sell(const Call& call);
    nlohmann::json selling(const Call& call);
    nlohmann::json waiting(const Call& call);
    nlohmann::json fetch(const Call& call);

    Context context_;
};
