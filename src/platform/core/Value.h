#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The one loose type: absent, null, a flag, a number, a text, a list or an object whose keys keep their order.
/// Coercion, 32-bit wrapping and number-to-text live here and nowhere else. Lists and objects are shared until
/// one side changes them, so copying a reply is cheap. Reading a missing key or index gives absent.
class Value {
public:
    enum class Kind { Absent, Null, Flag, Number, Text, List, Map };
    using List = std::vector<Value>;
    using Entry = std::pair<std::string, Value>;
    using Map = std::vector<Entry>;

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept : kind_(Kind::Null) {}
    Value(bool b) noexcept : kind_(Kind::Flag), number_(b ? 1 : 0) {}
    Value(int n) noexcept : kind_(Kind::Number), number_(n) {}
    Value(unsigned n) noexcept : kind_(Kind::Number), number_(n) {}
    Value(long n) noexcept : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(long long n) noexcept : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(unsigned long n) noexcept : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(double n) noexcept : kind_(Kind::Number), number_(n) {}
    Value(const char* text) : kind_(Kind::Text), text_(std::make_shared<std::string>(text)) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::make_shared<std::string>(std::move(text))) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(List list) : kind_(Kind::List), list_(std::make_shared<List>(std::move(list))) {}
    Value(Map map) : kind_(Kind::Map), map_(std::make_shared<Map>(std::move(map))) {}
    /// `{{"code", 7}, {"name", "x"}}` makes an object.
    Value(std::initializer_list<Entry> entries) : Value(Map(entries)) {}

    static Value list(std::initializer_list<Value> items = {}) { return Value(List(items)); }
    static Value object(std::initializer_list<Entry> entries = {}) { return Value(Map(entries)); }

    Kind kind() const noexcept { return kind_; }
    bool isAbsent() const noexcept { return kind_ == Kind::Absent; }
    bool isNull() const noexcept { return kind_ == Kind::Null; }
    /// Absent or null.
    bool isNone() const noexcept { return kind_ == Kind::Absent || kind_ == Kind::Null; }
    bool isFlag() const noexcept { return kind_ == Kind::Flag; }
    bool isNumber() const noexcept { return kind_ == Kind::Number; }
    bool isText() const noexcept { return kind_ == Kind::Text; }
    bool isList() const noexcept { return kind_ == Kind::List; }
    bool isObject() const noexcept { return kind_ == Kind::Map; }

    // Coercion, as the game's data expects it.
    /// Flags are 0 or 1, texts are read as decimal numbers (blank text is 0, anything else unreadable is NaN),
    /// null is 0, absent and lists and objects are NaN.
    double toNumber() const;
    /// The number wrapped to 32 bits, NaN and infinities as 0.
    std::int32_t toInt() const;
    std::uint32_t toUInt() const;
    /// The number cut to 64 bits, for times; NaN as 0.
    std::int64_t toInt64() const;
    /// False for absent, null, false, 0, NaN and the empty text.
    bool toBool() const;
    /// Numbers in their shortest form ("7", "0.07", "1e+21"), flags as "true"/"false", null as "null",
    /// absent as "", lists joined by ",", objects as "[object Object]".
    std::string toText() const;
    static std::string numberToText(double n);

    /// The text itself, or an empty text for anything else.
    const std::string& text() const;

    // Lists and objects.
    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }
    const Value& operator[](std::size_t index) const;
    // So that a literal 0 is an index, not a key.
    const Value& operator[](int index) const { return index < 0 ? (*this)[size()] : (*this)[std::size_t(index)]; }
    const Value& operator[](int index) { return std::as_const(*this)[index]; }
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    bool has(std::string_view key) const;
    /// Inserts the key, turning an absent or null value into an object first.
    Value& operator[](std::string_view key);
    Value& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    void set(std::string_view key, Value value) { (*this)[key] = std::move(value); }
    bool erase(std::string_view key);
    /// Appends, turning an absent or null value into a list first.
    void push(Value item);
    Value& at(std::size_t index);

    const List& items() const;
    const Map& entries() const;
    std::vector<std::string> keys() const;

    /// Deep equality; NaN equals nothing.
    friend bool operator==(const Value& a, const Value& b);

private:
    void detachList();
    void detachMap();

    Kind kind_ = Kind::Absent;
    double number_ = 0;
    std::shared_ptr<std::string> text_;
    std::shared_ptr<List> list_;
    std::shared_ptr<Map> map_;
};
