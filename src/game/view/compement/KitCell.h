#pragma once

#include <cstdint>
#include <string>

class Clip;
class Container;

/// The kit cell that lists of rewards and goods draw into: a picture holder `sp`, a badge layer `topLayer`, a
/// quality clip `quality` (frames 1 to 5) and a count `num`. Its pictures are icon views that take no taps.
///
///     KitCell::clear(*cell);                                   // a reused cell starts over
///     KitCell::drawItem(*cell, cfgItemId, amount);             // an item by its cfg_item row
///     KitCell::draw(*cell, Assets::item(KitCell::SILVER), 1, silver);
class KitCell {
public:
    /// The item pictures that stand for the currencies.
    static constexpr int GOLD = 1001, VOUCHERS = 2001, SILVER = 3001;
    /// A cell's picture measures this much each way.
    static constexpr double SIZE = 100;

    KitCell() = delete;

    /// Empties the picture, the badge and the count, and hides the quality.
    static void clear(Clip& cell);
    /// Draws the picture at `path` and, when `fragment`, a fragment's badge. A `quality` of 1 or more shows that
    /// frame (the last one past it); 0 leaves the quality clip as it is. The count shows an amount above 0 and is
    /// left as it is at 0.
    static void draw(Clip& cell, std::string path, int quality, std::int64_t amount, bool fragment = false);
    /// Draws an item by its cfg_item row: the row's picture among the items (a fragment's too, under its badge)
    /// and its quality. A missing row draws no picture and no quality, only the count.
    static void drawItem(Clip& cell, std::int32_t cfgItemId, std::int64_t amount);
    /// Lays a fragment's badge on a badge layer, at its right edge.
    static void badge(Container& layer);
};
