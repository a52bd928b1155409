#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/market/AuctionBaseSO.h"
#include "platform/clip/Clip.h"
#include "platform/core/Value.h"

class TextField;

/// How the seller's views of the market draw goods into their rows and the sell detail. Goods are named by their
/// kind (1 item, 2 equipment, 3 card) and their row in that kind's table; goods of an unknown kind or row draw
/// blank. A cell is the kit cell: `sp` takes the picture, `topLayer` the fragment badge, `quality` shows the
/// quality's frame (hidden for a card) and `num` the count, empty at 0.
class ShelfGoods {
public:
    static constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3;
    /// Entries of a page in every market list.
    static constexpr std::size_t PAGE = 3;

    ShelfGoods() = delete;

    /// Empties the cell and the name.
    static void clear(Clip& grid, TextField* name);
    /// Draws the goods into the cell and, as markup, their name in their quality's colour (a card's plain).
    static void draw(Clip& grid, TextField* name, int kind, std::int32_t cfgId, std::int32_t amount);
    /// The look-only tip of an item or a piece; a card or unknown goods open nothing.
    static void showTip(int kind, std::int32_t cfgId);

    /// The pages of a list of `count` entries, at least one.
    static std::size_t pages(std::size_t count);
    /// Reads a reply's `auctions` as listings.
    static std::vector<Ref<AuctionBaseSO>> listings(const Value& data, std::string_view what);
    /// The number of a row of a page ("item1" … "item3" → 1 … 3) that a tapped control stands in, or 0.
    static std::size_t rowOf(const DisplayObject* control);
};
