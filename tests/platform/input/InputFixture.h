/*
 * Feeds touches to a stage and records which objects hear which events, as lines of text in the
 * order they arrive. A test adds boxes, presses, moves or releases at stage positions, then
 * compares the lines heard. Taking the lines empties the log, so each comparison covers what
 * happened since the one before.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "RuntimeTest.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

/// Writes down the events that reach their target, as "type name": touches with their id and a star for the
/// primary one ("touchBegin btn #0*"), text events with their text.
class EventLog : public Object {
public:
    void hear(Event& e) {
        // The stage is watched as well, so without this an event that bubbles up from a box would
        // be written down again for the stage.
        if (e.phase() != Event::Phase::AtTarget) return;
        // A target that is no display object has no name to give and is logged as "?".
        auto* at = dynamic_cast<DisplayObject*>(e.currentTarget());
        std::string line = e.type() + " " + (at ? at->name() : "?");
        // Mouse events and others without touch data get no id, just type and name.
        if (auto* t = dynamic_cast<TouchEvent*>(&e))
            line += " #" + std::to_string(t->touchPointID) + (t->isPrimaryTouchPoint ? "*" : "");
        if (auto* t = dynamic_cast<TextEvent*>(&e)) line += " " + t->text;
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

/// A 640 x 960 stage, with boxes to press and a log of what they hear.
class InputTest : public RuntimeTest {
protected:
    InputTest() {
        stage->setName("stage");
        stage->resize(640, 960);
        // Lets presses that meet no box show up in the log under "stage".
        watch(*stage);
    }
    void TearDown() override {
        // Lets go of the stage first, then of the log its objects report to.
        stage.reset();
        log.reset();
        RuntimeTest::TearDown();
    }

    /// A filled rectangle in `parent`, watched.
    Ref<Sprite> box(Container& parent, const std::string& name, Rect r, double fillAlpha = 1) {
        auto b = make<Sprite>();
        b->setName(name);
        // The object is moved and the drawing starts at 0, 0, so local coordinates count from the
        // box's own corner.
        b->setPosition(r.x, r.y);
        b->graphics().beginFill(0x336699, fillAlpha);
        b->graphics().drawRect(0, 0, r.width, r.height);
        parent.addChild(b);
        watch(*b);
        return b;
    }

    // Subscribes the log to a fixed list of types. An event type missing from it never reaches the
    // log, even if it is sent.
    void watch(DisplayObject& o) {
        for (const char* type : {"touchBegin",
                                 "touchMove",
                                 "touchEnd",
                                 "touchTap",
                                 "touchCancel",
                                 "mouseDown",
                                 "mouseMove",
                                 "mouseUp",
                                 "click",
                                 "doubleClick",
                                 "mouseOver",
                                 "mouseOut",
                                 "rollOver",
                                 "rollOut",
                                 "releaseOutside",
                                 "keyDown",
                                 "keyUp",
                                 "textInput",
                                 "composition",
                                 "focusIn",
                                 "focusOut",
                                 "softKeyboardActivate",
                                 "softKeyboardDeactivate",
                                 "activate",
                                 "deactivate",
                                 "throttle"})
            o.on(type, log.get(), &EventLog::hear);
    }

    /// What was heard since the last call.
    std::vector<std::string> heard() { return std::exchange(log->lines, {}); }

    // Touches with different ids can be down at once; calls that leave the id out all speak for
    // touch 0.
    void press(double x, double y, int id = 0) { stage->touchBegin(id, {x, y}); }
    void move(double x, double y, int id = 0) { stage->touchMove(id, {x, y}); }
    void release(double x, double y, int id = 0) { stage->touchEnd(id, {x, y}); }
    // Press and release at one point with no move between them.
    void tap(double x, double y) { press(x, y), release(x, y); }

    // Member initialisers run before the constructor's body, which already needs both the stage
    // and the log.
    Ref<Stage> stage = make<Stage>();
    Ref<EventLog> log = make<EventLog>();
};
