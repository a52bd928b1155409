#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"

class Container;
class Record;

/// How the dungeon's dialogs draw a piece of goods they do not own: its picture (an equipment fragment shows
/// its equipment's picture under the fragment badge), its quality and its name in the quality's colour, and the
/// look-only tip a tap on it opens.
class EctypeGoods {
public:
    EctypeGoods() = delete;

    /// The row of an item, equipment or card id, or empty (logged) when no table holds it.
    static Ref<Record> row(std::int32_t cfgId);
    /// Lays the picture of an item or equipment row into `picture`, and a fragment's badge into `badge`, both in
    /// the picture's own 100 × 100 measure. Answers false for a row of another kind, which lays nothing.
    static bool lay(const Record& row, Container& picture, Container& badge);
    /// The card picture numbered `picture` (icon/card/), with no quality frame.
    static void layCard(std::int32_t picture, Container& holder);
    /// The row's quality, 0 for a kind without one.
    static int quality(const Record& row);
    /// The row's name in its quality's colour, as markup.
    static std::string colouredName(const Record& row);
    /// Opens the look-only tip of an item or equipment row; another kind opens nothing.
    static void showTip(const Record& row);
};
