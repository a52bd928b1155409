#pragma once

#include <vector>

#include "DisplayObject.h"

/// The display objects that listen for the frame tick, on the stage or off it.
class FrameTicks : public Object {
public:
    static void join(DisplayObject& object);
    /// Sends "enterFrame" to each that still listens; those that no longer do or are gone leave the list.
    static void send();

private:
    std::vector<Weak<DisplayObject>> listening_;
};
