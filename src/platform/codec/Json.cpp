/*
 * Turns JSON text into a `Value` and writes a `Value` back as compact text. `Json::parse` runs a
 * `Reader` whose methods share one cursor, `at_`: the method for a construct starts at its first
 * byte and leaves the cursor just behind it. Malformed text throws a `Failure` from wherever it is
 * found, and `Json::parse` turns that into an error with a position. Writing goes through
 * `writeTo`, which walks the value recursively and appends to one string; keys and texts both pass
 * through `quoteInto`.
 */
#include "Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "../core/Utf8.h"

namespace {

// Carries an error from any depth of the descent out to `Json::parse`; `at` is a byte offset into
// the text.
struct Failure {
    std::size_t at;
    std::string what;
};

// Past this many keys an object finds a repeated key through an index rather than by walking its entries.
constexpr std::size_t indexedObjectSize = 16;

// A recursive descent over the text; depth is bounded by `Json::maxDepth`, so the stack is too.
class Reader {
public:
    // Keeps only a view, so the text has to outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    Value document() {
        // A byte order mark is stepped over, not cut off, so positions in errors still count its
        // three bytes.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        Value value = element(0);
        space();
        if (at_ != text_.size()) fail("unexpected text after the value");
        return value;
    }

private:
    [[noreturn]] void fail(std::string what) const { throw Failure{at_, std::move(what)}; }

    bool atEnd() const { return at_ >= text_.size(); }
    // A zero byte in the text looks the same as the end here; `atEnd()` tells the two apart.
    char peek() const { return atEnd() ? '\0' : text_[at_]; }

    void space() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }

    void expect(char c) {
        if (peek() != c || atEnd()) fail(atEnd() ? "unexpected end" : fmt::format("expected '{}'", c));
        ++at_;
    }

    // Picks the reader by the first byte behind the white space. `depth` is the number of lists
    // and objects already open, so the document starts at 0 and its outermost bracket opens level
    // 1.
    Value element(int depth) {
        space();
        if (atEnd()) fail("unexpected end");
        char c = peek();
        if (c == '{') return object(depth + 1);
        if (c == '[') return list(depth + 1);
        if (c == '"') return Value(string());
        if (c == '-' || (c >= '0' && c <= '9')) return number();
        // Only the letters are matched: of `trueish` the rest stays in the text, and the caller
        // refuses it as neither a separator nor the end.
        if (word("true")) return true;
        if (word("false")) return false;
        if (word("null")) return nullptr;
        fail(static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F
                 ? fmt::format("unexpected byte 0x{:02X}", static_cast<unsigned char>(c))
                 : fmt::format("unexpected '{}'", c));
    }

    bool word(std::string_view w) {
        if (!text_.substr(at_).starts_with(w)) return false;
        at_ += w.size();
        return true;
    }

    void deeper(int depth) const {
        if (depth > Json::maxDepth) fail(fmt::format("nested deeper than {} levels", Json::maxDepth));
    }

    Value list(int depth) {
        // Checked before the bracket is consumed, so the error points at the bracket that goes one
        // level too deep.
        deeper(depth);
        ++at_;
        Value::List items;
        space();
        if (peek() == ']' && !atEnd()) {
            ++at_;
            return Value(std::move(items));
        }
        while (true) {
            // An element must follow each comma, so `[1,]` fails at the bracket: no value starts
            // with `]`.
            items.push_back(element(depth));
            space();
            if (peek() == ']' && !atEnd()) break;
            expect(',');
        }
        ++at_;
        return Value(std::move(items));
    }

    Value object(int depth) {
        deeper(depth);
        ++at_;
        Value::Map entries;
        std::unordered_map<std::string, std::size_t> index;
        space();
        if (peek() == '}' && !atEnd()) {
            ++at_;
            return Value(std::move(entries));
        }
        while (true) {
            space();
            if (peek() != '"' || atEnd()) fail("expected a key in quotes");
            std::string key = string();
            space();
            expect(':');
            put(entries, index, std::move(key), element(depth));
            space();
            if (peek() == '}' && !atEnd()) break;
            expect(',');
        }
        ++at_;
        return Value(std::move(entries));
    }

    // A repeated key keeps its first place and takes the last value.
    static void put(Value::Map& entries, std::unordered_map<std::string, std::size_t>& index, std::string key,
                    Value value) {
        if (entries.size() < indexedObjectSize) {
            for (auto& entry : entries) {
                if (entry.first == key) {
                    entry.second = std::move(value);
                    return;
                }
            }
        } else {
            // Built once, when the object already holds `indexedObjectSize` entries. From then on
            // a new key enters the index with the position that `emplace_back` below is about to
            // give it: with 16 entries in place, the 17th key is filed under 16.
            if (index.empty())
                for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
            auto [found, added] = index.emplace(key, entries.size());
            if (!added) {
                entries[found->second].second = std::move(value);
                return;
            }
        }
        entries.emplace_back(std::move(key), std::move(value));
    }

    std::string string() {
        ++at_;
        std::string out;
        while (true) {
            if (atEnd()) fail("unterminated string");
            unsigned char c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') break;
            if (c < 0x20) fail(fmt::format("control byte 0x{:02X} in a string", c));
            if (c == '\\') {
                escape(out);
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++at_;
            } else if (std::size_t length = utf8::sequenceLength(text_.substr(at_))) {
                out.append(text_.substr(at_, length));
                at_ += length;
            } else {
                // Steps over one byte only, so that what follows is looked at afresh: a cut-off E2
                // 82 gives two replacement characters, and a quote right behind it still ends the
                // string.
                out += utf8::replacement;
                ++at_;
            }
        }
        ++at_;
        return out;
    }

    void escape(std::string& out) {
        ++at_;
        if (atEnd()) fail("unterminated string");
        char c = text_[at_++];
        switch (c) {
            case '"': out += '"'; return;
            case '\\': out += '\\'; return;
            case '/': out += '/'; return;
            case 'b': out += '\b'; return;
            case 'f': out += '\f'; return;
            case 'n': out += '\n'; return;
            case 'r': out += '\r'; return;
            case 't': out += '\t'; return;
            case 'u': break;
            // Back onto the letter, so that the error gives its position and not the next byte's.
            default: --at_, fail(fmt::format("unknown escape '\\{}'", c));
        }
        char32_t code = hex4();
        // A high half needs the low half from the escape right behind it: D83D and DE00 give
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_).starts_with("\\u")) {
            std::size_t back = at_;
            at_ += 2;
            char32_t low = hex4();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                utf8::append(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                return;
            }
            at_ = back;
        }
        if (code >= 0xD800 && code <= 0xDFFF) {
            out += utf8::replacement;
        } else {
            utf8::append(out, code);
        }
    }

    // Reads exactly four digits, the most significant first: `00e9` gives 0xE9. The cursor moves
    // with each digit, so a failure points at the first wrong one.
    char32_t hex4() {
        char32_t code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            char c = peek();
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0 || atEnd()) fail("expected four hex digits after \\u");
            code = code * 16 + digit;
        }
        return code;
    }

    // Walks the text by JSON's grammar first and converts afterwards, since `from_chars` alone
    // would also take forms that JSON forbids, such as `1.` or `-inf`.
    Value number() {
        std::size_t start = at_;
        if (peek() == '-') ++at_;
        // A leading zero stands alone: `01` reads as 0 and leaves the `1`, which the caller then
        // refuses.
        if (peek() == '0') {
            ++at_;
        } else {
            digits();
        }
        bool negativeExponent = false;
        if (peek() == '.') {
            ++at_;
            digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') negativeExponent = text_[at_++] == '-';
            digits();
        }
        double n = 0;
        auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, n);
        // Out of a double's range: beyond it is infinite, below it is zero.
        if (error == std::errc::result_out_of_range) {
            n = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
            // `from_chars` leaves `n` untouched when the result is out of range, so the sign is
            // put back by hand: `-1e999` becomes minus infinity.
            if (text_[start] == '-') n = -n;
        }
        return n;
    }

    // Demands at least one digit, which is what refuses `-`, `1.` and `1e`.
    void digits() {
        if (atEnd() || peek() < '0' || peek() > '9') fail("expected a digit");
        while (!atEnd() && peek() >= '0' && peek() <= '9') ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::string place(std::string_view text, std::size_t at) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("at byte {}, line {}, column {}", at, line, column);
}

