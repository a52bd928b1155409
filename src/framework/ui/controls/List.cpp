/*
 * Shows one page of a collection in a fixed set of cell clips and reports pointer input on those
 * cells. Changes of data, page or selection are stored and marked invalid, and `draw` later
 * applies them in a fixed order: make the cells, fill them, settle the selection, fit the scroll
 * window, draw the cells. The selection itself lives in the radio group the cells share;
 * `selectedIndex_` and `selectedItem_` are the list's copies, refreshed by the group's change
 * event. Pointer events go through `cellOf`, which finds the cell whether it or a button laid over
 * it was hit.
 */
#include "List.h"

#include <algorithm>
#include <string>

#include "RadioButtonGroup.h"
#include "RadionCellRenderer.h"
#include "framework/ui/core/InvalidationType.h"
#include "framework/ui/events/ListEvent.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"

namespace {

constexpr const char* kHolder = "listHolder";
constexpr const char* kCellPrefix = "cell";

const char* itemEventOf(const std::string& pointer) {
    if (pointer == MouseEvent::MOUSE_DOWN) return ListEvent::ITEM_MOUSE_DOWN;
    if (pointer == MouseEvent::MOUSE_UP) return ListEvent::ITEM_MOUSE_UP;
    if (pointer == MouseEvent::ROLL_OUT) return ListEvent::ITEM_ROLL_OUT;
    if (pointer == MouseEvent::ROLL_OVER) return ListEvent::ITEM_ROLL_OVER;
    return nullptr;
}

}  // namespace

void List::construct() {
    DragBase::construct();
    setCellRenderer<CellRenderer>();
    // The number of clips in the holder fixes the page size for good; a page advances by that many
    // items until `setScrollSize` says otherwise.
    pageSize_ = scrollSize_ = display()->part<Container>(kHolder)->numChildren();
}

void List::setCellRenderer(CellClass cellClass) {
    cellClass_ = std::move(cellClass);
    invalidate(InvalidationType::STYLES);
}

void List::setDataProvider(Ref<ArrayCollection> collection) {
    if (!collection) return;
    // The old collection is let go first; still connected, its changes would go on invalidating
    // this list.
    if (dataProvider_) dataProvider_->off(CollectionEvent::COLLECTION_CHANGE, this, &List::handleDataChange);
    dataProvider_ = std::move(collection);
    dataProvider_->on(CollectionEvent::COLLECTION_CHANGE, this, &List::handleDataChange);
    currentPage_ = 1;
    calculatePage();
    invalidate(InvalidationType::DATA);
    // DATA alone keeps the scroll position; this flag makes `fitWindow` go back to the start.
    invalidate(InvalidationType::NOSCROLL);
}

void List::handleDataChange(CollectionEvent& event) {
    invalidate(InvalidationType::DATA);
    const std::string& kind = event.kind;
    // These three kinds are taken to leave the number of items alone, so only the others count the
    // pages again.
    if (kind != CollectionEventKind::REFRESH && kind != CollectionEventKind::UPDATE &&
        kind != CollectionEventKind::REPLACE)
        calculatePage();
}

// Pages overlap when a page advances by fewer items than it shows.
void List::calculatePage() {
    const auto length = static_cast<std::int32_t>(dataProvider_ ? dataProvider_->length() : 0);
    const std::int32_t step = std::max(scrollSize_, 1);
    // Rounds up the items left after the first page: with 10 items, 4 cells and a step of 3, (10 -
    // 4 + 2) / 3 + 1 gives 3 pages, starting at items 0, 3 and 6. The step of at least 1 keeps the
    // division valid.
    totalPage_ = length <= pageSize_ ? 1 : (length - pageSize_ + step - 1) / step + 1;
    // A page that no longer exists falls back to the first, not to the last.
    if (currentPage_ > totalPage_) currentPage_ = 1;
}

void List::setEnabled(bool value) {
    DragBase::setEnabled(value);
    for (const auto& cell : cellRenderers_) cell->setEnabled(value);
}

// The index is a cell's place on the page, not an item's place in the collection, and -1 clears
// the selection. It takes effect only while the list is selectable and its cells form a radio
// group.
void List::setSelectedIndex(std::int32_t value) {
    selectedIndex_ = value;
    invalidate(InvalidationType::STATE);
}

