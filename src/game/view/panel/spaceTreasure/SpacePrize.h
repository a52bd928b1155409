#pragma once

#include <cstdint>
#include <string>

class Clip;

/// How space treasure draws a prize of "cfg_random" into a prize cell (parts `quality`, `sp`, `grid/topLayer`,
/// `num`): an item's picture, equipment and fragments with the equipment's picture (a fragment under its badge),
/// a card's picture without a quality frame, and the prize's amount. Each drawing starts from an empty cell, and
/// a prize the tables lack leaves it empty.
class SpacePrize {
public:
    SpacePrize() = delete;

    /// Draws prize `index` into `cell`; answers whether the tables knew it.
    static bool draw(Clip& cell, std::int32_t index);
    /// The name of prize `index`'s reward, or empty.
    static std::string name(std::int32_t index);
    /// Empties the cell: no picture, badge, frame or amount.
    static void clear(Clip& cell);
};
