#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Container.h"

/// The root of the display tree: its size is the window's in pixels. It sends the frame tick to every display
/// object that listens for it, on the stage or off it, and the render notification before a frame is painted;
/// it knows whether anything changed since the last painted frame, so an unchanged stage paints nothing.
/// Pointer input arrives here and is dispatched to what the hit test finds.
class Stage : public Container {
public:
    Stage();
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    /// The window was resized (or first shown): sends "resize".
    void resize(int width, int height);
    /// The device's whole screen; here, the window.
    int fullScreenWidth() const { return width_; }
    int fullScreenHeight() const { return height_; }

    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps);

    /// Something visible changed: the next frame will be painted.
    void invalidateFrame() { frameDirty_ = true; }
    bool frameDirty() const { return frameDirty_; }
    /// Asks for one "render" notification before the next paint.
    void invalidate();

    /// One frame: the frame tick, then, when asked for, the render notification. Returns whether anything must be
    /// painted; the caller then paints and calls `painted`.
    bool frame();
    void painted() { frameDirty_ = false; }

    /// The object that takes keys and text, or null. Moving it sends "focusOut" to the old one, then "focusIn" to
    /// the new one; a press outside the focused object takes the focus away.
    DisplayObject* focus() const { return focus_.lock().get(); }
    void setFocus(DisplayObject* object);

    /// The focused text field says where its cursor is, in stage pixels, so that an input method can put its
    /// window beside it; none while nothing takes text. Moving the focus clears it.
    void setTextCursor(std::optional<Rect> cursor) { textCursor_ = cursor; }
    const std::optional<Rect>& textCursor() const { return textCursor_; }

    /// The topmost object that takes pointer input at the stage point (a container whose children are switched
    /// off answers for them; a picture that nothing listens on gives way to what lies below it, unless nothing
    /// shows through it), or null.
    DisplayObject* hitTarget(Point global) const;

    // Input from the window or the driver, in stage pixels; each call is a turn of the loop. Touch ids are the
    // platform's; the first finger down while none is is the primary one, and is also sent as the mouse:
    //  - touch events go to what the hit test finds under the finger; a move only when the finger moved;
    //  - "mouseOver"/"mouseOut" (bubbling) follow the primary finger from object to object, "rollOver"/"rollOut"
    //    (not bubbling) reach each object it enters or leaves as a whole, the stage aside; when the finger lifts
    //    the pointer leaves everything, since a finger does not hover;
    //  - "click" follows a release over the pressed object or over one of its parents or children, wherever the
    //    finger went meanwhile, and goes to the outer of the two; a release on another branch clicks nothing,
    //    unless what it lands on came onto the stage after the press while the pressed object is still under the
    //    finger, which is clicked then: a picture that arrives under a still finger does not take its tap.
    //    "touchTap" follows the same rule for every finger; a second click on the same object soon after and
    //    close by also sends "doubleClick";
    //  - "releaseOutside" reaches the stage at every release of the primary finger, and at a cancel, so that a
    //    drag ends wherever the finger lifts.
    void touchBegin(int id, Point global);
    void touchMove(int id, Point global);
    void touchEnd(int id, Point global);
    /// The system took every finger away: "touchCancel" for each, no release and no click.
    void touchCancel();

    /// Keys go to the focus, or to the stage when nothing has it. A key down that carries printable text (and no
    /// Control or Alt) is followed by "textInput" with it, unless a listener prevented its default.
    void keyDown(int key, std::uint32_t modifiers, const std::string& text);
    void keyUp(int key, std::uint32_t modifiers);
    /// Text committed by an input method ("textInput"), and the text it is still composing ("composition"; an
    /// empty one ends the composing and is sent only when something was being composed).
    void commitText(const std::string& text);
    void composeText(const std::string& preedit, int cursor);

    /// The app going to the background and back: "deactivate" and "activate" reach every display object that
    /// listens for them, on the stage or off it, once a change. A new stage is not active yet.
    void activate();
    void deactivate();
    bool active() const { return active_; }
    /// The system slowing the app down, or letting it run at full rate again: a ThrottleEvent to the stage.
    void throttle(bool throttled, double frameRate);

    /// The soft keyboard's area in stage pixels (empty when it is down); sends the soft-keyboard events.
    void setSoftKeyboardRect(Rect r);
    Rect softKeyboardRect() const { return softKeyboard_; }

private:
    friend class DisplayObject;

    struct Touch {
        int id;
        Point at;
        bool primary;
        /// What the finger came down on, for the tap, and the count of arrivals then.
        Weak<DisplayObject> began;
        std::uint64_t arrivals;
    };

    Touch* touch(int id);
    void moveTouch(int id, Point global);
    void sendTouch(DisplayObject& target, const char* type, const Touch& t);
    void sendMouse(DisplayObject& target, const char* type, Point global, DisplayObject* related = nullptr,
                   bool bubbles = true);
    void pointTo(DisplayObject* target, Point global);
    void clicked(DisplayObject& target, Point global);
    static DisplayObject* clickTarget(DisplayObject* pressed, DisplayObject& released, Point global,
                                      std::uint64_t arrivals);
    static bool arrivedSince(const DisplayObject& released, const DisplayObject& pressed, std::uint64_t arrivals);
    /// Counts an object coming onto the stage.
    std::uint64_t arrive() { return ++arrivals_; }
    void moveFocus(DisplayObject* object);
    DisplayObject& keyTarget();
    void setActive(bool active);

    int width_ = 640;
    int height_ = 960;
    int frameRate_ = 30;
    bool frameDirty_ = true;
    bool renderAsked_ = false;
    Weak<DisplayObject> focus_;
    std::optional<Rect> textCursor_;
    bool composing_ = false;
    Rect softKeyboard_;
    // The window or the driver activates the app once it is shown.
    bool active_ = false;

    std::uint64_t arrivals_ = 0;
    std::vector<Touch> touches_;
    // The primary finger as the mouse: what it pressed, what it is over and the objects it is inside of (the
    // over target and its parents), and the last click, for the double click.
    Weak<DisplayObject> pressed_;
    Weak<DisplayObject> over_;
    std::vector<Weak<DisplayObject>> inside_;
    Weak<DisplayObject> lastClick_;
    std::int64_t lastClickTime_ = 0;
    Point lastClickAt_;
};
