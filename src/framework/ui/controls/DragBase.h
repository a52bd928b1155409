#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/core/UIComponent.h"
#include "platform/events/InputEvents.h"

/// A component that scrolls its skin's scroll window by touch. It follows one finger, locks the drag to one
/// direction once the finger has gone more than 5 pixels, and after the release either springs back into the
/// content or coasts on with decaying speed, on the frame tick. On release it can also tell, by where the window
/// stands, that a page was turned (`DragEvent`, bubbling from the skin).
class DragBase : public UIComponent {
public:
    static constexpr std::int32_t NONE = 0;
    static constexpr std::int32_t HORIZONTAL = 1;
    static constexpr std::int32_t VERTICAL = 2;
    static constexpr std::int32_t ALL = 3;

    DragBase(Made made, Ref<Clip> skin) : UIComponent(made, std::move(skin)) {}

    /// The view size; 0 stands for the skin's own.
    virtual void setScrollWidth(std::int32_t value);
    virtual std::int32_t scrollWidth() const;
    virtual void setScrollHeight(std::int32_t value);
    virtual std::int32_t scrollHeight() const;
    /// Slides the content in from one side: "rightEnter" or "leftEnter".
    virtual void enterShow(const std::string& show);

    /// The directions a drag may lock in.
    std::int32_t dragDirction = NONE;
    /// After a release, coast to the target frame by frame; otherwise jump there.
    bool needContinue = true;
    bool sendChangePageEvent = true;
    /// Lock to whichever direction dominates, whatever `dragDirction` allows.
    bool weakDirct = false;
    /// The followed finger has gone far enough to be a drag, not a tap.
    bool isMoving = false;
    /// The window moves by itself: coasting, a pager's move, a slide-in.
    bool autoMoving = false;

protected:
    void construct() override;
    virtual void onTouchMove(TouchEvent& event);
    virtual void onMouseUp(TouchEvent& event);
    virtual void onMouseDown(TouchEvent& event);
    virtual void moveContinue();

    /// The skin's scroll window, made at (0, 0) of the view size when it has none.
    Rect window();
    void setWindow(const Rect& window) { display()->setScrollRect(window); }
    void startCoasting();
    void stopCoasting();
    /// What every release resets: the followed finger and the sums of the direction decision.
    void forgetTouch();

    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::int32_t continueTarget = 0;
    double continueMoveSpeed = 0;
    std::int32_t speed = 0;
    double speedRate = 1;
    std::int32_t maxSpeed = 30;
    std::int32_t speedDown = 1;
    std::int32_t currentDirction = NONE;
    std::int32_t contentHeight = 0;
    std::int32_t contentWidth = 0;
    std::int32_t touchId = -1;

private:
    void countTarget(std::int32_t end);
    void scrollView();
    /// Where the window goes after a release on one axis, and which page event it sends.
    void settle(double at, std::int32_t content, std::int32_t view, const char* forward, const char* back);

    std::int32_t scrollWidth_ = 0;
    std::int32_t scrollHeight_ = 0;
};