void List::setSelectable(bool value) {
    if (value == selectable_) return;
    selectable_ = value;
    invalidate(InvalidationType::SELECTED);
}

void List::setCurrentPage(std::int32_t value) {
    if (value < 1 || value > totalPage_) return;
    currentPage_ = value;
    invalidate(InvalidationType::DATA);
}

void List::setScrollSize(std::int32_t value) {
    scrollSize_ = value;
    invalidate(InvalidationType::DATA);
}

Ref<Clip> List::getCellRendererByIndex(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(cellRenderers_.size())) return nullptr;
    return cellRenderers_[index]->display();
}

void List::draw() {
    const bool styles = isInvalid(InvalidationType::STYLES);
    const bool data = isInvalid(InvalidationType::DATA);
    if (styles) makeCells();
    // New cells have not been given their items yet, so they are filled even when the collection
    // is unchanged.
    if (data || styles) updateChildren();
    Ref<RadioButtonGroup> group = cellGroup();
    if (isInvalid(InvalidationType::STATE) && selectable_ && group) {
        // Listening comes before selecting, so that the change event caused below reaches
        // `onSelectChange`, which records the item.
        group->on(Event::CHANGE, this, &List::onSelectChange);
        if (selectedIndex_ != -1) {
            if (auto cell = group->getRadioButtonAt(selectedIndex_)) cell->setSelected(true);
        } else {
            selectedItem_ = nullptr;
            group->setSelection(nullptr);
        }
    }
    if (isInvalid(InvalidationType::SELECTED) && !selectable_ && group) {
        group->setSelection(nullptr);
        selectedItem_ = nullptr;
        selectedIndex_ = -1;
    }
    if (data) fitWindow(isInvalid(InvalidationType::NOSCROLL));
    // Requests for draws are dropped while this one runs, so the cells are drawn here.
    for (const auto& cell : cellRenderers_) cell->drawNow();
    DragBase::draw();
}

// A second set of cells leaves the first where it is, hit buttons included.
void List::makeCells() {
    cellRenderers_.clear();
    auto holder = display()->part<Container>(kHolder);
    for (std::int32_t i = 0; i < pageSize_; ++i) {
        Ref<CellRenderer> cell = cellClass_(cellSkin(holder, i));
        cell->setEnabled(enabled());
        if (inCellEvent_) {
            Ref<Sprite> button = hitButtonOver(cell->display());
            // The map holds the cell weakly: a button whose cell is gone finds null in `cellOf`,
            // and its events are dropped.
            hitToCell_[button.get()] = cell;
            listenOnCell(*button);
        } else {
            listenOnCell(*cell);
        }
        cell->setList(this);
        cell->setIndex(static_cast<std::uint32_t>(i));
        cellRenderers_.push_back(std::move(cell));
    }
}

Ref<Clip> List::cellSkin(const Ref<Container>& holder, std::int32_t index) const {
    Ref<DisplayObject> child =
        specificOlder_ ? holder->childByName(kCellPrefix + std::to_string(index)) : holder->childAt(index);
    Ref<Clip> skin = child.as<Clip>();
    if (!skin) throw MissingError("the list has no cell " + std::to_string(index));
    return skin;
}

Ref<Sprite> List::hitButtonOver(const Ref<Clip>& cellSkin) {
    auto button = make<Sprite>();
    button->graphics().beginFill(0x000000, 0);
    button->graphics().drawRect(0, 0, cellSkin->width(), cellSkin->height());
    button->graphics().endFill();
    // The cell lies in the holder's coordinates and the button in the list's, so the corner goes
    // through global ones: with an unscaled holder at x 20, a cell at x 50 puts its button at x
    // 70.
    Point at = cellSkin->parent()->localToGlobal({cellSkin->x(), cellSkin->y()});
    Point local = display()->globalToLocal(at);
    button->setPosition(local.x, local.y);
    display()->addChild(button);
    sbs_.push_back(button);
    return button;
}

void List::listenOnCell(EventDispatcher& at) {
    at.on(MouseEvent::CLICK, this, &List::handleCellRendererClick);
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::ROLL_OUT, MouseEvent::ROLL_OVER})
        at.on(type, this, &List::handleCellRendererMouseEvent);
}

