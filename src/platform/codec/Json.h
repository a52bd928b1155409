#pragma once

#include <string>
#include <string_view>

#include "../core/Value.h"

/// JSON text to and from `Value`. Objects keep the order of their keys both ways; numbers are doubles.
class Json {
public:
    /// Lists and objects nested deeper than this are refused rather than risking the stack.
    static constexpr int maxDepth = 200;

    struct Result {
        Value value;
        /// What is wrong and where ("... at byte 12, line 2, column 3"); empty on success.
        std::string error;
        explicit operator bool() const noexcept { return error.empty(); }
    };

    /// Reads one JSON value, with nothing but white space after it. Bytes that are not UTF-8 in a string, and
    /// escaped halves of a surrogate pair that stand alone, become U+FFFD.
    static Result parse(std::string_view text);

    /// Compact JSON: absent members are left out, numbers are written as `Value::numberToText` writes them (those
    /// JSON cannot hold, NaN and the infinities, as null), text as UTF-8 with its control characters escaped.
    static std::string write(const Value& value);
    /// A text as a JSON string, in double quotes with its escapes.
    static std::string quote(std::string_view text);
};
