#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Our text is UTF-8; limits and indices count characters. Bytes that are not well-formed UTF-8 (overlong forms,
/// surrogates, code points past U+10FFFF, cut-off sequences) read as U+FFFD, one for each byte.
namespace utf8 {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

/// The length of the well-formed sequence that starts `text` (1 to 4), or 0 when it is not one.
std::size_t sequenceLength(std::string_view text);
/// Appends a code point; surrogates and values past U+10FFFF become U+FFFD.
void append(std::string& out, char32_t code);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view chars);
std::string encode(char32_t c);
/// Characters in the text.
std::size_t length(std::string_view text);
/// The byte offset of the character at `index` (the end when past it).
std::size_t offsetOf(std::string_view text, std::size_t index);

}  // namespace utf8
