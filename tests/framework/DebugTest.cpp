/*
 * Checks the debug log by looking at the lines collected in traced: none while the switch is off,
 * and a fixed layout of level, date, source and message once it is on.
 */
#include <regex>

#include "RuntimeTest.h"
#include "framework/utils/Debug.h"

class DebugTest : public RuntimeTest {};

TEST_F(DebugTest, NothingIsWrittenWhileTheSwitchIsOff) {
    Debug::info("a");
    Debug::warn("b");
    Debug::error("c");
    EXPECT_TRUE(traced.empty());
}

TEST_F(DebugTest, ALineCarriesLevelDateSourceAndTheFilledMessage) {
    Debug::setDebug(true);
    struct ServerManager : Object {};
    auto source = make<ServerManager>();
    // Both {0} are filled from the single argument, while {1} has none and stays in the text.
    Debug::info("Login:{0} {0} {1}", source.get(), Value{{"account", "player"}});
    ASSERT_EQ(traced.size(), 1u);
    std::regex shape(R"(INFO:\[(Sun|Mon|Tue|Wed|Thu|Fri|Sat) [A-Z][a-z]{2} \d{1,2} \d\d:\d\d:\d\d GMT[+-]\d{4} \d{4}\])"
                     R"(\[ServerManager\]Login:\{"account":"player"\} \{"account":"player"\} \{1\})");
    EXPECT_TRUE(std::regex_match(traced[0], shape)) << traced[0];
}

TEST_F(DebugTest, PlaceholdersAreFilledInOnePass) {
    struct Case {
        std::vector<Value> args;
        std::string expected;
    };
    // A filled-in "{1}" is not filled again by the second argument. Null turns into two quote
    // characters and a list into its items joined by commas.
    const Case cases[] = {
        {{Value("{1}"), Value("x")}, "{1}-x"},
        {{Value(nullptr), Value::list({1, "a"})}, "\"\"-1,a"},
        {{Value(0.07), Value(true)}, "0.07-true"},
    };
    for (const auto& c : cases) EXPECT_EQ(Debug::fill("{0}-{1}", c.args), c.expected);
    Debug::setDebug(true);
    // A plain string as the source is logged under [String], not under its own text.
    Debug::warn("from a text", std::string("not me"));
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("][String]from a text"), std::string::npos) << traced[0];
}
