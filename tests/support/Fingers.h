#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

/// One finger for a fixture that keeps its `stage`: pressed, moved and lifted at design points, and the middle of
/// an object to aim it at. The fixture names it a friend, so that it reaches the stage.
template <class Fixture>
class Fingers {
protected:
    void press(Point p) { stage().touchBegin(0, p); }
    void move(Point p) { stage().touchMove(0, p); }
    void release(Point p) { stage().touchEnd(0, p); }
    void tap(Point p) { press(p), release(p); }
    /// The middle of an object on the stage.
    static Point middle(const DisplayObject& o) {
        Rect r = o.bounds(nullptr);
        return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    }

private:
    Stage& stage() { return *static_cast<Fixture*>(this)->stage; }
};
