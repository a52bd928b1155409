#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Object.h"

class CfgShop;
class Record;

/// What one row of the mall's table sells, as its goods row draws it: the goods' own record by the row's kind,
/// the picture's path, the quality frame and whether it wears the fragment badge.
struct MallGoods {
    /// Kinds of a row: an item, a piece of equipment, a card, and an item always drawn from the item pictures.
    static constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3, PLAIN_ITEM = 4;

    Ref<Record> row;
    std::string name;
    std::string picture;
    /// The frame of the quality clip; 0 for a card, which has none.
    int quality = 0;
    bool fragment = false;

    /// The goods of a table row; none when its kind is unknown or its goods' table lacks the id.
    static std::optional<MallGoods> of(const CfgShop& offer);
    /// The name of an item, equipment or card record; empty for another record.
    static std::string nameOf(const Record& row);
};
