#pragma once

#include "DisplayObject.h"

/// Finds what lies under a stage point: shapes as painted (fills of alpha 0 included), never what is hidden,
/// masked out or scrolled away.
class HitTester {
public:
    struct Result {
        bool hit = false;
        /// The object that takes the input: the hit one, or the nearest parent that takes input for it.
        DisplayObject* target = nullptr;
    };

    static Result find(const DisplayObject& object, Point global);
    static bool covers(const DisplayObject& object, Point global, bool shape);
};
