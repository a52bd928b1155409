/*
 * Checks Json::parse and Json::write by reading text and writing it back, by the error messages
 * for broken text, and by writing values that JSON cannot express. A parse result tests true on
 * success and carries the value; on failure it carries an error and its value is absent. Places in
 * errors count bytes from 0, but lines and columns from 1.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/codec/Json.h"

TEST(Json, TextReadAndWrittenAgainKeepsOrderKindsAndCharacters) {
    struct Case {
        std::string text, written;
    } cases[] = {
        {R"({"z":1,"a":[true,false,null,"x"],"m":{"b":2.5,"a":-0.07}})",
         R"({"z":1,"a":[true,false,null,"x"],"m":{"b":2.5,"a":-0.07}})"},
        {" [ 1 ,\r\n\t2e3 , -0.5E-1, 123456789012 ] ", "[1,2000,-0.05,123456789012]"},
        {R"(["\u4e2d\ud83d\ude00\/\n\"\\", "\u0001"])", "[\"\xE4\xB8\xAD\xF0\x9F\x98\x80/\\n\\\"\\\\\",\"\\u0001\"]"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        // What cannot be UTF-8 is kept as a replacement character rather than losing the whole reply.
        {"[\"\\ud800x\", \"a\xFF"
         "b\", \"\xC0\xAF\"]",
         "[\"\xEF\xBF\xBDx\",\"a\xEF\xBF\xBD"
         "b\",\"\xEF\xBF\xBD\xEF\xBF\xBD\"]"},
        {"[1e400, -1e400, 1e-400]", "[null,null,0]"},
        {"\xEF\xBB\xBF{}", "{}"},
    };
    for (const Case& c : cases) {
        Json::Result read = Json::parse(c.text);
        ASSERT_TRUE(read) << c.text << ": " << read.error;
        EXPECT_EQ(Json::write(read.value), c.written) << c.text;
    }
    Json::Result numbers = Json::parse("[7, -0.5]");
    EXPECT_TRUE(numbers.value[0].isNumber());
    EXPECT_EQ(numbers.value[1].toNumber(), -0.5);
}

TEST(Json, BrokenTextIsRefusedWithItsPlace) {
    struct Case {
        std::string text, error;
    } cases[] = {
        {"", "unexpected end at byte 0"},
        {R"({"a":1,})", "expected a key in quotes at byte 7"},
        {"[1,2] x", "unexpected text after the value at byte 6"},
        {"[1,\n  tru]", "unexpected 't' at byte 6, line 2, column 3"},
        {"\"a\tb\"", "control byte 0x09 in a string at byte 2"},
        {"01", "unexpected text after the value at byte 1"},
        {"[1.]", "expected a digit at byte 3"},
        {R"({"a" 1})", "expected ':' at byte 5"},
        {R"("\x")", "unknown escape '\\x' at byte 2"},
        {R"("\u12G4")", "expected four hex digits after \\u at byte 5"},
        {"\"abc", "unterminated string at byte 4"},
        {"[1 2]", "expected ','"},
        {"\xE4\xB8\xAD", "unexpected byte 0xE4 at byte 0"},
        {std::string(201, '[') + std::string(201, ']'), "nested deeper than 200 levels at byte 200"},
        {std::string(100000, '['), "nested deeper than 200 levels"},
    };
    for (const Case& c : cases) {
        Json::Result read = Json::parse(c.text);
        EXPECT_FALSE(read) << c.text.substr(0, 40);
        // The expected text may be just a part of the error, so a case can leave out the place.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text.substr(0, 40) << " gave: " << read.error;
        EXPECT_TRUE(read.value.isAbsent());
    }
    // Exactly 200 levels still pass; the 201st bracket, at byte 200, is the first one refused.
    EXPECT_TRUE(Json::parse(std::string(200, '[') + std::string(200, ']')));
}

TEST(Json, WritingLeavesOutAbsentMembersAndWritesWhatJsonCannotHoldAsNull) {
    // An absent member vanishes with its key, but an absent list item becomes null, because
    // dropping it would shift the items behind it. NaN has no JSON form and becomes null too,
    // while 0x7F needs no escape and is written raw.
    Value v{{"b", 1}, {"gone", Value()}, {"a", Value::list({Value(), std::nan(""), 1e21, 0.1})}, {"t", "\x7F\r"}};
    EXPECT_EQ(Json::write(v), R"({"b":1,"a":[null,null,1e+21,0.1],"t":")"
                              "\x7F"
                              R"(\r"})");
    EXPECT_EQ(Json::write(Value()), "null");
}
