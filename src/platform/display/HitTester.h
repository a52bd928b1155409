#pragma once

#include <optional>

#include "DisplayObject.h"

/// Finds what lies under a stage point: shapes as painted (fills of alpha 0 included), never what is hidden,
/// masked out or scrolled away. A picture that nothing listens on, itself or a parent before what it lies on, is
/// looks only: what lies below it takes the input, unless the picture is opaque.
class HitTester {
public:
    struct Result {
        bool hit = false;
        /// The object that takes the input: the hit one, or the nearest parent that takes input for it.
        DisplayObject* target = nullptr;
        /// The hit is a picture's that nothing hears: it gives way to whatever takes input below it.
        bool yields = false;
    };

    static Result find(const DisplayObject& object, Point global);
    static bool covers(const DisplayObject& object, Point global, bool shape);

private:
    friend class DisplayObject;

    // Points travel down the tree: each is in the space of the object named (or of its parent, `inParent`).
    static Result findIn(const DisplayObject& object, Point inParent, int depth);
    static bool yields(const DisplayObject& object);
    static bool heard(const DisplayObject& object);
    enum class Cover { taps, maskRoot, maskPart };
    static bool coversAt(const DisplayObject& object, Point local, Cover cover, int depth);
    static bool withinLimits(const DisplayObject& object, Point local, int depth);
    static bool maskCovers(const DisplayObject& object, Point inParent, int depth);
    static bool shownThroughParents(const DisplayObject& object, Point global);
    static std::optional<Point> into(const DisplayObject& object, Point inParent);
};
