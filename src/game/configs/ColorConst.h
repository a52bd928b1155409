#pragma once

#include <array>
#include <cstdint>

/// Text colours, as RGB numbers.
struct ColorConst {
    static constexpr std::uint32_t ALERT_COLOR = 0xFF3300;
    static constexpr std::uint32_t INFO_COLOR = 0x00CC66;
    // Seven hex digits, as the game has always had it: toasts in this colour carry "ff00000".
    static constexpr std::uint32_t RED_COLOR = 0xFF00000;
    static constexpr std::uint32_t GREEN_COLOR = 0x00FF00;
    static constexpr std::uint32_t WHITE_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t YELLO_COLOR = 0xFFFF00;
    /// Name colours of item qualities 1 to 4.
    static constexpr std::array<std::uint32_t, 4> QUALITY_COLOR = {0x1E78FF, 0xFF33FF, 0xFF6600, 0xFF3300};
};
