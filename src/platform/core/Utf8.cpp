/*
 * Converts between UTF-8 bytes and code points, and counts in characters. `sequenceLength` decides
 * what is well-formed, and `next` relies on it to step over a whole sequence or a single bad byte.
 * `decode`, `length` and `offsetOf` all step with `next`, so they agree on where characters begin.
 * In the other direction both `encode` overloads go through `append`.
 */
#include "Utf8.h"

namespace utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads one character at `i` and moves `i` past it; a broken byte is one U+FFFD.
char32_t next(std::string_view s, std::size_t& i) {
    std::size_t length = sequenceLength(s.substr(i));
    if (length == 0) {
        ++i;
        return REPLACEMENT;
    }
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    // The mask keeps the payload bits of the lead byte, 0x0F for length 3. E2 82 AC thus starts as
    // 0x2, grows to 0x82 and ends as 0x20AC, each further byte adding six bits.
    char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(k) & 0x3F);
    i += length;
    return c;
}

}  // namespace

std::size_t sequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto continues = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    unsigned char first = byte(0);
    if (first < 0x80) return 1;
    // Continuation bytes (80 to BF) cannot start a sequence, and C0 and C1 could only start
    // overlong ones, so all of these fall through to 0.
    std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || first > 0xF4) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!continues(i)) return 0;
    // In range, since the length is at least 2 here and the loop has checked that the following
    // bytes exist.
    unsigned char second = byte(1);
    // Overlong forms, surrogates and code points past U+10FFFF.
    if (first == 0xE0 && second < 0xA0) return 0;
    if (first == 0xED && second > 0x9F) return 0;
    if (first == 0xF0 && second < 0x90) return 0;
    if (first == 0xF4 && second > 0x8F) return 0;
    return length;
}

void append(std::string& out, char32_t code) {
    // Replaced before the size is chosen, so a bad code point takes the three-byte branch like
    // U+FFFD itself.
    if ((code >= 0xD800 && code < 0xE000) || code >= 0x110000) code = REPLACEMENT;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    // A character takes at least one byte, so the byte count is enough room for any text.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    append(out, c);
    return out;
}

std::string encode(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars) append(out, c);
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) next(text, i);
    return n;
}

std::size_t offsetOf(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    // Characters vary in width, so the offset is found by walking from the start: in "a€b" index 2
    // gives byte 4, after one byte and then three.
    for (std::size_t n = 0; n < index && i < text.size(); ++n) next(text, i);
    return i;
}

}  // namespace utf8
