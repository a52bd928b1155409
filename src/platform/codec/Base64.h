#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 with the standard alphabet, padded, on one line (RFC 4648).
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    /// Empty when the text is not Base64: a letter outside the alphabet, white space, or missing padding.
    static std::optional<std::string> decode(std::string_view text);
};
