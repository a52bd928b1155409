/*
 * Ties a cell to the radio group of the container its skin lies in. The cell joins when its skin
 * has a parent or reaches the stage, and leaves when the skin is taken off it. While it is in a
 * group, `setSelected` only asks the group; the group's change event then reaches `handleChange`
 * in its members, so the cell losing the selection is updated along with the one gaining it.
 */
#include "RadionCellRenderer.h"

#include <vector>

#include "RadioButtonGroup.h"
#include "platform/codec/Uid.h"
#include "platform/core/Runtime.h"
#include "platform/events/InputEvents.h"

namespace {

// One name per container, so that the cells whose skins share a parent share a group.
struct ContainerNames : Object {
    std::vector<std::pair<Weak<Container>, std::string>> names;
};

const std::string& nameOf(Container* container) {
    auto& names = Runtime::current().single<ContainerNames>().names;
    // Dead containers are dropped first, so that a new container at a reused address cannot pick
    // up an old one's name.
    std::erase_if(names, [](const auto& entry) { return !entry.first.alive(); });
    for (const auto& [weak, name] : names)
        if (weak.address() == container) return name;
    return names.emplace_back(container, Uid::create()).second;
}

}  // namespace

void RadionCellRenderer::configUI() {
    // Before the cell's own listeners, so the selection is made before the click goes on.
    if (autoSelect) display()->on(MouseEvent::CLICK, this, &RadionCellRenderer::onClick, kForwardPriority);
    CellRenderer::configUI();
}

void RadionCellRenderer::construct() {
    CellRenderer::construct();
    if (display()->parent())
        addToGroup();
    else
        display()->on(Event::ADDED_TO_STAGE, this, &RadionCellRenderer::addToGroup);
    display()->on(Event::REMOVED_FROM_STAGE, this, &RadionCellRenderer::onRemoveFromGroup);
}

void RadionCellRenderer::addToGroup() {
    display()->off(Event::ADDED_TO_STAGE, this, &RadionCellRenderer::addToGroup);
    Container* parent = display()->parent();
    if (!parent) return;
    // A group made here allows an empty selection. `setGroupName` then finds this same group by
    // name, so the setting holds.
    Ref<RadioButtonGroup> group = RadioButtonGroup::getGroup(nameOf(parent), true);
    group->addRadioButton(this);
    group->on(Event::CHANGE, this, &RadionCellRenderer::handleChange);
    groupName_ = group->name();
}

void RadionCellRenderer::setGroupName(const std::string& name) {
    if (name == groupName_) return;
    // Must come before `addRadioButton`, which sends a cell of another name back to this method
    // and would do so without end.
    groupName_ = name;
    leaveGroup();
    defaultGroup_ = RadioButtonGroup::getGroup(name);
    defaultGroup_->addRadioButton(this);
    defaultGroup_->on(Event::CHANGE, this, &RadionCellRenderer::handleChange);
}

void RadionCellRenderer::leaveGroup() {
    if (!defaultGroup_) return;
    defaultGroup_->removeRadioButton(this);
    defaultGroup_->off(Event::CHANGE, this, &RadionCellRenderer::handleChange);
    defaultGroup_ = nullptr;
}

void RadionCellRenderer::onRemoveFromGroup() {
    if (defaultGroup_) {
        leaveGroup();
        // With the name kept, a return to the same parent would skip `setGroupName` and leave
        // `defaultGroup_` empty.
        groupName_.clear();
    }
    display()->on(Event::ADDED_TO_STAGE, this, &RadionCellRenderer::addToGroup);
}

void RadionCellRenderer::onClick() { setSelected(true); }

void RadionCellRenderer::setSelected(bool value) {
    if (!defaultGroup_) {
        // Without a group the flag is just stored, and no event is sent.
        selected_ = value;
        return;
    }
    defaultGroup_->setSelection(value ? this : nullptr);
}

void RadionCellRenderer::handleChange() {
    selected_ = defaultGroup_ && defaultGroup_->selection() == this;
    dispatch(Event(Event::CHANGE, true));
}
