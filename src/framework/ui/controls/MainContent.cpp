/*
 * Snaps a horizontal drag to one of two positions: `onMouseUp` picks the target, `changePosi`
 * announces it and starts the coast, and `moveContinue` announces the end once `autoMoving` is
 * off.
 */
#include "MainContent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void MainContent::changePosi(std::int32_t posi) {
    if (posi < 0 || posi > 1) return;
    currentPosi = std::clamp(posi, 0, maxPosi_);
    continueTarget = currentPosi * distance_;
    continueMoveSpeed = kMoveSpeed;
    currentDirction = HORIZONTAL;
    display()->dispatch(Event(POSI_CHANGE_START, true));
    startCoasting();
}

void MainContent::onMouseUp(TouchEvent& event) {
    if (touchId == -1 || event.touchPointID != touchId) return;
    const double x = window().x;
    const double here = currentPosi * distance_;
    if (x <= 0) {
        changePosi(0);
    } else if (x >= maxPosi_ * distance_) {
        changePosi(1);
    } else if (std::abs(speed) > kFlickSpeed || std::abs(x - here) > kStaySlop) {
        // Here x lies strictly between the positions, so these are 0 and 1. From position 0, a
        // release at x 300 goes on to 1, while a slow one at 50 returns to 0.
        const auto before = static_cast<std::int32_t>(std::floor(x / distance_));
        const auto after = static_cast<std::int32_t>(std::ceil(x / distance_));
        changePosi(currentPosi == before ? after : before);
    } else {
        changePosi(currentPosi);
    }
    forgetTouch();
}

void MainContent::moveContinue() {
    DragBase::moveContinue();
    if (!autoMoving) display()->dispatch(Event(POSI_CHANGE_END, true));
}
