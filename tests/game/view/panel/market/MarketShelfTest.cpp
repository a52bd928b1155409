#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/view/panel/market/MarketOffShelve.h"
#include "game/view/panel/market/MarketSellView.h"

// A price is a whole number of 1 to 2147483647 written in digits alone; anything else asks for a price again.
TEST(MarketSellViewTest, OnlyAWholePriceWithinThirtyTwoBitsIsAPrice) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"1", 1},
        {"300", 300},
        {"0300", 300},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"4294967297", std::nullopt},
        {"99999999999", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {MarketSellView::PRICE_HINT, std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"-5", std::nullopt},
        {" 5", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& [text, price] : cases) EXPECT_EQ(MarketSellView::priceOf(text), price) << text;
}

// Days left count upwards from the poll's time, on 64 bits; before a time is known the row says nothing.
TEST(MarketOffShelveTest, DaysLeftAreAWholeCeilingAndStayEmptyWithoutATime) {
    constexpr double now = 1'767'000'000'000;
    const std::pair<double, std::int64_t> cases[] = {
        {1, 1},  {86'400'000, 1},   {86'400'001, 2},   {2 * 86'400'000.0, 2},       {0, 0},
        {-1, 0}, {-86'400'000, -1}, {-86'400'001, -1}, {30 * 86'400'000.0 + 5, 31},
    };
    for (const auto& [left, days] : cases) EXPECT_EQ(MarketOffShelve::daysLeft(now + left, now), days) << left;
    EXPECT_EQ(MarketOffShelve::timeText(now - 1, now), "剩余下架时间： 0天") << "never -0";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(MarketOffShelve::timeText(now + 5, nan), "");
    EXPECT_EQ(MarketOffShelve::timeText(nan, now), "");
    EXPECT_EQ(MarketOffShelve::timeText(1e300, now), "");
}
