#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TextFormat.h"

/// The game's small text markup: `font` (color, size in pixels, face), `b`, `i`, `u`, `p align=...`, `br` and the
/// usual entities. Anything else is ignored but its text still shows; nothing is ever loaded or followed, and
/// broken markup yields what can be read of it.
class Markup {
public:
    /// The runs the markup describes, each over `base`. Neighbouring runs of one format are joined.
    static std::vector<TextRun> parse(std::string_view markup, const TextFormat& base = {});
    /// Markup that parses back to the runs; attributes equal to `base` are left out.
    static std::string write(const std::vector<TextRun>& runs, const TextFormat& base = {});
    /// Reads a colour written in hex with or without '#', keeping the low 24 bits; empty when it is no number.
    static std::optional<std::uint32_t> parseColor(std::string_view text);
    /// The text with its markup characters written as entities.
    static std::string escape(std::string_view text);
};
