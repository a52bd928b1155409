#include <map>
#include <set>

#include <gtest/gtest.h>

#include "GatewayFixture.h"
#include "Guilds.h"
#include "OtherPlayers.h"
#include "Tables.h"

// The made-up guilds: their people are players whose screens open, each in one guild only; every guild holds all
// three jobs, both sexes and every position; one is full and one's name holds markup characters.
TEST(Guilds, FifteenGuildsOfMadeUpPlayersWithEveryJobSexAndPosition) {
    const Tables tables{TAVRIN_GATEWAY_TABLES};
    const OtherPlayers others(tables);
    const Guilds guilds(tables, others);
    ASSERT_EQ(guilds.all().size(), 15u);
    std::set<long long> seen;
    int full = 0, marked = 0;
    for (const auto& guild : guilds.all()) {
        SCOPED_TRACE(guild["name"].get<std::string>());
        const auto& members = guild["members"];
        EXPECT_GE(members.size(), 10u);
        EXPECT_LE(static_cast<long long>(members.size()), guilds.numberLimit(guild));
        if (static_cast<long long>(members.size()) == guilds.numberLimit(guild)) ++full;
        if (guild["name"].get<std::string>().find_first_of("<&") != std::string::npos) ++marked;
        std::set<std::pair<int, int>> pairs;
        std::map<int, int> positions;
        for (const auto& member : members) {
            EXPECT_TRUE(seen.insert(member["roleId"].get<long long>()).second) << "in one guild only";
            const auto* game = others.game(member["roleId"]);
            ASSERT_NE(game, nullptr);
            EXPECT_EQ((*game)["roleData"]["name"], member["name"]);
            pairs.insert({member["job"].get<int>(), member["sex"].get<int>()});
            ++positions[member["position"].get<int>()];
        }
        EXPECT_EQ(pairs.size(), 6u);
        EXPECT_EQ(positions[Guilds::LEADER], 1);
        EXPECT_EQ(members[0]["position"], Guilds::LEADER);
        EXPECT_EQ(members[0]["name"], guild["leaderName"]);
        EXPECT_GE(positions[Guilds::VICE_LEADER], 1);
        EXPECT_GE(positions[Guilds::MEMBER], 1);
        ASSERT_EQ(guild["applicants"].size(), 8u);
        for (const auto& applicant : guild["applicants"])
            EXPECT_FALSE(seen.contains(applicant["roleId"].get<long long>())) << "applicants belong to no guild";
        EXPECT_EQ(guild["boss"]["damageList"].size(), std::min<std::size_t>(15, members.size()));
    }
    EXPECT_EQ(full, 1);
    EXPECT_EQ(marked, 1);
    // A new hero's friends are among the guilds' people.
    for (const auto& roleId : guilds.newHeroFriends()) EXPECT_TRUE(seen.contains(roleId.get<long long>()));
    EXPECT_GE(guilds.newHeroFriends().size(), 3u);
}

class GuildWorldTest : public GatewayFixture {};

// A hero's guild rides on the role: entering the game carries its id and position, and so does every world poll.
TEST_F(GuildWorldTest, EnteringAndThePollCarryTheHerosGuild) {
    newHero();
    auto entered = call("ENTER_GAME");
    EXPECT_EQ(entered.data["roleData"]["legionId"], 0);
    EXPECT_EQ(entered.data["roleData"]["position"], 0);
    EXPECT_EQ(call("WORLD_INFO").data["legionId"], 0);
    auto game = state();
    game["roleData"]["legionId"] = 4;
    game["roleData"]["position"] = 1;
    setState(game);
    EXPECT_EQ(call("ENTER_GAME").data["roleData"]["position"], 1);
    EXPECT_EQ(call("WORLD_INFO").data["legionId"], 4);
}
