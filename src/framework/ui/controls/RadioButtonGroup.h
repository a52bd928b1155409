#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

class RadionCellRenderer;

/// Radio cells that keep at most one of them selected. Groups are registered by name for the whole run; each
/// accepted change of the selection sends "change".
class RadioButtonGroup : public EventDispatcher {
public:
    /// Registers itself under the name, in place of any group registered under it.
    explicit RadioButtonGroup(std::string name, bool allowNoSelect = false);

    /// The group of that name, made when there is none. Every 30th group made here clears the registry of the
    /// groups that have no members, sparing the one it returns.
    static Ref<RadioButtonGroup> getGroup(const std::string& name, bool allowNoSelect = false);

    const std::string& name() const { return name_; }
    /// A cell of another group name moves here through its own `setGroupName`.
    void addRadioButton(RadionCellRenderer* button);
    /// Takes the cell out; when it was the selection, nothing is selected, without an event.
    void removeRadioButton(RadionCellRenderer* button);
    RadionCellRenderer* selection() const { return selection_.lock().get(); }
    /// Without an empty selection allowed, only a change to another member counts.
    void setSelection(RadionCellRenderer* button);
    /// The selected member's value, or empty.
    Ref<Object> selectedData() const;
    /// Selects the first member of that value; none of it, nothing happens.
    void setSelectedData(const Ref<Object>& value);
    std::int32_t getRadioButtonIndex(const RadionCellRenderer* button) const;
    /// Empty past the ends.
    Ref<RadionCellRenderer> getRadioButtonAt(std::int32_t index) const;
    std::int32_t numRadioButtons() const;

private:
    std::vector<Ref<RadionCellRenderer>> members() const;

    bool allowNoSelect_;
    std::string name_;
    // Held weakly: a cell belongs to whoever shows it, and it holds its group.
    std::vector<Weak<RadionCellRenderer>> radioButtons_;
    Weak<RadionCellRenderer> selection_;
};
