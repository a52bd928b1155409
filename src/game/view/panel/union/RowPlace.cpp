/*
 * Turns a click on a row's control back into the row's place: the control's parent is taken as the
 * row, and the row's name is parsed as a number.
 */
#include "RowPlace.h"

#include <charconv>

#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "platform/clip/Clip.h"
#include "platform/display/Container.h"

std::optional<std::size_t> placeNamed(std::string_view name) {
    std::size_t place = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), place);
    // Parsing stops at the first character that is no digit, so the end check refuses "3a", while
    // "12" gives 12.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return place;
}

std::optional<std::size_t> tappedRow(const CustomList& list, Event& e) {
    if (list.touchState() == CustomList::DRAGGING) return std::nullopt;
    const DisplayObject* control = nullptr;
    // A SoundButton is reached through the clip it displays, whose parent is the row.
    if (auto* button = dynamic_cast<SoundButton*>(e.currentTarget()))
        control = button->display().get();
    else
        control = dynamic_cast<DisplayObject*>(e.currentTarget());
    const Container* row = control ? control->parent() : nullptr;
    if (!row) return std::nullopt;
    return placeNamed(row->name());
}

void shadeRow(Clip& row, std::size_t place) { row.part<Clip>("bg")->gotoAndStop(place % 2 == 0 ? 1 : 2); }
