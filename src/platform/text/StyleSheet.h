#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "TextFormat.h"

/// Named text styles read from style-sheet text, rules of the form
///
///     .title { font-family: title; font-size: 28px; color: #ffcc00; font-weight: bold }
///
/// Names are matched without regard to case; a later rule of the same name adds to the earlier one. Known
/// properties (in hyphenated or camel case): font-family, font-size, color, font-weight, font-style,
/// text-decoration, text-align, leading, letter-spacing; others are passed over.
class StyleSheet {
public:
    /// The sheet, or nothing when the text is not a list of rules.
    static std::optional<StyleSheet> parse(std::string_view text);

    /// The style of that name as a text format, or nothing when the sheet has none.
    std::optional<TextFormat> style(std::string_view name) const;
    bool empty() const { return styles_.empty(); }

private:
    std::map<std::string, TextFormat, std::less<>> styles_;
};
