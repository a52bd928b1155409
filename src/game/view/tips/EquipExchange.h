#pragma once

#include <cstdint>

/// What a reply to wearing or taking off a piece does to the inventory and the hero's parts.
class EquipExchange {
public:
    EquipExchange() = delete;

    /// The piece leaves its bag cell, the piece the part held goes back to the bag, and the new one is worn there;
    /// `bind` binds it, as wearing does unless the older bag tip sent it.
    static void worn(std::int32_t equipmentId, int part, bool bind);
    /// The piece leaves the part and the hero's cell.
    static void takenOff(std::int32_t equipmentId, int part);
};
