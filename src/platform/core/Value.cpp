/*
 * Implements a tagged value: `kind_` tells which of `number_`, `text_`, `list_` and `map_` holds
 * the content. Readers that return references fall back to constants when the kind does not match,
 * while `at` throws. Changes to a list or map first detach it from other holders, so copies keep
 * what they had. The integer conversions all build on `toNumber`.
 */
#include "Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
// The accessors hand out references to these when there is nothing to refer to, so the result does
// not dangle once the call returns.
const Value absent;
const std::string emptyText;
const Value::List emptyList;
const Value::Map emptyMap;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The whole trimmed text must be used up: " 12 " gives 12, but "12px" stops at the p and gives
// NaN.
double parseNumber(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    if (begin == end) return 0;
    std::string_view s(text.data() + begin, end - begin);
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::uint64_t n = 0;
        // Hex digits that do not fit 64 bits set `ec`, and a stray character leaves `p` short of
        // the end; both give NaN. "0x1F" gives 31.
        auto [p, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), n, 16);
        return ec == std::errc() && p == s.data() + s.size() ? static_cast<double>(n)
                                                             : std::numeric_limits<double>::quiet_NaN();
    }
    std::string_view digits = s;
    // `from_chars` does not accept a leading plus, so it is dropped here.
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    double n = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec == std::errc() && p == digits.data() + digits.size()) return n;
    if (digits == "Infinity") return std::numeric_limits<double>::infinity();
    if (digits == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}
}  // namespace

