#pragma once

#include <string>

#include "CellRenderer.h"

class RadioButtonGroup;

/// A cell that belongs to a radio group while its skin is on the stage: by default the group of all cells that
/// share the skin's parent, which may stand with nothing selected. A click selects the cell before the cell
/// passes the click on.
class RadionCellRenderer : public CellRenderer {
public:
    RadionCellRenderer(Made made, Ref<Clip> skin) : CellRenderer(made, std::move(skin)) {}

    virtual bool selected() const { return selected_; }
    /// Asks the group; without one, only the flag changes.
    virtual void setSelected(bool value);
    virtual const std::string& groupName() const { return groupName_; }
    /// Leaves the current group for the one of that name.
    virtual void setGroupName(const std::string& name);
    virtual const Ref<Object>& value() const { return data(); }
    virtual void setValue(Ref<Object> value) { setData(std::move(value)); }

protected:
    void construct() override;
    void configUI() override;
    virtual void onRemoveFromGroup();
    virtual void onClick();
    virtual void handleChange();

    /// Whether a click selects the cell.
    bool autoSelect = true;

private:
    void addToGroup();
    void leaveGroup();

    bool selected_ = false;
    Ref<RadioButtonGroup> defaultGroup_;
    std::string groupName_;
};
