#pragma once

#include <cstdint>

#include "framework/ui/core/UIComponent.h"

class List;

/// A cell of a list: one clip of the list's skin, with the item it shows and its place. The pointer actions on
/// its skin are sent again from the cell, where the list hears them.
class CellRenderer : public UIComponent {
public:
    CellRenderer(Made made, Ref<Clip> skin) : UIComponent(made, std::move(skin)) {}

    virtual const Ref<Object>& data() const { return data_; }
    virtual void setData(Ref<Object> value) { data_ = std::move(value); }
    virtual std::uint32_t column() const { return column_; }
    virtual void setColumn(std::uint32_t value) { column_ = value; }
    virtual std::uint32_t index() const { return index_; }
    virtual void setIndex(std::uint32_t value) { index_ = value; }
    virtual std::uint32_t row() const { return row_; }
    virtual void setRow(std::uint32_t value) { row_ = value; }
    /// The list that owns the cell, or empty once it has gone.
    virtual Ref<List> list() const;
    virtual void setList(List* value);

protected:
    void construct() override;
    void onDispatchEvent(Event& event) override { UIComponent::onDispatchEvent(event); }

    // Above the skin's own listeners, so the list hears of an action first.
    static constexpr int kForwardPriority = 999;

private:
    std::uint32_t column_ = 0;
    std::uint32_t index_ = 0;
    std::uint32_t row_ = 0;
    Ref<Object> data_;
    Weak<List> list_;
};
