/*
 * Merges two formats attribute by attribute: one helper overlays what is set, the other keeps what
 * agrees. Both methods list the attributes by hand while the header's equality is defaulted, so a
 * new attribute needs a line in each.
 */
#include "TextFormat.h"

namespace {

template <class T>
void take(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (theirs) mine = theirs;
}

template <class T>
std::optional<T> shared(const std::optional<T>& a, const std::optional<T>& b) {
    // An attribute set on one side only counts as different, so bold=true against unset gives
    // unset.
    return a == b ? a : std::nullopt;
}

}  // namespace

void TextFormat::apply(const TextFormat& o) {
    take(font, o.font);
    take(size, o.size);
    take(color, o.color);
    take(bold, o.bold);
    take(italic, o.italic);
    take(underline, o.underline);
    take(align, o.align);
    take(leading, o.leading);
    take(letterSpacing, o.letterSpacing);
}

TextFormat TextFormat::common(const TextFormat& o) const {
    TextFormat f;
    f.font = shared(font, o.font);
    f.size = shared(size, o.size);
    f.color = shared(color, o.color);
    f.bold = shared(bold, o.bold);
    f.italic = shared(italic, o.italic);
    f.underline = shared(underline, o.underline);
    f.align = shared(align, o.align);
    f.leading = shared(leading, o.leading);
    f.letterSpacing = shared(letterSpacing, o.letterSpacing);
    return f;
}