void quoteInto(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t length = utf8::sequenceLength(text.substr(i));
            out += length ? text.substr(i, length) : utf8::replacement;
            // A byte that starts no well-formed sequence is replaced alone, so the output is valid
            // UTF-8 whatever the input.
            i += length ? length : 1;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += fmt::format("\\u{:04x}", c);
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void writeTo(std::string& out, const Value& value) {
    switch (value.kind()) {
        // An absent item in a list is written as null, because leaving it out would shift the
        // items behind it.
        case Value::Kind::Absent:
        case Value::Kind::Null: out += "null"; return;
        case Value::Kind::Flag: out += value.toBool() ? "true" : "false"; return;
        case Value::Kind::Number: {
            double n = value.toNumber();
            out += std::isfinite(n) ? Value::numberToText(n) : "null";
            return;
        }
        case Value::Kind::Text: quoteInto(out, value.text()); return;
        case Value::Kind::List: {
            out += '[';
            bool first = true;
            for (const Value& item : value.items()) {
                if (!first) out += ',';
                first = false;
                writeTo(out, item);
            }
            out += ']';
            return;
        }
        case Value::Kind::Map: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.entries()) {
                // Skipped before `first` is cleared, so an absent first member leaves no stray
                // comma: an absent `a` and a true `b` give `{"b":true}`.
                if (member.isAbsent()) continue;
                if (!first) out += ',';
                first = false;
                quoteInto(out, key);
                out += ':';
                writeTo(out, member);
            }
            out += '}';
            return;
        }
    }
}

}  // namespace

Json::Result Json::parse(std::string_view text) {
    try {
        return {Reader(text).document(), {}};
    } catch (const Failure& failure) {
        return {{}, fmt::format("JSON: {} {}", failure.what, place(text, failure.at))};
    }
}

std::string Json::write(const Value& value) {
    std::string out;
    writeTo(out, value);
    return out;
}

std::string Json::quote(std::string_view text) {
    std::string out;
    quoteInto(out, text);
    return out;
}
