#pragma once

#include <array>
#include <cstdint>
#include <variant>

/// Multiplies each pixel's (r, g, b, a, 1) by four rows of five: offsets in 0–255, as pictures usually give them.
struct ColorMatrixFilter {
    std::array<double, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

/// A soft halo of one colour around (or inside) the painted shape.
struct GlowFilter {
    std::uint32_t color = 0xff0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    bool inner = false;
    bool knockout = false;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter>;
