#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// How a stretch of text looks. Every attribute is optional: applying a format changes only what it sets, so a
/// format that names a colour alone recolours text and leaves its size and face as they were.
struct TextFormat {
    enum class Align { Left, Center, Right };

    /// A family name, or one of the skins' faces: "title" (the brush face) and "text" (the running-text face).
    std::optional<std::string> font;
    /// Pixels.
    std::optional<double> size;
    /// 0xRRGGBB.
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    /// A paragraph's alignment is that of its first character.
    std::optional<Align> align;
    /// Extra pixels between lines.
    std::optional<double> leading;
    /// Extra pixels between characters.
    std::optional<double> letterSpacing;

    /// Takes over every attribute that `other` sets.
    void apply(const TextFormat& other);
    /// This format with `other` applied over it.
    TextFormat merged(const TextFormat& other) const {
        TextFormat f = *this;
        f.apply(other);
        return f;
    }
    /// Only the attributes both formats share with the same value: what a stretch of mixed text has in common.
    TextFormat common(const TextFormat& other) const;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A stretch of text in one format.
struct TextRun {
    std::string text;  // UTF-8
    TextFormat format;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};
