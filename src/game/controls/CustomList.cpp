/*
 * Lays items end to end in a holder sprite and scrolls by moving that holder. Pushing and popping
 * keep the holder's children, listView_ and the content length along the scroll direction in step,
 * then send the holder back to its starting place. Input runs from press through moves to release:
 * moves shift the holder freely, and the release of a drag brings it back within bounds. Mask and
 * input handlers are set up the first time a draggable list reaches the stage.
 */
#include "CustomList.h"

#include <cmath>

#include "game/events/CustomEvent.h"
#include "platform/display/Graphics.h"

namespace {

// Fully transparent fills still take presses, so the gaps between items scroll the list too.
constexpr std::uint32_t kTouchFill = 0x000000;
constexpr double kTouchAlpha = 0;

}  // namespace

CustomList::CustomList(int direction, int width, int height, int space, bool isScrollToBottom, bool draggable)
    : currentDirection_(direction),
      scrollWidth_(width),
      scrollHeight_(height),
      space_(space),
      isScrollToBottom_(isScrollToBottom) {
    addChild(list_);
    // With draggable false the list gets neither mask nor input handlers, so it sends no
    // ITEM_CLICK either.
    if (draggable) on(Event::ADDED_TO_STAGE, this, &CustomList::onAddedToStage);
}

void CustomList::addItems(std::vector<Ref<DisplayObject>> items, int firstIndex) {
    list_->removeChildren();
    list_->graphics().clear();
    contentWidth_ = contentHeight_ = 0;
    listView_ = std::move(items);
    for (const auto& item : listView_) {
        const int w = static_cast<int>(item->width()), h = static_cast<int>(item->height());
        if (vertical()) {
            item->setY(contentHeight_);
            // The space is counted after the last item too: three items 40 high with a space of 5
            // stand at 0, 45 and 90, and the content height is 135.
            contentHeight_ += h + space_;
            contentWidth_ = w;
        } else {
            item->setX(contentWidth_);
            contentWidth_ += w + space_;
            contentHeight_ = h;
        }
        list_->addChild(item);
    }
    list_->graphics().beginFill(kTouchFill, kTouchAlpha);
    list_->graphics().drawRect(0, 0, contentWidth_, contentHeight_);
    resetScroll();
    // The strip opens with that item first: the chapter strip's cells are all one width.
    if (firstIndex != 0 && !listView_.empty())
        list_->setX(list_->x() - static_cast<int>(listView_.back()->width()) * (firstIndex - 1));
}

void CustomList::pushBackItem(Ref<DisplayObject> item) {
    if (vertical())
        item->setY(contentHeight_);
    else
        item->setX(contentWidth_);
    // Must follow the placing above, which takes the old content length as the new item's
    // position.
    growBy(along(*item) + space_);
    list_->addChild(item);
    listView_.push_back(std::move(item));
    resetScroll();
}

void CustomList::popBackItem() {
    if (listView_.empty()) return;
    Ref<DisplayObject> last = listView_.back();
    growBy(-(along(*last) + space_));
    list_->removeChild(last.get());
    listView_.pop_back();
    resetScroll();
}

void CustomList::pushFrontItem(Ref<DisplayObject> item) {
    const int shift = along(*item) + space_;
    growBy(shift);
    // Runs before the new item joins listView_, so that only the older items make room.
    for (const auto& other : listView_) vertical() ? other->setY(other->y() + shift) : other->setX(other->x() + shift);
    list_->addChild(item);
    listView_.insert(listView_.begin(), std::move(item));
    resetScroll();
}

void CustomList::popFrontItem() {
    if (listView_.empty()) return;
    Ref<DisplayObject> first = listView_.front();
    const int shift = along(*first) + space_;
    growBy(-shift);
    listView_.erase(listView_.begin());
    for (const auto& other : listView_) vertical() ? other->setY(other->y() - shift) : other->setX(other->x() - shift);
    list_->removeChild(first.get());
    resetScroll();
}

