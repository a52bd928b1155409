/*
 * Turns style-sheet text into a map from lower-cased rule name to TextFormat. parse() strips the
 * comments first, then walks the text one brace pair at a time and hands each body to
 * readDeclarations, which passes each declaration to setProperty. A break in the structure makes
 * the whole parse return nothing, whereas an unknown property or unreadable value costs only that
 * one declaration.
 */
#include "StyleSheet.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view trimmed(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// "font-size" and "fontSize" name the same property.
std::string propertyKey(std::string_view name) {
    std::string key;
    for (char c : name)
        if (c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::optional<double> number(std::string_view text) {
    text = trimmed(text);
    // The unit is optional and must be lower case and touch the digits: "28px" and "28" both give
    // 28, but "28 px" leaves "28 " and is refused by the end check below.
    if (text.ends_with("px")) text.remove_suffix(2);
    double n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::optional<std::uint32_t> colour(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t rgb = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    // Exactly six digits are needed, so "#ffcc00" gives 0xFFCC00 while "#fc0" gives nothing.
    if (ec != std::errc() || end != text.data() + text.size() || text.size() != 6) return std::nullopt;
    return rgb;
}

std::string unquoted(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

void setProperty(TextFormat& f, const std::string& key, std::string_view value) {
    // Keywords and colours are compared in lower case; the font name is taken from the untouched
    // value, so its case survives.
    std::string word = lower(value);
    if (key == "fontfamily")
        f.font = unquoted(value);
    else if (key == "fontsize")
        f.size = number(value);
    else if (key == "color")
        f.color = colour(word);
    else if (key == "fontweight")
        f.bold = word == "bold";
    else if (key == "fontstyle")
        f.italic = word == "italic";
    else if (key == "textdecoration")
        f.underline = word == "underline";
    else if (key == "leading")
        f.leading = number(value);
    else if (key == "letterspacing")
        f.letterSpacing = number(value);
    else if (key == "textalign") {
        // An unknown word leaves the alignment as it was. An unreadable size or colour, by
        // contrast, clears what an earlier declaration set, and any weight other than "bold" sets
        // bold to false.
        if (word == "left") f.align = TextFormat::Align::Left;
        if (word == "center") f.align = TextFormat::Align::Center;
        if (word == "right") f.align = TextFormat::Align::Right;
    }
}

// False when a declaration has no colon.
bool readDeclarations(std::string_view body, TextFormat& f) {
    while (!body.empty()) {
        std::size_t end = body.find(';');
        std::string_view declaration = trimmed(body.substr(0, end));
        // The last declaration needs no semicolon; without one the body becomes empty and the loop
        // ends.
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (declaration.empty()) continue;
        std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) return false;
        setProperty(f, propertyKey(trimmed(declaration.substr(0, colon))), trimmed(declaration.substr(colon + 1)));
    }
    return true;
}

std::string withoutComments(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        std::size_t open = text.find("/*");
        out += text.substr(0, open);
        if (open == std::string_view::npos) break;
        std::size_t close = text.find("*/", open + 2);
        // An unclosed comment swallows the rest of the text.
        text = close == std::string_view::npos ? std::string_view() : text.substr(close + 2);
    }
    return out;
}

}  // namespace

std::optional<StyleSheet> StyleSheet::parse(std::string_view source) {
    StyleSheet sheet;
    std::string text = withoutComments(source);
    std::string_view rest = text;
    while (!trimmed(rest).empty()) {
        std::size_t open = rest.find('{');
        std::size_t close = rest.find('}');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
        std::string_view name = trimmed(rest.substr(0, open));
        std::string_view body = rest.substr(open + 1, close - open - 1);
        // A second '{' inside the body means the previous rule was never closed.
        if (name.empty() || body.find('{') != std::string_view::npos) return std::nullopt;
        // operator[] finds or makes the entry, which is how repeated rules add up. The name keeps
        // its leading dot, so style() must be asked for ".title", not "title".
        if (!readDeclarations(body, sheet.styles_[lower(name)])) return std::nullopt;
        rest = rest.substr(close + 1);
    }
    return sheet;
}

std::optional<TextFormat> StyleSheet::style(std::string_view name) const {
    auto found = styles_.find(lower(name));
    if (found == styles_.end()) return std::nullopt;
    return found->second;
}
