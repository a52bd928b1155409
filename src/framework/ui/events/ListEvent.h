/*
 * Carries a cell's column, row, index and item, fixed at construction and read through getters. An
 * index of -1 or a null item means that none was given.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/events/Event.h"

/// A pointer action on one cell of a list, with the cell's place and item.
class ListEvent : public Event {
public:
    // Column comes before row, and both are plain integers, so swapped arguments still compile:
    // `(ITEM_CLICK, false, false, 2, 5)` means column 2, row 5.
    explicit ListEvent(std::string type, bool bubbles = false, bool cancelable = false, std::int32_t columnIndex = -1,
                       std::int32_t rowIndex = -1, std::int32_t index = -1, Ref<Object> item = nullptr)
        : Event(std::move(type), bubbles, cancelable),
          rowIndex_(rowIndex),
          columnIndex_(columnIndex),
          index_(index),
          item_(std::move(item)) {}
    // The copy refers to the same item object; the item itself is not duplicated.
    std::unique_ptr<Event> clone() const override { return std::make_unique<ListEvent>(*this); }
    // Shows only whether there is an item, never its contents.
    std::string toString() const {
        auto flag = [](bool b) { return b ? "true" : "false"; };
        return "[ListEvent type=\"" + type() + "\" bubbles=" + flag(bubbles()) + " cancelable=" + flag(cancelable()) +
               " columnIndex=" + std::to_string(columnIndex_) + " rowIndex=" + std::to_string(rowIndex_) +
               " index=" + std::to_string(index_) + " item=" + (item_ ? "[object]" : "null") + "]";
    }

    std::int32_t rowIndex() const { return rowIndex_; }
    std::int32_t columnIndex() const { return columnIndex_; }
    std::int32_t index() const { return index_; }
    const Ref<Object>& item() const { return item_; }

    static constexpr const char* ITEM_ROLL_OUT = "itemRollOut";
    static constexpr const char* ITEM_ROLL_OVER = "itemRollOver";
    static constexpr const char* ITEM_CLICK = "itemClick";
    static constexpr const char* ITEM_DOUBLE_CLICK = "itemDoubleClick";
    // These two values are spelled with underscores, unlike the four above, so listeners should
    // use the constants.
    static constexpr const char* ITEM_MOUSE_DOWN = "item_mouse_down";
    static constexpr const char* ITEM_MOUSE_UP = "item_mouse_up";

private:
    std::int32_t rowIndex_;
    std::int32_t columnIndex_;
    std::int32_t index_;
    // A counted reference: the item lives at least as long as the event or a clone of it.
    Ref<Object> item_;
};