void List::updateChildren() {
    // With a step of 4, page 3 starts at item 8. Cells past the end of the collection are given
    // null.
    const std::int32_t first = (currentPage_ - 1) * scrollSize_;
    const auto length = static_cast<std::int32_t>(dataProvider_ ? dataProvider_->length() : 0);
    for (std::size_t i = 0; i < cellRenderers_.size(); ++i) {
        const auto at = first + static_cast<std::int32_t>(i);
        cellRenderers_[i]->setData(dataProvider_ && at < length ? dataProvider_->getItemAt(at) : nullptr);
    }
    // New data in the selected cell changes the selected item without a change event from the
    // group, so it is read again here.
    if (selectable_)
        if (auto group = cellGroup()) selectedItem_ = group->selectedData();
}

Ref<RadioButtonGroup> List::cellGroup() const {
    if (cellRenderers_.empty()) return nullptr;
    auto radio = cellRenderers_.front().as<RadionCellRenderer>();
    if (!radio || radio->groupName().empty()) return nullptr;
    return RadioButtonGroup::getGroup(radio->groupName());
}

void List::fitWindow(bool toStart) {
    // The last visible cell, searched from the end, sets the content size by its right and bottom
    // edges, so hidden cells at the tail add no room to scroll.
    if (resize_)
        for (auto cell = cellRenderers_.rbegin(); cell != cellRenderers_.rend(); ++cell) {
            const Ref<Clip>& skin = (*cell)->display();
            if (!skin->visible()) continue;
            contentHeight = static_cast<std::int32_t>(skin->y() + skin->height());
            contentWidth = static_cast<std::int32_t>(skin->x() + skin->width());
            break;
        }
    const double viewWidth = scrollWidth();
    const double viewHeight = scrollHeight();
    if (toStart || !display()->scrollRect()) {
        setWindow({0, 0, viewWidth, viewHeight});
        return;
    }
    Rect w = *display()->scrollRect();
    // With content 500 wide and a view of 300, x is held to at most 200; when the content is
    // narrower than the view, the outer `max` makes it 0.
    w.x = std::max(0.0, std::min(w.x, contentWidth - viewWidth));
    w.y = std::max(0.0, std::min(w.y, contentHeight - viewHeight));
    setWindow(w);
}

void List::onSelectChange(Event& event) {
    auto* group = dynamic_cast<RadioButtonGroup*>(event.currentTarget());
    if (!group) return;
    selectedItem_ = group->selectedData();
    RadionCellRenderer* selected = group->selection();
    // The cell's place on the page, as `makeCells` set it: cell 1 on page 2 with a step of 4 gives
    // 1, though its item is number 5.
    selectedIndex_ = selected ? static_cast<std::int32_t>(selected->index()) : -1;
}

CellRenderer* List::cellOf(Event& event) const {
    if (!inCellEvent_) return dynamic_cast<CellRenderer*>(event.currentTarget());
    auto found = hitToCell_.find(event.currentTarget());
    return found == hitToCell_.end() ? nullptr : found->second.lock().get();
}

void List::handleCellRendererClick(Event& event) {
    // Clicks during a move are dropped, as are those on a disabled list.
    if (!enabled() || isMoving) return;
    CellRenderer* cell = cellOf(event);
    if (!cell) return;
    dispatch(ListEvent(ListEvent::ITEM_CLICK, false, true, std::int32_t(cell->column()), std::int32_t(cell->row()),
                       std::int32_t(cell->index()), cell->data()));
}

void List::handleCellRendererDoubleClick(Event& event) {
    if (!enabled() || isMoving) return;
    CellRenderer* cell = cellOf(event);
    if (!cell) return;
    dispatch(ListEvent(ListEvent::ITEM_DOUBLE_CLICK, false, true, std::int32_t(cell->column()),
                       std::int32_t(cell->row()), std::int32_t(cell->index()), cell->data()));
}

void List::handleCellRendererMouseEvent(Event& event) {
    if (!enabled() || isMoving) return;
    CellRenderer* cell = cellOf(event);
    const char* type = itemEventOf(event.type());
    if (!cell || !type) return;
    dispatch(ListEvent(type, false, false, std::int32_t(cell->column()), std::int32_t(cell->row()),
                       std::int32_t(cell->index()), cell->data()));
}
