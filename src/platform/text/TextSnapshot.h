#pragma once

#include <cstdint>
#include <vector>

#include "../core/Geometry.h"

class DisplayObject;

/// A picture of a display object painted as the stage would paint it, for checking where text lands.
class TextSnapshot {
public:
    /// Paints `object`, its own transform included, onto a transparent picture of this size.
    static TextSnapshot of(const DisplayObject& object, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// 0xAARRGGBB, not premultiplied; transparent outside the picture.
    std::uint32_t pixel(int x, int y) const;
    /// The box of every pixel whose alpha is above `alpha`; empty when there is none.
    Rect ink(int alpha = 0) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
