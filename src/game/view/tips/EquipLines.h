#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/cfg/CfgEquipmentSuit.h"

/// The attribute lines the equipment tips write: labels, base values scaled by the strengthening level, rolled
/// values and suit bonuses, and the rows they come from.
class EquipLines {
public:
    EquipLines() = delete;

    /// The attribute's name, or the empty text for a type no attribute has.
    static std::string label(int type);
    /// Hit and the two dodges are fractions, shown as percentages.
    static bool isRate(int type);

    /// The strengthening factor of a level and forge type: the last row of the forge table that matches both;
    /// nothing when none does.
    static std::optional<double> forgeFactor(std::int32_t level, std::int32_t type);
    /// The suit that lists the equipment, the first one met; empty when it belongs to none.
    static Ref<CfgEquipmentSuit> suitOf(std::int32_t cfgEquipmentId);
    /// Whether the hero wears a piece of this equipment.
    static bool isWorn(std::int32_t cfgEquipmentId);

    /// A base attribute: health as "+max", the others as "min-max", each value cut to a whole number, scaled,
    /// and cut again; rates as "min%-max%", scaled and then cut.
    static std::string baseLine(int type, double min, double max, double factor);
    /// A rolled attribute: rates as a whole percentage, the others as a whole number.
    static std::string rolledLine(int type, double value);
    /// A suit bonus, a fraction shown as a percentage as it is, fraction and all.
    static std::string suitLine(int type, double value);

    /// The whole part of a number, toward zero; a missing number counts as 0.
    static std::int64_t whole(double value);
    /// The whole part of a value strengthened by a factor, the noise of the multiplication cleared first.
    static std::int64_t wholeScaled(double value, double factor) { return whole(clean(value * factor)); }

private:
    static double clean(double value);
};
