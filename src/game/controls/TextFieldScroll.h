#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

/// Scrolls one long text field by dragging it up and down inside a masked view; on release it settles back into
/// range within a second. Each frame of a drag writes its vertical movement to the notice bar's thumb.
class TextFieldScroll : public Container {
public:
    enum State { IDLE = 1, DRAGGING = 2, SETTLING = 3 };
    static constexpr double SETTLE_SECONDS = 1;

    /// A negative view size takes the field's own.
    explicit TextFieldScroll(Ref<TextField> target, double width = -1, double height = -1);

    void topText();
    void bottomText();
    /// Stops all listening and drops the field's holder; the scroller is unusable afterwards.
    void clear();

    int state() const { return state_; }

private:
    void onPress(MouseEvent& event);
    void onPointerMove(MouseEvent& event);
    void onFrame();
    void onRelease();
    void stopDrag();
    void settle();
    void settled();
    double pointerY() const;

    Ref<TextField> target_;
    double height_, width_;
    Ref<Sprite> container_ = make<Sprite>();
    Ref<Shape> mask_ = make<Shape>();
    // Held weakly: the stage holds the scroller, and a drag may be under way when both go.
    Weak<Stage> stage_;
    int state_ = IDLE;
    double mouseY_ = 0;
    double pointerStageY_ = 0;
};
