/*
 * Converts between UTF-8 and code points. Decoding, counting and finding offsets all step through
 * the same reader, so they agree on where characters begin even in broken text.
 */
#include "Utf8.h"

namespace utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Reads one character at `i` and moves `i` past it.
char32_t next(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // Counts the continuation bytes to follow. 0x80 to 0xC1 cannot start a character, so each such
    // byte becomes one U+FFFD.
    int more = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (more < 0) return kReplacement;
    // The mask strips the length bits from the lead byte, and each later byte adds six bits: E4 B8
    // AD goes 0x4, 0x138, 0x4E2D.
    char32_t c = b & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        // The offending byte is not consumed, so it is read next as a start of its own: E4 41
        // gives U+FFFD, then "A".
        if (i >= s.size() || !continuation(static_cast<unsigned char>(s[i]))) return kReplacement;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Surrogates have no UTF-8 form. The recursion ends at once because U+FFFD lies above
        // their range.
        if (c >= 0xD800 && c < 0xE000) return encode(kReplacement);
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        return encode(kReplacement);
    }
    return out;
}

std::string encode(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars) out += encode(c);
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) next(text, i);
    return n;
}

// In a text whose characters take 1, 3 and 1 bytes, index 2 gives offset 4.
std::size_t offsetOf(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < index && i < text.size(); ++n) next(text, i);
    return i;
}

}  // namespace utf8
