/*
 * Sends arena, ranking and battle commands to a gateway and checks the codes and data that come
 * back. Each test starts with a new hero, made in SetUp once the base fixture is ready. To reach a
 * situation quickly, tests read the saved game with state(), change a field and put it back with
 * setState(), then look at what the next command answers. The day's challenges follow one sum
 * throughout: five, plus those bought, less those used, and afresh when the stored day is past.
 */
#include <algorithm>
#include <set>

#include "GatewayFixture.h"

// The arena's ladder and the leaderboards against a real gateway: who is offered and how, the day's challenges
// and buying one, the boards' lengths and order, and the made-up players behind them.
class ArenaCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        newHero();
    }
};

TEST_F(ArenaCommandsTest, ANewHeroIsOfferedTheSixAboveItOutOfOrderOneOfThemTitled) {
    auto info = call("ARENA_ROLE_INFO");
    ASSERT_EQ(info.code, 200);
    // The hero joins at the bottom, 40 + 1, so the six above it are ranks 35 to 40.
    EXPECT_EQ(info.data["rankNum"], 41) << "below the forty made-up players";
    EXPECT_EQ(info.data["rankCounts"], 5);
    const auto& list = info.data["rankList"];
    ASSERT_EQ(list.size(), 6u);
    std::vector<long long> ranks;
    int titled = 0;
    for (const auto& row : list) {
        ranks.push_back(row["rank"]);
        for (const char* key : {"level", "rank", "job", "sex", "roleId", "enterprise"})
            EXPECT_TRUE(row[key].is_number_integer()) << key;
        EXPECT_TRUE(row["roleName"].is_string());
        // The text "0" stands for no title, so anything else counts as one.
        if (row["informationName"] != "0") ++titled;
        // Each opponent is a player whose screen opens.
        EXPECT_EQ(call("OTHER_ROLE_DATA", {{"roleId", row["roleId"]}}).code, 200);
    }
    EXPECT_EQ(titled, 1);
    // Has to come before the sort below: the listed order is checked first, and then the same
    // ranks are sorted to see that none is missing or doubled.
    EXPECT_FALSE(std::is_sorted(ranks.begin(), ranks.end()));
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (std::vector<long long>{35, 36, 37, 38, 39, 40}));

    auto top = call("ARENA_ROLE_INFO_FIVE");
    ASSERT_EQ(top.data["rankList"].size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(top.data["rankList"][i]["rank"], i + 1);
    EXPECT_GE(top.data["rankList"][0]["level"], top.data["rankList"][4]["level"]);
}

TEST_F(ArenaCommandsTest, AChallengeIsBoughtOnlyWithNoneLeftAndForTenYuanbao) {
    EXPECT_EQ(call("RANK_BUY_COUNTS").code, 1250) << "five are left";
    // Visits the arena before the state is edited, because used counts for the day stored beside
    // it; with a past day the five would simply start again, as the end of this test shows.
    call("ARENA_ROLE_INFO");
    auto game = state();
    game["arena"]["used"] = 5;
    game["roleData"]["gold"] = 9;
    setState(game);
    EXPECT_EQ(call("RANK_BUY_COUNTS").code, 1001);
    EXPECT_EQ(state()["arena"], game["arena"]) << "a refusal changes nothing";

    // The copy from before the refusal can be written back, as the check above found the arena
    // unchanged. From 25 the price of 10 leaves 15, and 5 + 1 bought - 5 used leaves one
    // challenge, so the next purchase is turned down again.
    game["roleData"]["gold"] = 25;
    setState(game);
    auto bought = call("RANK_BUY_COUNTS");
    ASSERT_EQ(bought.code, 200);
    EXPECT_EQ(bought.data["gold"], 15);
    EXPECT_EQ(call("ARENA_ROLE_INFO").data["rankCounts"], 1);
    EXPECT_EQ(call("RANK_BUY_COUNTS").code, 1250);

    // A new day starts the counts again.
    game = state();
    // Any past day will do. Both the five used and the one bought drop out, which gives five and
    // not six.
    game["arena"]["day"] = 1;
    setState(game);
    EXPECT_EQ(call("ARENA_ROLE_INFO").data["rankCounts"], 5);
}

