/*
 * Checks how the configuration store treats a value that is set twice, parsed from an object or
 * computed on reading, and how its server clock follows the stepped test time.
 */
#include "RuntimeTest.h"
#include "framework/core/Config.h"

class ConfigTest : public RuntimeTest {};

TEST_F(ConfigTest, TheGatewayIsFixedOnceReadAndTheWebbaseEndsInASlash) {
    Config::setConfig("gateway", "http://a:808/gateway");
    EXPECT_EQ(Config::gateway(), "http://a:808/gateway");
    Config::setConfig("gateway", "http://b:808/gateway");
    EXPECT_EQ(Config::gateway(), "http://a:808/gateway");

    // Unset, the web base stays empty and gains no slash, and the locale asserted below falls back
    // to zh_cn.
    EXPECT_EQ(Config::webbase(), "");
    Config::setConfig("webbase", "http://cdn/x");
    EXPECT_EQ(Config::webbase(), "http://cdn/x/");
    EXPECT_EQ(Config::locale(), "zh_cn");
}

TEST_F(ConfigTest, ParsingAnObjectFillsOnlyEmptyKeysAndStoredFunctionsAreCalledEachTime) {
    Config::setConfig("a", 5);
    Config::parseFromObject(Value{{"a", 1}});
    EXPECT_EQ(Config::getConfig("a").toInt(), 5);
    // Zero counts as empty, so the parsed 1 replaces it, whereas the 5 above was kept.
    Config::setConfig("a", 0);
    Config::parseFromObject(Value{{"a", 1}});
    EXPECT_EQ(Config::getConfig("a").toInt(), 1);

    int calls = 0;
    Config::setComputed("computed", [&calls] { return Value(++calls); });
    Config::getConfig("computed");
    // The bare read above made call 1, so this one yields 2.
    EXPECT_EQ(Config::getConfig("computed").toInt(), 2);
    EXPECT_TRUE(Config::getConfig("missing").isAbsent());
}

TEST_F(ConfigTest, TheServerClockRunsOnFromItsLastSetting) {
    Config::setSystemTime(1000000);
    step(250);
    EXPECT_EQ(Config::systemTime(), 1000250);
}
