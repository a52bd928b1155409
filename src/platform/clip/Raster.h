#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class DisplayObject;

/// A picture of a display object as the screen would show it, for checks that look at pixels.
struct Raster {
    int width = 0;
    int height = 0;
    /// Premultiplied 0xAARRGGBB, row by row.
    std::vector<std::uint32_t> pixels;

    /// The object's content and children in its own space, the top left of its bounds at the picture's origin,
    /// painted on a device of `scale` pixels a unit (as a screen of that pixel ratio).
    static Raster of(const DisplayObject& object, double scale = 1);

    int alphaAt(int x, int y) const { return int(pixels[std::size_t(y) * width + x] >> 24); }
    /// Pixels that are neither empty nor solid: the soft edge that antialiasing or blur leaves.
    int partlyCovered() const;
    int solid() const;
};