TEST_F(ArenaCommandsTest, TheBoardsListThirtyHeroesAndFifteenGuildsBestFirst) {
    auto levels = call("RANK", {{"rankType", 1}});
    ASSERT_EQ(levels.code, 200);
    EXPECT_EQ(levels.data["rankType"], 1);
    const auto& rows = levels.data["rankList"];
    ASSERT_EQ(rows.size(), 30u);
    int general = 0;
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            // Neighbours may share a level, so a row must not be higher than the one before it,
            // but it need not be lower.
            EXPECT_LE(rows[i]["level"], rows[i - 1]["level"]);
        }
        if (rows[i]["job"] == 1004) ++general;
        names.insert(rows[i]["name"].get<std::string>());
    }
    EXPECT_EQ(general, 1);
    EXPECT_EQ(names.size(), 30u);
    // The hero's own place is told beside the list and can lie beyond its thirty rows.
    EXPECT_EQ(levels.data["rank"], 42) << "a level-1 hero below the forty and the wanderer";

    auto guilds = call("RANK", {{"rankType", 2}});
    ASSERT_EQ(guilds.data["rankList"].size(), 15u);
    for (const auto& guild : guilds.data["rankList"]) {
        EXPECT_TRUE(guild["name"].is_string());
        EXPECT_TRUE(guild["level"].is_number_integer());
        EXPECT_TRUE(guild["score"].is_number_integer());
    }
    // An unknown rankType and a missing one get the same refusal.
    EXPECT_EQ(call("RANK", {{"rankType", 3}}).code, 1003);
    EXPECT_EQ(call("RANK").code, 1003);

    auto power = call("ENTERPRISE_RANK");
    const auto& strong = power.data["enterpriseRank"];
    ASSERT_EQ(strong.size(), 30u);
    for (std::size_t i = 1; i < strong.size(); ++i) {
        EXPECT_LE(strong[i]["enterprise"], strong[i - 1]["enterprise"]);
    }
    EXPECT_GT(power.data["rank"], 30);
}

// The made-up players cover what the screens draw: every job and sex pair, a spread of levels, and a name that
// markup would misread.
TEST_F(ArenaCommandsTest, TheMadeUpPlayersSpanTheJobsSexesAndLevels) {
    std::set<std::pair<int, int>> pairs;
    int lowest = 99, highest = 0, count = 0;
    bool marked = false;
    // Asks for a wider range of ids than there are players and skips those that are refused, so
    // the count of 40 below is what shows that none is lost or added within it.
    for (long long roleId = 900001; roleId < 900060; ++roleId) {
        auto other = call("OTHER_ROLE_DATA", {{"roleId", roleId}});
        if (other.code != 200) continue;
        ++count;
        const auto& hero = other.data["heroDateSo"];
        pairs.insert({hero["job"].get<int>(), hero["sex"].get<int>()});
        lowest = std::min(lowest, hero["level"].get<int>());
        highest = std::max(highest, hero["level"].get<int>());
        auto name = hero["name"].get<std::string>();
        // Both signs must be in the same name; two names with one each would not do.
        if (name.find('<') != std::string::npos && name.find('&') != std::string::npos) marked = true;
    }
    EXPECT_EQ(count, 40);
    EXPECT_EQ(pairs.size(), 6u);
    EXPECT_EQ(lowest, 5);
    EXPECT_EQ(highest, 60);
    EXPECT_TRUE(marked);
}

TEST_F(ArenaCommandsTest, AnAccountWithoutAHeroIsRefused) {
    // The calls below go out with this token, which replaces that of the hero made in SetUp.
    token_ = login("nobody");
    for (const char* command : {"ARENA_ROLE_INFO", "ARENA_ROLE_INFO_FIVE", "RANK_BUY_COUNTS", "ENTERPRISE_RANK"})
        EXPECT_EQ(call(command).code, 1025) << command;
    // Kept out of the loop because RANK needs its rankType, and without one it has a refusal of
    // its own.
    EXPECT_EQ(call("RANK", {{"rankType", 1}}).code, 1025);
}

