/*
 * Checks the made-up guilds directly, with no gateway running, and then how a gateway treats a
 * hero's guild. The first test walks the guilds once, collecting member ids and counts in sets and
 * counters that outlive the loop, because some rules hold only across all guilds. The gateway
 * tests write a state by hand and read what the replies make of it, from a hero with a guild to
 * states too bare for the gateway to have made.
 */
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
    // Shared by all guilds and never cleared, so it can catch a player who turns up in a second
    // one.
    std::set<long long> seen;
    int full = 0, marked = 0;
    for (const auto& guild : guilds.all()) {
        SCOPED_TRACE(guild["name"].get<std::string>());
        const auto& members = guild["members"];
        EXPECT_GE(members.size(), 10u);
        EXPECT_LE(static_cast<long long>(members.size()), guilds.numberLimit(guild));
        // Being at the limit counts as full; being over it has already failed the check above.
        if (static_cast<long long>(members.size()) == guilds.numberLimit(guild)) ++full;
        // find_first_of matches either character, so a name with just one of the two is enough.
        if (guild["name"].get<std::string>().find_first_of("<&") != std::string::npos) ++marked;
        std::set<std::pair<int, int>> pairs;
        std::map<int, int> positions;
        for (const auto& member : members) {
            // insert reports false in second when the id is already there, which catches a repeat
            // within one guild as well as across guilds.
            EXPECT_TRUE(seen.insert(member["roleId"].get<long long>()).second) << "in one guild only";
            const auto* game = others.game(member["roleId"]);
            // An unknown role gives a null pointer, and the assertion ends the test before it is
            // dereferenced.
            ASSERT_NE(game, nullptr);
            EXPECT_EQ((*game)["roleData"]["name"], member["name"]);
            pairs.insert({member["job"].get<int>(), member["sex"].get<int>()});
            ++positions[member["position"].get<int>()];
        }
        // Three jobs times two sexes give 6 different pairs. This asks for more than every job and
        // both sexes: each job must be present in each sex.
        EXPECT_EQ(pairs.size(), 6u);
        // A position nobody holds reads as 0 from the map, so the expectation fails plainly
        // instead of throwing.
        EXPECT_EQ(positions[Guilds::LEADER], 1);
        // The leader must be first in the list, and the name the guild shows for its leader must
        // be his.
        EXPECT_EQ(members[0]["position"], Guilds::LEADER);
        EXPECT_EQ(members[0]["name"], guild["leaderName"]);
        EXPECT_GE(positions[Guilds::VICE_LEADER], 1);
        EXPECT_GE(positions[Guilds::MEMBER], 1);
        ASSERT_EQ(guild["applicants"].size(), 8u);
        // Applicants are looked up but not added, so one person may apply to several guilds, and
        // seen stays a set of members for the friends check after the loop.
        for (const auto& applicant : guild["applicants"])
            EXPECT_FALSE(seen.contains(applicant["roleId"].get<long long>())) << "applicants belong to no guild";
        // The damage list stops at 15 entries: 12 members would give 12, and 20 would give 15. The
        // type is spelled out because std::min cannot deduce one from an int and a size.
        EXPECT_EQ(guild["boss"]["damageList"].size(), std::min<std::size_t>(15, members.size()));
    }
    EXPECT_EQ(full, 1);
    EXPECT_EQ(marked, 1);
    // A new hero's friends are among the guilds' people.
    for (const auto& roleId : guilds.newHeroFriends()) EXPECT_TRUE(seen.contains(roleId.get<long long>()));
    EXPECT_GE(guilds.newHeroFriends().size(), 3u);
}

// A suite name of its own is needed, as gtest does not allow TEST and TEST_F under the same one.
class GuildWorldTest : public GatewayFixture {};

