#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/market/AuctionBaseSO.h"
#include "platform/core/Value.h"

class Clip;
class Event;
class TextField;

/// The listing rows that every list of the market shares: `item1` to `item3` of a view's skin, each holding the
/// name `itsname` (markup), a price text of the view's own and the cell `grid` with its picture holder `sp`, badge
/// layer `topLayer`, quality clip `quality` and count `num`. A view keeps its three row clips, reads a reply's
/// `auctions` with `read`, draws the page's listings with `draw` and opens a tapped cell's tip with `showTip`:
///
///     rows_ = MarketRow::rowsOf(*skin_);
///     listings_ = MarketRow::read(data["auctions"], "market auctions");
///     MarketRow::draw(rows_, listings_, "lev");        // nullptr: the view writes no price
///     ... grid tap: if (auto k = MarketRow::placeOf(e)) MarketRow::showTip(*listings_[*k]);
///
/// The sell view draws the hero's own goods, named by kind and table row, with `drawGoods` into its rows and its
/// detail. Goods of a missing row or an unknown `type` draw blank (no name, no picture) and their row's buttons
/// still act.
class MarketRow {
public:
    static constexpr int ROWS = 3;
    static constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3;

    MarketRow() = delete;

    /// The rows `item1` to `item3` of a view's skin, in order.
    static std::vector<Ref<Clip>> rowsOf(const Clip& skin);
    /// The listings of a reply's `auctions`, each value in its type and range; a list past the common bound or an
    /// entry that breaks them refuses the reply.
    static std::vector<Ref<AuctionBaseSO>> read(const Value& auctions, std::string_view what);

    /// Draws `listings` into the rows, one each, the price into the part `price` of each row unless it is null;
    /// rows after the last listing are hidden, and listings beyond the rows are not drawn.
    static void draw(const std::vector<Ref<Clip>>& rows, const std::vector<Ref<AuctionBaseSO>>& listings,
                     const char* price);
    /// Draws one listing into its row and shows the row.
    static void drawOne(Clip& row, const AuctionBaseSO& listing, const char* price);
    static void hideAll(const std::vector<Ref<Clip>>& rows);

    /// Draws goods of a kind (1 item, 2 equipment, 3 card) and their row in that kind's table into a kit cell:
    /// the picture into `sp`, a fragment's badge onto `topLayer`, the quality's frame (none for a card) and the
    /// count in `num`, empty at 0. `name`, when given, takes their name in their quality's colour (a card's plain).
    static void drawGoods(Clip& grid, TextField* name, int kind, std::int32_t cfgId, std::int32_t amount);
    /// Empties a cell and, when given, a name.
    static void clear(Clip& grid, TextField* name);

    /// The place (0 to 2) of the row that a tapped control lies in, found by the row's name; none for a control
    /// outside the rows.
    static std::optional<std::size_t> placeOf(Event& e);
    /// The look-only tip of the listing's goods, found by their id alone; a card opens none.
    static void showTip(const AuctionBaseSO& listing);

    /// The page count of `count` entries, three a page, as the lists that page over what they hold count it.
    static std::int32_t pagesOf(std::size_t count);
};
