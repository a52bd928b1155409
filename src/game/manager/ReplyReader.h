#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Record.h"
#include "platform/core/Value.h"

/// A reply that breaks what its reader takes: a value of the wrong type or out of its range, or a text or a list
/// past its bound.
class RefusedReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the game's readers take values from a reply. A reply is outside input: each value is taken in its type and
/// range where it is read, texts and lists are bounded, and a reply that breaks any of that is refused whole. The
/// request managers hand every reply to its callback through `deliver`, so that a refusal, wherever in the reading
/// it comes, ends the request as a failed reply with its toast.
///
/// A missing value (absent or null) reads as the empty value of its type: 0, no text, no entries, no object.
class ReplyReader {
public:
    /// Whole numbers from `low` to `high`, both included.
    struct Range {
        std::int32_t low;
        std::int32_t high;
    };

    /// Any 32-bit amount, such as the hit points a blow leaves.
    static constexpr Range AMOUNT = {std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};
    /// Ids, counts and balances.
    static constexpr Range COUNT = {0, std::numeric_limits<std::int32_t>::max()};
    /// A hero's job and sex, which head pictures, animations and sounds are named by, as job × 10 + sex.
    static constexpr Range JOB = {0, 9999};
    static constexpr Range SEX = {0, 2};

    // The bounds are generous: far past anything the game's server sends, and far short of what would exhaust the
    // phone.
    /// Characters of a name: a player's, a guild's, an item's.
    static constexpr std::size_t NAME_CHARS = 64;
    /// Characters of a message or a notice.
    static constexpr std::size_t TEXT_CHARS = 1000;
    /// Entries of a list.
    static constexpr std::size_t ENTRIES = 1000;

    /// A number in the range, its fraction cut; a number written as text counts.
    static std::int32_t number(const Value& value, Range range, std::string_view what);
    /// A finite real number; missing reads as `missing`.
    static double real(const Value& value, std::string_view what, double missing = 0);
    /// A text of at most `most` characters; a number counts as its text.
    static std::string text(const Value& value, std::size_t most, std::string_view what);
    /// A list of at most `most` entries.
    static const Value::List& list(const Value& value, std::size_t most, std::string_view what);
    /// An object, or absent when missing.
    static const Value& object(const Value& value, std::string_view what);
    /// An object that must be there, as each entry of a list of records.
    static const Value& record(const Value& value, std::string_view what);
    /// Fills the record's declared fields from an entry, as `CustomVo::updateTo` does, each value taken in its
    /// field's type: numbers without wrapping, texts and lists within the common bounds.
    static void fill(Record& into, const Value& entry, std::string_view what);
    /// Refuses the reply being read.
    [[noreturn]] static void refuse(std::string_view what, std::string_view why);

    /// Hands a reply to its callback and answers whether it was taken. A reply the callback refuses is logged and,
    /// unless `tell` is off because the caller tells the player itself, ends with the toast of a reply that could not
    /// be used.
    static bool deliver(const Callback<const Value&>& callback, const Value& reply, bool tell = true);
};
