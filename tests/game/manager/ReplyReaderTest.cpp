/*
 * Checks how values from a server reply are turned into the game's types, and what becomes of a
 * reply that does not fit. The first test is a table of single reads run through `outcome`, which
 * turns a refusal into an empty optional, so accepted and refused cases are compared the same way.
 * The second passes whole replies through `deliver` to a `Reader` and looks at what remains: the
 * counts kept, the toast, the runtime's error count and the exception that must still come
 * through.
 */
#include <functional>
#include <limits>
#include <optional>

#include "../DocumentFixture.h"
#include "game/manager/ReplyReader.h"

namespace {

using R = ReplyReader;

// What a read gives, or none when it refuses the reply.
std::optional<Value> outcome(const std::function<Value()>& read) {
    // Only RefusedReply becomes an empty result. Any other exception leaves this function and
    // fails the test, so a read that breaks in some other way cannot pass for a refusal.
    try {
        return read();
    } catch (const RefusedReply&) {
        return std::nullopt;
    }
}

Value many(std::size_t n) {
    Value list = Value::list();
    for (std::size_t i = 0; i < n; ++i) list.push(static_cast<int>(i));
    return list;
}

/// A reply's reader for `deliver`: it reads a count, and keeps what it read.
class Reader : public Object {
public:
    // The read throws before push_back runs, so a refused reply leaves `counts` as it was.
    void read(const Value& reply) { counts.push_back(R::number(reply["count"], R::COUNT, "the count")); }
    void fail(const Value&) { throw std::logic_error("a fault of the game"); }
    std::vector<std::int32_t> counts;
};

}  // namespace

class ReplyReaderTest : public DocumentFixture {};

TEST_F(ReplyReaderTest, ValuesAreTakenInTheirTypeAndRangeAndRefusedOtherwise) {
    // The range starts at 1 so that a missing value, which reads as 0, falls outside it: the same
    // absent input gives 0 under COUNT and a refusal under `slot`.
    const R::Range slot{1, 6};
    const std::string plainName(R::NAME_CHARS, 'x');
    // Each of these characters takes three bytes in UTF-8, so `wide` is exactly at the bound in
    // characters but three times over it in bytes.
    std::string wide;
    for (std::size_t i = 0; i < R::NAME_CHARS; ++i) wide += "青";
    // An empty `gives` means the read must be refused. That is not the same as an absent Value:
    // the missing object in the last row is accepted and gives Value().
    struct Case {
        const char* what;
        std::function<Value()> read;
        std::optional<Value> gives;
    } cases[] = {
        {"a number in range", [&] { return Value(R::number(Value(6), slot, "a slot")); }, Value(6)},
        {"a number written as text", [&] { return Value(R::number(Value("3"), slot, "a slot")); }, Value(3)},
        {"a fraction, cut", [&] { return Value(R::number(Value(2.9), slot, "a slot")); }, Value(2)},
        {"missing, as 0", [&] { return Value(R::number(Value(), R::COUNT, "a count")); }, Value(0)},
        {"missing where 0 is out of range", [&] { return Value(R::number(Value(), slot, "a slot")); }, std::nullopt},
        {"garbled text", [&] { return Value(R::number(Value("x"), R::COUNT, "a count")); }, std::nullopt},
        {"a flag for a number", [&] { return Value(R::number(Value(true), R::COUNT, "a count")); }, std::nullopt},
        {"a list for a number", [&] { return Value(R::number(many(1), R::COUNT, "a count")); }, std::nullopt},
        {"2^31", [&] { return Value(R::number(Value(2147483648.0), R::AMOUNT, "hp")); }, std::nullopt},
        {"a negative count", [&] { return Value(R::number(Value(-1), R::COUNT, "a count")); }, std::nullopt},
        {"past the range", [&] { return Value(R::number(Value(7), slot, "a slot")); }, std::nullopt},
        {"a real", [&] { return Value(R::real(Value(0.05), "a rate")); }, Value(0.05)},
        {"an endless real", [&] { return Value(R::real(Value(std::numeric_limits<double>::infinity()), "a rate")); },
         std::nullopt},
        {"a text at its bound", [&] { return Value(R::text(Value(plainName), R::NAME_CHARS, "a name")); },
         Value(plainName)},
        {"a bound counts characters, not bytes", [&] { return Value(R::text(Value(wide), R::NAME_CHARS, "a name")); },
         Value(wide)},
        {"a number for a text", [&] { return Value(R::text(Value(12), R::NAME_CHARS, "a name")); }, Value("12")},
        {"missing text", [&] { return Value(R::text(Value(nullptr), R::NAME_CHARS, "a name")); }, Value("")},
        {"a text past its bound",
         [&] { return Value(R::text(Value(std::string(10000, 'x')), R::NAME_CHARS, "a name")); }, std::nullopt},
        {"an object for a text", [&] { return Value(R::text(Value::object(), R::NAME_CHARS, "a name")); },
         std::nullopt},
        {"a list at its bound", [&] { return Value(R::list(many(R::ENTRIES), R::ENTRIES, "items")); },
         many(R::ENTRIES)},
        {"a list past its bound", [&] { return Value(R::list(many(100000), R::ENTRIES, "items")); }, std::nullopt},
        {"a text for a list", [&] { return Value(R::list(Value("[1]"), R::ENTRIES, "items")); }, std::nullopt},
        {"a missing list", [&] { return Value(R::list(Value(), R::ENTRIES, "items")); }, Value::list()},
        {"a list for a record", [&] { return R::record(many(1), "a round"); }, std::nullopt},
        {"a missing object", [&] { return R::object(Value(), "a part"); }, Value()},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(c.read), c.gives) << c.what;
}

// A refusal ends the reply as a failed one, with the toast of a reply that could not be used; any other failure
// of the reader stays a fault of the game.
TEST_F(ReplyReaderTest, ARefusedReplyEndsWithTheFailedReplyToast) {
    auto reader = make<Reader>();
    turn([&] {
        // The count 4 is kept and -4 is below the range, so one entry and one toast must remain
        // after both.
        R::deliver({reader, &Reader::read}, Value{{"count", 4}});
        R::deliver({reader, &Reader::read}, Value{{"count", -4}});
    });
    EXPECT_EQ(reader->counts, std::vector<std::int32_t>{4});
    EXPECT_EQ(toasts(), std::vector<std::string>{"连接服务器异常"});
    EXPECT_EQ(Runtime::current().errorsReached(), 0);
    // Called outside `turn`, so the exception reaches the test directly.
    EXPECT_THROW(R::deliver({reader, &Reader::fail}, Value::object()), std::logic_error);
}
