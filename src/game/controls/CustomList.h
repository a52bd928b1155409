#pragma once

#include <vector>

#include "platform/display/Container.h"
#include "platform/events/InputEvents.h"

/// A row or a column of any display objects, clipped to a view and scrolled by dragging one to one, with no
/// inertia and no threshold: any move after a press is a drag. A press and release without a move sends
/// "ITEM_CLICK" (a CustomEvent whose skin is the touched object). Every item's parent is the content holder and
/// the holder's parent is the list, so a cell finds its list as its parent's parent.
class CustomList : public Container {
public:
    static constexpr const char* ITEM_CLICK = "ITEM_CLICK";
    enum Direction { VERTICAL = 0, HORIZONTAL = 1 };
    enum TouchState { PRESSED = 0, DRAGGING = 1, IDLE = 2 };

    CustomList(int direction, int width, int height, int space = 0, bool isScrollToBottom = false,
               bool draggable = true);

    /// Replaces the content. A `firstIndex` past 1 opens the strip with that item first.
    void addItems(std::vector<Ref<DisplayObject>> items, int firstIndex = 0);
    void pushBackItem(Ref<DisplayObject> item);
    void popBackItem();
    void pushFrontItem(Ref<DisplayObject> item);
    void popFrontItem();

    /// The items: those last given to `addItems`, with those pushed and popped since.
    const std::vector<Ref<DisplayObject>>& content() const { return listView_; }
    /// The holder the items stand in; it moves as the list scrolls.
    const Ref<Sprite>& holder() const { return list_; }
    int contentWidth() const { return contentWidth_; }
    int contentHeight() const { return contentHeight_; }
    int touchState() const { return touchState_; }

private:
    bool vertical() const { return currentDirection_ == VERTICAL; }
    int along(const DisplayObject& item) const;
    void onAddedToStage();
    void setUpMask();
    Point pointer(const MouseEvent& event) const;
    void onPress(MouseEvent& event);
    void onMove(MouseEvent& event);
    void onRelease(MouseEvent& event);
    void clamp();
    void resetScroll();
    void growBy(int amount);

    int lastX_ = 0, lastY_ = 0;
    int touchState_ = IDLE;
    int currentDirection_;
    int scrollWidth_, scrollHeight_;
    int contentHeight_ = 0, contentWidth_ = 0;
    int space_;
    bool isScrollToBottom_;
    Ref<Sprite> list_ = make<Sprite>();
    Ref<Sprite> maskbg_;
    std::vector<Ref<DisplayObject>> listView_;
};
