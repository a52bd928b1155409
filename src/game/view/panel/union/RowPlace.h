#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

class DisplayObject;

/// The guild's lists name each row by its place, and a row's controls find their entry through that name.

/// The place a row is named by: its name read whole as a number; none for any other name.
std::optional<std::size_t> placeNamed(std::string_view name);
/// The place of the row that holds this control, by the row's name; none for a control outside such a row.
std::optional<std::size_t> rowPlace(const DisplayObject* control);
