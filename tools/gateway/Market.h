#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Accounts.h"
#include "OtherPlayers.h"
#include "Tables.h"

namespace refusal {
/// The listing was bought or taken off the shelf.
constexpr int LISTING_GONE = 1760;
}  // namespace refusal

/// The auction market of the practice world. A listing is one JSON record:
///   {recordId, price (yuanbao), amount, type: 1 item, 2 equipment, 3 card, secondType (the goods' kind in its
///    table: an item's or a piece's `type`, 0 for a card), id (the goods' row in cfg_item, cfg_equipment or cfg_card),
///    lastTime and auctionTime (server milliseconds), level, seller (the seller's name)}
/// Made-up players keep listings in every category but one, the same on every start; a hero's own listings and the
/// goods waiting for it are its account's, kept in the game state under "auction" as {selling, waiting, bought}:
/// `bought` holds the record ids of the made-up listings this account has bought, which are gone for it alone.
/// Another account's listings are on sale to every other account until one buys them or they come off the shelf.
class Market {
public:
    /// Made-up listings have record ids from 1; an account's own from here, unique among accounts.
    static constexpr long long FIRST_LISTED = 100001;
    static constexpr long long DAY_MS = 86'400'000;

    explicit Market(const Tables& tables, const OtherPlayers& others);

    /// Where a listing is on sale: the made-up market (`seller` empty) or the account named.
    struct Found {
        nlohmann::json listing;
        std::string seller;
    };

    /// What a buyer of this account sees on sale in a category, best price first: the made-up listings it has not
    /// bought, then every other account's. Cards have no category: they are found by name alone.
    std::vector<nlohmann::json> shelf(const Accounts& accounts, const std::string& account, long long type,
                                      long long secondType, long long nowMs) const;
    /// What a buyer of this account sees on sale whose goods' name holds `part`.
    std::vector<nlohmann::json> search(const Accounts& accounts, const std::string& account, const std::string& part,
                                       long long nowMs) const;
    /// A listing this account may buy, by record id; nothing when it is gone, or is the account's own.
    std::optional<Found> find(const Accounts& accounts, const std::string& account, long long recordId,
                              long long nowMs) const;

    /// One page of listings as the market answers it: {sumPage, auctions}; pages count from 1, and a page past the
    /// last is empty.
    static nlohmann::json page(const std::vector<nlohmann::json>& listings, long long page, long long number);

    /// A new listing of goods by this account's hero, for sale from `nowMs` for `durationMs`, with a record id no
    /// account has used.
    nlohmann::json listing(const Accounts& accounts, const nlohmann::json& game, long long type, long long id,
                           long long amount, long long price, long long level, long long nowMs,
                           long long durationMs) const;
    /// How long a sale of this duration choice lasts: 0 one day, 1 two days; nothing for any other choice.
    static std::optional<long long> duration(long long dayType);

    /// The goods' row in its table; null for an unknown kind or id.
    const nlohmann::json* goods(long long type, long long id) const;
    /// The goods' name; empty for unknown goods.
    std::string name(const nlohmann::json& listing) const;

    /// The account's part of the market in its game state, made when missing: each a list.
    static nlohmann::json& selling(nlohmann::json& game);
    static nlohmann::json& waiting(nlohmann::json& game);
    static nlohmann::json& bought(nlohmann::json& game);

private:
    /// The listings as served at `nowMs`: the made-up ones keep their distance from the end of their sale.
    nlohmann::json served(const nlohmann::json& listing, long long nowMs) const;
    void eachOnSale(const Accounts& accounts, const std::string& account, long long nowMs,
                    const std::function<void(const nlohmann::json& listing, const std::string& seller)>& visit) const;

    const Tables& tables_;
    std::vector<nlohmann::json> listings_;
};
