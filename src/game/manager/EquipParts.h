#pragma once

#include <cstdint>

class EquipmentData;
class Value;

/// Where a piece of equipment is worn. Parts 1 … 4 take the equipment type of the same number, parts 5 and 6
/// take rings and parts 7 and 8 bracelets; which piece is in which part lives in `equipeDownDic` of
/// `HeroManager`. Every screen that wears or takes off a piece asks here, so that they all agree.
class EquipParts {
public:
    static constexpr int RING = 5;
    static constexpr int BRACELET = 6;

    EquipParts() = delete;

    /// The part a piece of this equipment type goes to. A ring goes to part 6 when part 5 is taken, else to part
    /// 5, and a bracelet likewise to 8 or 7: with both taken the new one replaces the second, whichever the
    /// player meant. Any other type is passed on as it is, for the server to judge.
    static int wearPart(int type);
    /// The part that a worn piece of this type leaves: for a ring or a bracelet the ring and bracelet part that
    /// holds this id, the last of 5 … 8 when several do, 0 when none holds it; any other type is its own part.
    static int takeOffPart(int type, std::int32_t equipmentId);
    /// The equipment type an empty part asks for.
    static int typeOfPart(int part);
    /// The equipment type of a piece from its table row; 0 when the row is missing.
    static int typeOf(const EquipmentData& equipment);

    /// What a wear reply {equipmentId, part} does to the store, for every screen that wears: the piece leaves its
    /// bag cell, the piece worn in the part before goes back to the first free bag cell, and the new one is worn
    /// in the part and shown in its cell. Wearing binds the piece, but for the bag's older tip (`binds` false).
    static void wear(const Value& reply, bool binds = true);
    /// What a take-off reply {equipmentId, part} does: the piece is worn no longer and its part and cell empty.
    static void takeOff(const Value& reply);
};