TEST_F(ArenaCommandsTest, AChallengeUsesOneOfTheDayAndAWinTakesTheOpponentsRank) {
    auto info = call("ARENA_ROLE_INFO");
    // Picks the opponent directly above the hero's rank 41; the 0 stays if nobody holds rank 40,
    // and the check after the loop stops the test there.
    long long weakest = 0;
    for (const auto& row : info.data["rankList"])
        if (row["rank"] == 40) weakest = row["roleId"];
    ASSERT_NE(weakest, 0);
    // No player has the id 900501. Neither this refusal nor the next uses up a challenge: after
    // the one real fight below, four of five are left.
    EXPECT_EQ(call("BATTLE", {{"battleType", 1}, {"type", 9}, {"idx", 900001LL + 500}}).code, 1252);
    EXPECT_EQ(call("BATTLE", {{"battleType", 1}, {"type", 9}, {"idx", std::to_string(weakest)}}).code, 1003)
        << "the arena's idx is a number";

    auto game = state();
    game["hero"]["level"] = 60;
    setState(game);
    auto fight = call("BATTLE", {{"battleType", 1}, {"type", 9}, {"idx", weakest}});
    ASSERT_EQ(fight.code, 200);
    EXPECT_EQ(fight.data["idx"], weakest);
    EXPECT_EQ(fight.data["reply"]["bpd"]["bhl"].size(), 2u) << "hero against hero";
    // Stops the test on a loss, since the rank of 40 expected next depends on the win.
    ASSERT_EQ(fight.data["reply"]["brd"]["ws"], 1) << "a level-60 hero beats the weakest";
    info = call("ARENA_ROLE_INFO");
    EXPECT_EQ(info.data["rankNum"], 40);
    EXPECT_EQ(info.data["rankCounts"], 4);
    EXPECT_EQ(call("RAID_MISSION_REWARD").code, 1039) << "an arena win pays no dungeon reward";

    // A stepped challenge with the day's last one; then none is left.
    game = state();
    // With four used, one is left. The opponent is taken from the list fetched after the win, and
    // the fight uses up the challenge whatever its outcome, which is not looked at here.
    game["arena"]["used"] = 4;
    setState(game);
    auto stepped = call("BATTLE", {{"battleType", 2}, {"type", 9}, {"idx", info.data["rankList"][0]["roleId"]}});
    ASSERT_EQ(stepped.code, 200);
    // A stepped battle has bpd directly in its data, where the one fought at once has it under
    // reply.
    EXPECT_EQ(stepped.data["bpd"]["bhl"].size(), 2u);
    EXPECT_EQ(call("BATTLE", {{"battleType", 1}, {"type", 9}, {"idx", weakest}}).code, 1251);
}

// The poll's arena flag follows the day's challenges: lit while any is left, bought ones counted, and lit again on
// a new day.
TEST_F(ArenaCommandsTest, TheWorldPollLightsTheArenaWhileChallengesAreLeft) {
    // Polls anew at each call, so it sees the state just set.
    auto flag = [&] { return call("WORLD_INFO").data["prompt"][3]; };
    EXPECT_EQ(flag(), 1) << "a hero that has never been to the arena";
    call("ARENA_ROLE_INFO");
    auto game = state();
    game["arena"]["used"] = 5;
    setState(game);
    EXPECT_EQ(flag(), 0);
    game["arena"]["bought"] = 1;
    setState(game);
    EXPECT_EQ(flag(), 1);
    // Takes the bought challenge back, so that the past day alone can light the flag: by the
    // counts, 5 + 0 - 5 leaves none.
    game["arena"]["bought"] = 0;
    game["arena"]["day"] = 1;
    setState(game);
    EXPECT_EQ(flag(), 1) << "a past day's counts";
}
