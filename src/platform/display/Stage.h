#pragma once

#include <cstdint>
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

    /// The object that takes keys and text, or null.
    DisplayObject* focus() const { return focus_.lock().get(); }
    void setFocus(DisplayObject* object);

    /// The topmost object that takes pointer input at the stage point (a container whose children are switched
    /// off answers for them), or null.
    DisplayObject* hitTarget(Point global) const;

    // Input from the window or the driver, in stage pixels. Touch ids are the platform's; the first finger down
    // is the primary one and is also sent as mouse events.
    void touchBegin(int id, Point global);
    void touchMove(int id, Point global);
    void touchEnd(int id, Point global);
    void touchCancel();

    void keyDown(int key, std::uint32_t modifiers, const std::string& text);
    void keyUp(int key, std::uint32_t modifiers);
    /// Text committed by an input method, and the text it is still composing.
    void commitText(const std::string& text);
    void composeText(const std::string& preedit, int cursor);

    // The app going to the background and back, and the system throttling it.
    void activate();
    void deactivate();
    void throttle(bool throttled, double frameRate);

    /// The soft keyboard's area in stage pixels (empty when it is down); sends the soft-keyboard events.
    void setSoftKeyboardRect(Rect r);
    Rect softKeyboardRect() const { return softKeyboard_; }

private:
    struct Press;

    int width_ = 640;
    int height_ = 960;
    int frameRate_ = 30;
    bool frameDirty_ = true;
    bool renderAsked_ = false;
    Weak<DisplayObject> focus_;
    Rect softKeyboard_;
    std::vector<Press*> presses_;
};
