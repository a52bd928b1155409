/*
 * Moves a text field vertically behind a fixed mask while a pointer is held down. A press on the
 * container attaches four listeners to the stage; pointer moves only store a position, and the
 * frame tick turns the change since the last tick into a shift of the text. A release or a loss of
 * app focus detaches the listeners and starts settling. The state goes from idle to dragging, then
 * through settling if the text is out of range, and back to idle.
 */
#include "TextFieldScroll.h"

#include <algorithm>

#include "framework/utils/Debug.h"
#include "game/manager/UIManager.h"
#include "platform/display/Graphics.h"
#include "platform/tween/Tween.h"

// target_ is declared before the two sizes, so it already holds the field when they read its
// height and width.
TextFieldScroll::TextFieldScroll(Ref<TextField> target, double width, double height)
    : target_(std::move(target)),
      height_(height < 0 ? target_->height() : height),
      width_(width < 0 ? target_->width() : width) {
    const double x = target_->x(), y = target_->y();
    container_->setPosition(x, y);
    addChild(container_);
    target_->setPosition(0, 0);
    container_->addChild(target_);
    mask_->graphics().beginFill(0x000000, 1);
    mask_->graphics().drawRect(0, 0, width_, height_);
    container_->addChild(mask_);
    target_->setMask(mask_);
    container_->on(MouseEvent::MOUSE_DOWN, this, &TextFieldScroll::onPress);
}

void TextFieldScroll::topText() { target_->setY(0); }

void TextFieldScroll::bottomText() { target_->setY(height_ - target_->height()); }

void TextFieldScroll::clear() {
    stopDrag();
    if (!container_) return;
    container_->offAll(this);
    removeChild(container_.get());
    container_.reset();
    mask_.reset();
}

void TextFieldScroll::onPress(MouseEvent& event) {
    if (state_ != IDLE) {
        Debug::info("a press while the text still moves is ignored", this);
        return;
    }
    Stage* on = stage();
    if (!on) return;
    stage_ = Weak<Stage>(on);
    on->on(MouseEvent::RELEASE_OUTSIDE, this, &TextFieldScroll::onRelease);
    on->on(Event::DEACTIVATE, this, &TextFieldScroll::onRelease);
    on->on(Event::ENTER_FRAME, this, &TextFieldScroll::onFrame);
    on->on(MouseEvent::MOUSE_MOVE, this, &TextFieldScroll::onPointerMove);
    pointerStageY_ = event.stageY;
    // Starting from the press point makes the first tick move the text only by what the pointer
    // has travelled since.
    mouseY_ = pointerY();
    state_ = DRAGGING;
}

// The stage hears every move of the finger, wherever it is; the frame tick reads the latest.
void TextFieldScroll::onPointerMove(MouseEvent& event) { pointerStageY_ = event.stageY; }

void TextFieldScroll::onFrame() {
    const double y = pointerY();
    const double d = y - mouseY_;
    mouseY_ = y;
    target_->setY(target_->y() + d);
    UIManager::inst().noticeBarMoveY = static_cast<int>(d);
}

void TextFieldScroll::onRelease() {
    stopDrag();
    settle();
}

void TextFieldScroll::stopDrag() {
    if (Ref<Stage> on = stage_.lock()) on->offAll(this);
    stage_ = {};
}

void TextFieldScroll::settle() {
    // With a view of 100 and a text of 250, low is -150: a text left at -180 returns to -150, one
    // at 20 returns to 0, and one at -40 stays.
    const double low = height_ - target_->height();
    const double y = target_->y();
    const double goal = std::max(low, std::min(y, 0.0));
    if (y < low || y > 0) {
        state_ = SETTLING;
        Tween::to(target_, SETTLE_SECONDS, Value::object({{"y", goal}}),
                  {.onComplete = {this, &TextFieldScroll::settled}});
    } else {
        state_ = IDLE;
    }
}

void TextFieldScroll::settled() { state_ = IDLE; }

double TextFieldScroll::pointerY() const { return container_->globalToLocal({0, pointerStageY_}).y; }
