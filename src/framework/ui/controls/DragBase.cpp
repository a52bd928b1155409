#include "DragBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/ui/events/DragEvent.h"

namespace {

// Movement up to this is still a tap.
constexpr std::int32_t kTapSlop = 5;
// A release further than this from the start turns a page.
constexpr double kPageSlop = 10;
// The speed at which a window released outside its content springs back.
constexpr double kSpringSpeed = 30;
// How far beyond the view a slide-in starts, and how fast it comes.
constexpr double kEnterMargin = 50;
constexpr double kEnterSpeed = 50;

}  // namespace

void DragBase::construct() {
    UIComponent::construct();
    contentHeight = static_cast<std::int32_t>(display()->height());
    contentWidth = static_cast<std::int32_t>(display()->width());
    display()->on(TouchEvent::TOUCH_BEGIN, this, &DragBase::onMouseDown);
    display()->on(TouchEvent::TOUCH_MOVE, this, &DragBase::onTouchMove);
    // A finger the system takes away ends the drag where it stands.
    display()->on(TouchEvent::TOUCH_CANCEL, this, &DragBase::onMouseUp);
    display()->on(TouchEvent::TOUCH_END, this, &DragBase::onMouseUp);
}

std::int32_t DragBase::scrollWidth() const {
    return scrollWidth_ != 0 ? scrollWidth_ : static_cast<std::int32_t>(display()->width());
}

std::int32_t DragBase::scrollHeight() const {
    return scrollHeight_ != 0 ? scrollHeight_ : static_cast<std::int32_t>(display()->height());
}

void DragBase::setScrollWidth(std::int32_t value) {
    if (value == scrollWidth_) return;
    scrollWidth_ = value;
    scrollView();
}

void DragBase::setScrollHeight(std::int32_t value) {
    if (value == scrollHeight_) return;
    scrollHeight_ = value;
    scrollView();
}

void DragBase::scrollView() {
    const auto& current = display()->scrollRect();
    const double x = current ? current->x : 0;
    const double y = current ? current->y : 0;
    setWindow({x, y, double(scrollWidth()), double(scrollHeight())});
}

Rect DragBase::window() {
    if (!display()->scrollRect()) setWindow({0, 0, double(scrollWidth()), double(scrollHeight())});
    return *display()->scrollRect();
}

void DragBase::enterShow(const std::string& show) {
    Rect w = window();
    if (show == "rightEnter" || show == "leftEnter") {
        w.x = show == "rightEnter" ? -w.width - kEnterMargin : w.width + kEnterMargin;
        w.y = 0;
        setWindow(w);
        currentDirction = HORIZONTAL;
        continueTarget = 0;
    }
    continueMoveSpeed = kEnterSpeed;
    startCoasting();
}

void DragBase::onMouseDown(TouchEvent& event) {
    if (dragDirction == NONE) return;
    // A second finger neither starts a drag nor takes one over.
    if (touchId != -1 && touchId != event.touchPointID) return;
    currentDirction = NONE;
    lastX = static_cast<std::int32_t>(event.stageX);
    lastY = static_cast<std::int32_t>(event.stageY);
    window();
    stopCoasting();
    touchId = event.touchPointID;
}

void DragBase::onTouchMove(TouchEvent& event) {
    if (touchId == -1 || event.touchPointID != touchId) return;
    const auto x = static_cast<std::int32_t>(event.stageX);
    const auto y = static_cast<std::int32_t>(event.stageY);
    if (currentDirction == NONE) {
        // Until a direction locks, the last position stays the start point: each move adds its whole distance.
        offsetX += std::abs(lastX - x);
        offsetY += std::abs(lastY - y);
        if (offsetX > offsetY && offsetX > kTapSlop) {
            if (dragDirction == ALL || dragDirction == HORIZONTAL || weakDirct) currentDirction = HORIZONTAL;
        } else if (offsetX < offsetY && offsetY > kTapSlop &&
                   (dragDirction == ALL || dragDirction == VERTICAL || weakDirct)) {
            currentDirction = VERTICAL;
        }
    }
    Rect w = window();
    if (currentDirction == HORIZONTAL) {
        speed = lastX - x;
        w.x += (lastX - x) * speedRate;
        lastX = x;
        setWindow(w);
    } else if (currentDirction == VERTICAL) {
        speed = lastY - y;
        w.y += (lastY - y) * speedRate;
        lastY = y;
        setWindow(w);
    }
    if (offsetX > kTapSlop || offsetY > kTapSlop) isMoving = true;
}

void DragBase::onMouseUp(TouchEvent& event) {
    if (touchId == -1 || event.touchPointID != touchId) return;
    continueMoveSpeed = kSpringSpeed;
    Rect w = window();
    if (currentDirction == HORIZONTAL)
        settle(w.x, contentWidth, scrollWidth(), DragEvent::DRAG_RIGHT, DragEvent::DRAG_LEFT);
    else if (currentDirction == VERTICAL)
        settle(w.y, contentHeight, scrollHeight(), DragEvent::DRAG_DOWN, DragEvent::DRAG_UP);
    if (needContinue) {
        startCoasting();
    } else {
        (currentDirction == HORIZONTAL ? w.x : w.y) = continueTarget;
        if (currentDirction != NONE) setWindow(w);
    }
    forgetTouch();
}

void DragBase::settle(double at, std::int32_t content, std::int32_t view, const char* forward, const char* back) {
    if (sendChangePageEvent) {
        if (at > kPageSlop)
            display()->dispatch(DragEvent(forward, true));
        else if (at < -kPageSlop)
            display()->dispatch(DragEvent(back, true));
    }
    const std::int32_t end = content - view;
    if (at < 0 || content < view)
        continueTarget = 0;
    else if (at > end)
        continueTarget = end;
    else
        countTarget(end);
}

// Inside the content the window coasts on toward the end or the start at the last step's speed.
void DragBase::countTarget(std::int32_t end) {
    continueMoveSpeed = std::min(std::abs(speed), maxSpeed);
    continueTarget = speed >= 0 ? end : 0;
}

void DragBase::forgetTouch() {
    lastX = lastY = offsetX = offsetY = 0;
    touchId = -1;
    isMoving = false;
}

void DragBase::startCoasting() {
    display()->on(Event::ENTER_FRAME, this, &DragBase::moveContinue);
    autoMoving = true;
}

void DragBase::stopCoasting() {
    display()->off(Event::ENTER_FRAME, this, &DragBase::moveContinue);
    autoMoving = false;
}

void DragBase::moveContinue() {
    if (continueMoveSpeed <= 0) {
        stopCoasting();
        return;
    }
    Rect w = window();
    double* at = currentDirction == HORIZONTAL ? &w.x : currentDirction == VERTICAL ? &w.y : nullptr;
    if (at) {
        const double left = continueTarget - *at;
        if (std::abs(left) < continueMoveSpeed) {
            *at = continueTarget;
            stopCoasting();
        } else {
            *at += left > 0 ? continueMoveSpeed : -continueMoveSpeed;
        }
        setWindow(w);
    }
    // About half a pixel a frame less at a deceleration of 1.
    const double v = continueMoveSpeed;
    continueMoveSpeed = v > speedDown ? std::sqrt(v * (v - speedDown)) : 0;
}
