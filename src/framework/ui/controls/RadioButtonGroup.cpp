/*
 * Keeps named groups of cells in one registry per runtime, each group holding its own selection.
 * `getGroup` finds or makes a group, cells join through `addRadioButton`, and `setSelection`
 * reports an accepted change by an event. The registry owns the groups but the cells are held
 * weakly, so counts and indexes go through `members`, which passes over cells that are gone.
 */
#include "RadioButtonGroup.h"

#include <algorithm>
#include <map>

#include "RadionCellRenderer.h"
#include "platform/core/Runtime.h"

namespace {

// How many groups `getGroup` makes between two sweeps of the empty ones.
constexpr std::uint32_t kSweepEvery = 30;

struct Registry : Object {
    std::map<std::string, Ref<RadioButtonGroup>, std::less<>> groups;
    std::uint32_t groupCount = 0;
};

Registry& registry() { return Runtime::current().single<Registry>(); }

}  // namespace

RadioButtonGroup::RadioButtonGroup(std::string name, bool allowNoSelect)
    : allowNoSelect_(allowNoSelect), name_(std::move(name)) {
    registry().groups[name_] = Ref<RadioButtonGroup>(this);
}

Ref<RadioButtonGroup> RadioButtonGroup::getGroup(const std::string& name, bool allowNoSelect) {
    auto& all = registry();
    // `allowNoSelect` counts only when the group is made; a group found here keeps its own
    // setting.
    if (auto found = all.groups.find(name); found != all.groups.end()) return found->second;
    auto group = make<RadioButtonGroup>(name, allowNoSelect);
    // The new group is already in the registry, put there by its constructor, and has no members
    // yet, hence its exemption from the sweep.
    if (++all.groupCount % kSweepEvery == 0)
        std::erase_if(all.groups,
                      [&](const auto& entry) { return entry.second != group && entry.second->numRadioButtons() == 0; });
    return group;
}

std::vector<Ref<RadionCellRenderer>> RadioButtonGroup::members() const {
    std::vector<Ref<RadionCellRenderer>> live;
    for (const auto& weak : radioButtons_)
        if (auto button = weak.lock()) live.push_back(std::move(button));
    return live;
}

void RadioButtonGroup::addRadioButton(RadionCellRenderer* button) {
    // The cell takes the name and then calls back here with the names equal, so it is that second
    // call that adds it.
    if (button->groupName() != name_) {
        button->setGroupName(name_);
        return;
    }
    radioButtons_.emplace_back(button);
}

void RadioButtonGroup::removeRadioButton(RadionCellRenderer* button) {
    // Cells are compared by address, and entries of dead cells go at the same time.
    std::erase_if(radioButtons_, [&](const auto& weak) { return weak.address() == button || !weak.alive(); });
    if (selection() == button) selection_ = nullptr;
}

void RadioButtonGroup::setSelection(RadionCellRenderer* button) {
    // Where an empty selection is allowed, every call passes, so selecting the same cell twice
    // sends the event twice.
    if (!allowNoSelect_ && (!button || button == selection() || getRadioButtonIndex(button) < 0)) return;
    selection_ = button;
    dispatch(Event(Event::CHANGE, true));
}

Ref<Object> RadioButtonGroup::selectedData() const {
    RadionCellRenderer* selected = selection();
    return selected ? selected->value() : nullptr;
}

void RadioButtonGroup::setSelectedData(const Ref<Object>& value) {
    for (const auto& button : members())
        if (button->value() == value) {
            setSelection(button.get());
            return;
        }
}

std::int32_t RadioButtonGroup::getRadioButtonIndex(const RadionCellRenderer* button) const {
    const auto live = members();
    for (std::size_t i = 0; i < live.size(); ++i)
        if (live[i].get() == button) return static_cast<std::int32_t>(i);
    return -1;
}

Ref<RadionCellRenderer> RadioButtonGroup::getRadioButtonAt(std::int32_t index) const {
    const auto live = members();
    if (index < 0 || index >= static_cast<std::int32_t>(live.size())) return nullptr;
    return live[index];
}

std::int32_t RadioButtonGroup::numRadioButtons() const { return static_cast<std::int32_t>(members().size()); }
