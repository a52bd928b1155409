#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

class Clip;
class CustomList;
class Event;

/// The lists name each row by its place, and a row's controls find their entry through that name; down a list the
/// rows' backgrounds take turns.

/// The place a row is named by: its name read whole as a number; none for any other name.
std::optional<std::size_t> placeNamed(std::string_view name);
/// The place of the row that holds the tapped control, a row button or a part of the row, by the row's name; none
/// for a control outside such a row, and none while the list is dragged: a drag that ends on a row is no tap on it.
std::optional<std::size_t> tappedRow(const CustomList& list, Event& e);
/// Shades a row by its place from 0: its background `bg` on frame 1 at even places, 2 at odd ones.
void shadeRow(Clip& row, std::size_t place);
