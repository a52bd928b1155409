/*
 * Checks the action forecast by comparing whole lists of unit ids. Each test hands id and interval
 * pairs to the shared FtSequenceManager and reads back who acts when, so a smaller interval means
 * more turns. The cases cover order, ties, dropped entries, the length cap and removal.
 */
#include <algorithm>

#include "RuntimeTest.h"
#include "game/view/panel/fightingMap/FtSequenceManager.h"

namespace {
std::vector<std::int32_t> forecast(const std::vector<SequenceVo>& entries) {
    return FtSequenceManager::inst().sequence(entries);
}
long listed(const std::vector<std::int32_t>& ids, std::int32_t uId) { return std::count(ids.begin(), ids.end(), uId); }
}  // namespace

class FtSequenceManagerTest : public RuntimeTest {};

TEST_F(FtSequenceManagerTest, AFastUnitActsTwiceForEachActionOfASlowOneAndTheSlowestIsListedThirtyTimes) {
    // Unit 1 is due at 50 and 100, unit 2 at 100; the tie goes to the lower id, giving 1, 1, 2.
    auto ids = forecast({{1, 50}, {2, 100}});
    ASSERT_GE(ids.size(), 6u);
    EXPECT_EQ(std::vector<std::int32_t>(ids.begin(), ids.begin() + 6), (std::vector<std::int32_t>{1, 1, 2, 1, 1, 2}));
    EXPECT_EQ(listed(ids, 2), 30);
    EXPECT_EQ(listed(ids, 1), 60);
    EXPECT_EQ(ids.size(), 90u);
}

TEST_F(FtSequenceManagerTest, UnitsDueTogetherGoByAscendingIdWhateverTheReplyOrder) {
    auto ids = forecast({{5, 100}, {3, 100}, {4, 200}});
    EXPECT_EQ(std::vector<std::int32_t>(ids.begin(), ids.begin() + 5), (std::vector<std::int32_t>{3, 5, 3, 4, 5}));
}

TEST_F(FtSequenceManagerTest, OnlyUnitsOneToSixWithAnIntervalAreListedAndEachOnce) {
    struct Case {
        const char* name;
        std::vector<SequenceVo> entries;
        std::vector<std::int32_t> units;
    } cases[] = {
        {"nothing", {}, {}},
        {"no interval or a negative one", {{1, 0}, {2, -40}}, {}},
        {"ids outside the battle", {{0, 100}, {7, 100}, {3, 100}}, {3}},
        {"a unit named twice keeps its first interval", {{2, 100}, {2, 10}}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ids = forecast(c.entries);
        std::vector<std::int32_t> units = ids;
        std::sort(units.begin(), units.end());
        units.erase(std::unique(units.begin(), units.end()), units.end());
        EXPECT_EQ(units, c.units);
        // A lone unit is also the slowest one, so it is listed exactly ROUNDS_MIN times.
        EXPECT_EQ(ids.size(), ids.empty() ? 0u : std::size_t(FtSequenceManager::ROUNDS_MIN));
    }
}

TEST_F(FtSequenceManagerTest, AWildIntervalCannotSwampTheClient) {
    // Unit 1 fills the list up to MAX_LENGTH long before unit 2 first falls due.
    auto ids = forecast({{1, 1}, {2, 2'000'000'000}});
    EXPECT_EQ(ids.size(), FtSequenceManager::MAX_LENGTH);
    EXPECT_EQ(listed(ids, 2), 0);
}

TEST_F(FtSequenceManagerTest, DeletingAUnitTakesEveryEntryOfItFromTheList) {
    auto list = FtSequenceManager::inst().sequence({{1, 50}, {2, 100}});
    // The list is edited in place and the same object is returned.
    auto& same = FtSequenceManager::deleteSequenceArr(1, list);
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list, std::vector<std::int32_t>(30, 2));
}
