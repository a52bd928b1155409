#pragma once

#include <cstdint>
#include <string>

#include "Event.h"

class DisplayObject;

/// The pointer: the primary finger as a mouse. Positions are in the stage's pixels and in the current target's
/// own space.
class MouseEvent : public Event {
public:
    MouseEvent(std::string type, double stageX, double stageY, bool bubbles = true)
        : Event(std::move(type), bubbles, false), stageX(stageX), stageY(stageY) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

    double stageX;
    double stageY;
    /// For over and out: the object the pointer came from or went to.
    DisplayObject* relatedObject = nullptr;

    /// The position in the current target's space.
    double localX() const;
    double localY() const;

    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    /// Sent, without bubbling, to each container the pointer enters or leaves as a whole.
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    /// Sent to the stage when the pointer is released anywhere.
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
};

/// A finger, with the platform's id for it.
class TouchEvent : public Event {
public:
    TouchEvent(std::string type, int touchPointID, bool isPrimary, double stageX, double stageY)
        : Event(std::move(type), true, false),
          touchPointID(touchPointID),
          isPrimaryTouchPoint(isPrimary),
          stageX(stageX),
          stageY(stageY) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TouchEvent>(*this); }

    int touchPointID;
    bool isPrimaryTouchPoint;
    double stageX;
    double stageY;

    double localX() const;
    double localY() const;

    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";
    /// The system took the finger away: no release follows.
    static constexpr const char* TOUCH_CANCEL = "touchCancel";
};

/// A key, sent to the focused object.
class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string type, int keyCode, std::uint32_t modifiers, std::string text)
        : Event(std::move(type), true, true), keyCode(keyCode), modifiers(modifiers), text(std::move(text)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

    int keyCode;
    std::uint32_t modifiers;
    std::string text;

    static constexpr std::uint32_t SHIFT = 1, CONTROL = 2, ALT = 4;
    enum Key {
        BACKSPACE = 8,
        TAB = 9,
        ENTER = 13,
        ESCAPE = 27,
        LEFT = 37,
        UP = 38,
        RIGHT = 39,
        DOWN = 40,
        DELETE = 46,
        HOME = 36,
        END = 35,
        V = 86
    };

    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
};

/// Text from the keyboard or an input method, sent to the focused object. While an input method composes,
/// "composition" carries the text not yet committed and the cursor in it.
class TextEvent : public Event {
public:
    TextEvent(std::string type, std::string text, int cursor = 0)
        : Event(std::move(type), true, true), text(std::move(text)), cursor(cursor) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TextEvent>(*this); }

    std::string text;
    int cursor;

    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* COMPOSITION = "composition";
    static constexpr const char* LINK = "link";
};

/// Focus moving between objects, and the soft keyboard coming up and going down.
class FocusEvent : public Event {
public:
    FocusEvent(std::string type, DisplayObject* relatedObject = nullptr)
        : Event(std::move(type), true, false), relatedObject(relatedObject) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<FocusEvent>(*this); }

    DisplayObject* relatedObject;

    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr const char* SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";
};

/// The system asking the app to slow down (in the background) or letting it run at full rate again.
class ThrottleEvent : public Event {
public:
    ThrottleEvent(bool throttled, double targetFrameRate)
        : Event(THROTTLE), throttled(throttled), targetFrameRate(targetFrameRate) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ThrottleEvent>(*this); }

    bool throttled;
    double targetFrameRate;

    static constexpr const char* THROTTLE = "throttle";
};
