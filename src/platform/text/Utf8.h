#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Our text is UTF-8; limits and indices count characters. Broken bytes read as U+FFFD.
namespace utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view chars);
std::string encode(char32_t c);
/// Characters in the text.
std::size_t length(std::string_view text);
/// The byte offset of the character at `index` (the end when past it).
std::size_t offsetOf(std::string_view text, std::size_t index);

}  // namespace utf8