int CustomList::along(const DisplayObject& item) const {
    return static_cast<int>(vertical() ? item.height() : item.width());
}

void CustomList::growBy(int amount) { (vertical() ? contentHeight_ : contentWidth_) += amount; }

// A list may come on the stage many times (a tab shows and hides it); one mask and one set of handlers serve.
void CustomList::onAddedToStage() {
    // The mask doubles as the mark that the set-up has been done.
    if (maskbg_) return;
    setUpMask();
    list_->on(MouseEvent::MOUSE_DOWN, this, &CustomList::onPress);
    list_->on(MouseEvent::MOUSE_MOVE, this, &CustomList::onMove);
    list_->on(MouseEvent::ROLL_OUT, this, &CustomList::onRelease);
    list_->on(MouseEvent::MOUSE_UP, this, &CustomList::onRelease);
}

void CustomList::setUpMask() {
    maskbg_ = make<Sprite>();
    maskbg_->graphics().beginFill(kTouchFill, kTouchAlpha);
    maskbg_->graphics().drawRect(0, 0, scrollWidth_, scrollHeight_);
    addChild(maskbg_);
    list_->setMask(maskbg_);
}

// Measured in the list's own space, which stays still while the holder moves; in the holder's
// space each scroll step would change the reading. Fractions are cut toward zero.
Point CustomList::pointer(const MouseEvent& event) const {
    Point local = globalToLocal({event.stageX, event.stageY});
    return {std::trunc(local.x), std::trunc(local.y)};
}

void CustomList::onPress(MouseEvent& event) {
    Point at = pointer(event);
    lastX_ = static_cast<int>(at.x), lastY_ = static_cast<int>(at.y);
    touchState_ = PRESSED;
}

void CustomList::onMove(MouseEvent& event) {
    if (touchState_ == IDLE) return;
    touchState_ = DRAGGING;
    Point at = pointer(event);
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    if (vertical())
        list_->setY(list_->y() + (y - lastY_));
    else
        list_->setX(list_->x() + (x - lastX_));
    // Each move is measured from the one before: from 100 to 92 the holder goes up by 8.
    lastX_ = x, lastY_ = y;
}

// The pointer leaving the holder as a whole ends a drag too; leaving one item for the next does not.
void CustomList::onRelease(MouseEvent& event) {
    // Going idle before the dispatch means a listener finds the press already finished, and a
    // roll-out following the mouse-up does nothing.
    if (touchState_ == PRESSED) {
        touchState_ = IDLE;
        Ref<DisplayObject> touched(dynamic_cast<DisplayObject*>(event.target()));
        dispatch(CustomEvent(ITEM_CLICK, {}, touched));
    } else if (touchState_ == DRAGGING) {
        clamp();
        touchState_ = IDLE;
    }
}

// With a view of 300 and content of 500 the holder may stand from -200 to 0, so -250 becomes -200
// and 40 becomes 0. Short content must be tested first: at 200 long, the second test would push it
// to 100.
void CustomList::clamp() {
    const bool v = vertical();
    const double view = v ? scrollHeight_ : scrollWidth_;
    const double size = v ? contentHeight_ : contentWidth_;
    double at = v ? list_->y() : list_->x();
    if (size < view)
        at = 0;
    else if (at < view - size)
        at = view - size;
    else if (at > 0)
        at = 0;
    v ? list_->setY(at) : list_->setX(at);
}

// Starts at 0, or with isScrollToBottom_ at the end of content longer than the view: 500 in a view
// of 300 gives -200.
void CustomList::resetScroll() {
    double x = 0, y = 0;
    if (isScrollToBottom_ && vertical() && contentHeight_ > scrollHeight_) y = scrollHeight_ - contentHeight_;
    if (isScrollToBottom_ && !vertical() && contentWidth_ > scrollWidth_) x = scrollWidth_ - contentWidth_;
    list_->setPosition(x, y);
}
