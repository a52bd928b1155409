/*
 * Checks how a loosely typed Value converts to number, integer, text and flag, how objects and
 * lists are read and changed in place, and that changing a copy leaves its source alone. The tests
 * build their values inline and need no fixture.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Value.h"

TEST(ValueTest, CoercesLikeTheGameDataExpects) {
    struct Case {
        Value value;
        double number;
        std::int32_t integer;
        std::string text;
        bool flag;
    };
    // toInt drops the fraction and wraps modulo 2^32 into the signed range: 4294967297 is 2^32 + 1
    // and gives 1, while -2147483649 plus 2^32 gives 2147483647.
    const Case cases[] = {
        {Value(7), 7, 7, "7", true},
        {Value(0.07), 0.07, 0, "0.07", true},
        {Value(" 12 "), 12, 12, " 12 ", true},
        {Value(""), 0, 0, "", false},
        {Value(true), 1, 1, "true", true},
        {Value(nullptr), 0, 0, "null", false},
        {Value(4294967297.0), 4294967297.0, 1, "4294967297", true},
        {Value(-2147483649.0), -2147483649.0, 2147483647, "-2147483649", true},
        {Value(1e21), 1e21, -559939584, "1e+21", true},
        {Value(-1.5), -1.5, -1, "-1.5", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toNumber(), c.number) << c.text;
        EXPECT_EQ(c.value.toInt(), c.integer) << c.text;
        EXPECT_EQ(c.value.toText(), c.text);
        EXPECT_EQ(c.value.toBool(), c.flag) << c.text;
    }
    // NaN is unequal even to itself, so EXPECT_EQ cannot check for it.
    EXPECT_TRUE(std::isnan(Value("12px").toNumber()));
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value("12px").toInt(), 0);
}

TEST(ValueTest, ObjectsKeepTheirKeyOrderAndMissingKeysReadAsAbsent) {
    Value reply{{"code", 200}, {"data", Value{{"b", 1}, {"a", 2}}}};
    EXPECT_EQ(reply["data"].keys(), (std::vector<std::string>{"b", "a"}));
    // Reading through an absent value yields another absent value, so a chain of lookups needs no
    // checks in between.
    EXPECT_TRUE(reply["nothing"]["deeper"][3].isAbsent());
    EXPECT_TRUE(reply["code"]["x"].isAbsent());
    reply["data"]["c"] = 3;
    EXPECT_EQ(reply["data"].keys(), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(ValueTest, CopiesAreIndependent) {
    Value a = Value::list({1, 2});
    Value b = a;
    b.push(3);
    b.at(0) = 9;
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].toInt(), 1);
    EXPECT_EQ(b[0].toInt(), 9);
    EXPECT_EQ(Value::list({1, Value{{"k", "v"}}}), Value::list({1, Value{{"k", "v"}}}));
}
