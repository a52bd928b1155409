#pragma once

// Private to the platform: what the renderer needs to know of a vector drawing to clip by it.

#include <QPainterPath>

#include "Graphics.h"

class GraphicsAccess {
public:
    /// Whether everything drawn is a fill: then `fillOutline` is exactly the drawing's shape.
    static bool onlyFills(const Graphics& graphics);
    /// The union of the filled areas, in the owner's space.
    static QPainterPath fillOutline(const Graphics& graphics);
};
