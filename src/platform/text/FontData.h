#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Fonts that arrive as data rather than installed with the system: a font file or a collection of them, made
/// known to the text layout for the rest of the run under the families they carry.
class FontData {
public:
    /// Registers the fonts in `bytes` and gives their family names; empty when the bytes hold no font.
    static std::vector<std::string> add(std::string_view bytes);
};