// A hero's guild rides on the role: entering the game carries its id and position, and so does every world poll.
TEST_F(GuildWorldTest, EnteringAndThePollCarryTheHerosGuild) {
    newHero();
    auto entered = call("ENTER_GAME");
    EXPECT_EQ(entered.data["roleData"]["legionId"], 0);
    EXPECT_EQ(entered.data["roleData"]["position"], 0);
    EXPECT_EQ(call("WORLD_INFO").data["legionId"], 0);
    auto game = state();
    // Only the two fields on the role are set, with no guild record, which shows that the replies
    // take them from the role.
    game["roleData"]["legionId"] = 4;
    game["roleData"]["position"] = 1;
    setState(game);
    EXPECT_EQ(call("ENTER_GAME").data["roleData"]["position"], 1);
    EXPECT_EQ(call("WORLD_INFO").data["legionId"], 4);
}

// A stored state the gateway did not make itself (a role without its id, no guild record) is refused or answered,
// never the end of the gateway: every guild command, in a guild and out of one.
TEST_F(GuildWorldTest, EveryGuildCommandAnswersABareStateWithoutStopping) {
    newHero();
    const char* commands[] = {"LEGION_LIST",
                              "LEGION_SEARCH",
                              "LEGION_JOIN",
                              "LEGION_CREATE",
                              "LEGION",
                              "LEGION_NOTICE",
                              "LEGION_CONTRIBUTE",
                              "LEGION_CONTRIBUTE_LIST",
                              "LEGION_MEMBER",
                              "FRIEND_REQUEST",
                              "LEGION_KICK",
                              "LEGION_EXIT",
                              "LEGION_POSITION",
                              "LEGION_APPLY_LIST",
                              "LEGION_APPROVE",
                              "LEGION_APPLY_DELETE",
                              "LEGION_SHOP",
                              "LEGION_SHOP_BUY",
                              "LEGION_BOSS",
                              "BUY_LEGION_BUFF_COUNT",
                              "BUY_LEGION_BOSS_COUNTS",
                              "LEGION_RAID_ENTER",
                              "LEGION_BATTLE_LIST",
                              "LEGION_BATTLE_INFO",
                              "LEGION_DECLARE",
                              "LEGION_MATCH",
                              "LEGION_MATCH_STATUS",
                              "LEGION_MATCH_QUIT",
                              "CITY_DECLARE",
                              "CITY_TEAM",
                              "CITY_TEAM_MESSAGE",
                              "CITY_TEAM_CREATE",
                              "LEGION_TEAM_MEMBER",
                              "CITY_TEAM_INVITE",
                              "CITY_TEAM_MATCH",
                              "CITY_TEAM_MATCH_STATUS",
                              "CITY_TEAM_QUIT",
                              "WORLD_INFO"};
    // One set of arguments serves the whole list, so a command is not turned away merely for being
    // sent nothing.
    const nlohmann::json data = {{"name", "青衣"},
                                 {"legionId", 4},
                                 {"notice", "公告"},
                                 {"recordId", 1},
                                 {"position", 1},
                                 {"contributeGold", true},
                                 {"targetId", 901001},
                                 {"contributeSilver", false},
                                 {"cfgRaidMissionId", 400101}};
    const nlohmann::json bare = {{"roleData", {{"name", "青衣"}, {"sex", 1}}},
                                 {"hero", {{"job", 1002}, {"level", 30}}}};
    // The same bare role, now in guild 4 by both the role's field and a small guild record. It
    // still has no role id.
    nlohmann::json member = bare;
    member["roleData"]["legionId"] = 4;
    member["legion"] = {{"legionId", 4}, {"name", "听雨楼"}};
    for (const auto& game : {bare, member}) {
        for (const char* command : commands) {
            SCOPED_TRACE(command);
            // Written again before each command, because commands such as LEGION_EXIT or
            // LEGION_CREATE may change the state and the next one must start from the bare one.
            setState(game);
            auto reply = call(command, data);
            // A refusal passes as well as a success, since the point is that some answer comes;
            // only code 0 fails.
            EXPECT_NE(reply.code, 0) << "the gateway answers";
        }
    }
}