double Value::toNumber() const {
    switch (kind_) {
        case Kind::Null: return 0;
        case Kind::Flag:
        case Kind::Number: return number_;
        case Kind::Text: return parseNumber(*text_);
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::uint32_t Value::toUInt() const {
    double n = toNumber();
    if (!std::isfinite(n)) return 0;
    // `fmod` keeps the sign, so -1 stays -1 and is then lifted to 4294967295, while 4294967301
    // wraps to 5. Without the lift, the cast of a negative double to an unsigned type would be
    // undefined.
    double wrapped = std::fmod(std::trunc(n), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

// Reads the same 32 bits as signed, so 4294967295 becomes -1 and 2147483648 becomes -2147483648.
std::int32_t Value::toInt() const { return static_cast<std::int32_t>(toUInt()); }

std::int64_t Value::toInt64() const {
    double n = toNumber();
    // Infinities end here as 0 too and do not reach the clamps below.
    if (!std::isfinite(n)) return 0;
    // Casting a double outside the 64-bit range is undefined, so the clamp starts a little below
    // the true limit of about 9.223e18.
    if (n >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (n <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(n);
}

bool Value::toBool() const {
    switch (kind_) {
        case Kind::Absent:
        case Kind::Null: return false;
        case Kind::Flag:
        case Kind::Number: return number_ != 0 && !std::isnan(number_);
        case Kind::Text: return !text_->empty();
        default: return true;
    }
}

std::string Value::numberToText(double n) {
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which "%.0f" would print as "-0".
    if (n == 0) return "0";
    // Whole numbers below 1e21 are written out in full, so 1e20 has no exponent; 21 digits, a sign
    // and the terminator fit the buffer.
    if (std::fabs(n) < 1e21 && n == std::trunc(n)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.0f", n);
        return buffer;
    }
    // The shortest text that reads back as the same number.
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n);
    // `to_chars` writes no terminator, so the text must be cut at `end`.
    std::string text(buffer, end);
    auto e = text.find('e');
    if (e != std::string::npos && text[e + 1] != '-' && text[e + 1] != '+') text.insert(e + 1, "+");
    return text;
}

std::string Value::toText() const {
    switch (kind_) {
        case Kind::Absent: return "";
        case Kind::Null: return "null";
        case Kind::Flag: return number_ != 0 ? "true" : "false";
        case Kind::Number: return numberToText(number_);
        case Kind::Text: return *text_;
        case Kind::List: {
            std::string joined;
            for (std::size_t i = 0; i < list_->size(); ++i) {
                if (i) joined += ',';
                const Value& item = (*list_)[i];
                // Absent and null items leave their place empty: 1, null, 2 gives "1,,2", although
                // null on its own gives "null".
                if (!item.isNone()) joined += item.toText();
            }
            return joined;
        }
        case Kind::Map: return "[object Object]";
    }
    return "";
}

const std::string& Value::text() const { return kind_ == Kind::Text ? *text_ : emptyText; }

std::size_t Value::size() const noexcept {
    if (kind_ == Kind::List) return list_->size();
    if (kind_ == Kind::Map) return map_->size();
    return 0;
}

const Value& Value::operator[](std::size_t index) const {
    if (kind_ == Kind::List && index < list_->size()) return (*list_)[index];
    return absent;
}

// A linear scan in stored order, so the first entry wins when a map was built with the same key
// twice.
const Value& Value::operator[](std::string_view key) const {
    if (kind_ == Kind::Map)
        for (const auto& [k, v] : *map_)
            if (k == key) return v;
    return absent;
}

bool Value::has(std::string_view key) const {
    if (kind_ == Kind::Map)
        for (const auto& entry : *map_)
            if (entry.first == key) return true;
    return false;
}

// Any value that is not an object, a text or list included, loses its content here. The reference
// returned points into a vector, so a later insert or erase can invalidate it.
Value& Value::operator[](std::string_view key) {
    if (kind_ != Kind::Map) *this = Value(Map());
    // Must come before the search: the caller writes through the returned reference, which would
    // otherwise change the other holders too.
    detachMap();
    for (auto& [k, v] : *map_)
        if (k == key) return v;
    map_->emplace_back(std::string(key), Value());
    return map_->back().second;
}

bool Value::erase(std::string_view key) {
    if (kind_ != Kind::Map) return false;
    detachMap();
    for (auto it = map_->begin(); it != map_->end(); ++it) {
        if (it->first == key) {
            map_->erase(it);
            return true;
        }
    }
    return false;
}

void Value::push(Value item) {
    if (kind_ != Kind::List) *this = Value(List());
    detachList();
    list_->push_back(std::move(item));
}

Value& Value::at(std::size_t index) {
    // Does not grow the list, so an index equal to the size throws as well.
    if (kind_ != Kind::List || index >= list_->size()) throw std::out_of_range("no item " + std::to_string(index));
    detachList();
    return (*list_)[index];
}

const Value::List& Value::items() const { return kind_ == Kind::List ? *list_ : emptyList; }
const Value::Map& Value::entries() const { return kind_ == Kind::Map ? *map_ : emptyMap; }

std::vector<std::string> Value::keys() const {
    std::vector<std::string> result;
    for (const auto& entry : entries()) result.push_back(entry.first);
    return result;
}

void Value::detachList() {
    // A sole holder changes its list in place. The copy is one level deep: nested lists and maps
    // stay shared and detach when they are changed themselves.
    if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
}

void Value::detachMap() {
    if (map_.use_count() > 1) map_ = std::make_shared<Map>(*map_);
}

bool operator==(const Value& a, const Value& b) {
    // Nothing is coerced, so the number 1 differs from true, and absent differs from null.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case Value::Kind::Absent:
        case Value::Kind::Null: return true;
        case Value::Kind::Flag:
        case Value::Kind::Number: return a.number_ == b.number_;
        case Value::Kind::Text: return *a.text_ == *b.text_;
        // Copies that still share their storage are found equal without walking the items.
        case Value::Kind::List: return a.list_ == b.list_ || *a.list_ == *b.list_;
        // Entries are compared in order, so the same keys and values in another order do not
        // match.
        case Value::Kind::Map: return a.map_ == b.map_ || *a.map_ == *b.map_;
    }
    return false;
}
