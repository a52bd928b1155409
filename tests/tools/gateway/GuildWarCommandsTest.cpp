/*
 * Runs the guild war (LEGION_ commands) and the city siege (CITY_ commands) through their phases
 * and checks replies, refusal codes and stored state. join puts the hero into the guild and sets
 * warStage, the phase that decides which war commands are open: the tests declare in 1 and match
 * in 2. Both contests find a battle the same way, by queueing and then polling a status, which
 * matched does, and BATTLE_DATA then opens the battle by its id. The test builds its own copy of
 * the guilds to know the expected names and role ids.
 */
#include <gtest/gtest.h>

#include "GatewayFixture.h"
#include "Guilds.h"
#include "OtherPlayers.h"
#include "Tables.h"

// The guild war and the city siege against a real gateway, for a new swordsman put into 飞云堡 (guild 5).
class GuildWarCommandsTest : public GatewayFixture {
protected:
    static constexpr long long OWN = 5;

    void SetUp() override {
        GatewayFixture::SetUp();
        newHero();
    }

    // Writes the membership straight into the stored state, so a test can choose any position. A
    // stage of 0 leaves warStage unwritten, which the poll reports as phase 0.
    void join(int position, long long stage) {
        auto game = state();
        Guilds::enter(game, *guilds.guild(OWN), position);
        if (stage) game["legion"]["warStage"] = stage;
        setState(game);
    }
    // Polls a queue's status until it brings its battle; the polls before it answer no battle.
    long long matched(const char* status) {
        // Three polls answer 0 and the fourth brings the id, so this must be called right after
        // queueing: a poll made in between would shift the count.
        for (int poll = 0; poll < 3; ++poll) EXPECT_EQ(call(status).data["battleId"], 0) << poll;
        return call(status).data["battleId"].get<long long>();
    }
    // The reference points into the fixture's guilds and lives as long as they do. An unknown id
    // throws, which gtest reports as a failure of the test.
    const nlohmann::json& member(long long roleId) const {
        for (const auto& m : guilds.guild(OWN)->at("members"))
            if (m["roleId"] == roleId) return m;
        throw std::runtime_error("not a member");
    }

    // Members are constructed in the order they are declared, and each of these is built from the
    // ones above it, so the order must not change.
    const Tables tables{TAVRIN_GATEWAY_TABLES};
    const OtherPlayers others{tables};
    const Guilds guilds{tables, others};
};

TEST_F(GuildWarCommandsTest, ThePollCarriesTheGuildsPhaseAndTheDeclarationListsTheOtherGuildsToTheLeader) {
    // Without a guild the key is left out altogether, while a guild with no war on gives 0.
    EXPECT_FALSE(call("WORLD_INFO").data.contains("legionStage")) << "no guild, no war";
    refused("no guild", "LEGION_BATTLE_LIST", {}, 1500);
    join(Guilds::LEADER, 0);
    EXPECT_EQ(call("WORLD_INFO").data["legionStage"], 0);
    refused("no war on", "LEGION_BATTLE_LIST", {}, 1700);
    refused("no war on", "LEGION_BATTLE_INFO", {}, 1701);

    auto game = state();
    game["legion"]["warStage"] = 1;
    setState(game);
    EXPECT_EQ(call("WORLD_INFO").data["legionStage"], 1);
    auto list = call("LEGION_BATTLE_LIST");
    ASSERT_EQ(list.code, 200);
    const auto& legions = list.data["legions"];
    ASSERT_EQ(legions.size(), 14u);
    for (const auto& legion : legions) EXPECT_NE(legion["legionId"], OWN);
    // Comparing the whole object also fails on a field too many, not only on a wrong value.
    EXPECT_EQ(legions[0], (nlohmann::json{{"legionId", 1},
                                          {"name", "天下会"},
                                          {"level", 10},
                                          {"number", guilds.guild(1)->at("members").size()},
                                          {"leaderName", guilds.guild(1)->at("leaderName")}}));

    // Neither refusal may use up the declaration, since the valid one that follows has to succeed.
    refused("an unknown guild", "LEGION_DECLARE", {{"legionId", 99}}, 1502);
    refused("its own guild", "LEGION_DECLARE", {{"legionId", OWN}}, 1502);
    EXPECT_EQ(call("LEGION_DECLARE", {{"legionId", 3}}).code, 200);
    // Guild 2 would be a valid target, so 1703 can only come from the declaration already made.
    refused("twice", "LEGION_DECLARE", {{"legionId", 2}}, 1703);
    refused("declaring is over", "LEGION_MATCH", {}, 1701);

    // The war is then fought against the guild declared on.
    game = state();
    // Set on a state read after the declaration. Reusing the earlier copy would write back a state
    // without the target, and guild 3 would not be the opponent below.
    game["legion"]["warStage"] = 3;
    setState(game);
    auto info = call("LEGION_BATTLE_INFO");
    EXPECT_EQ(info.data["legionName"], "飞云堡");
    EXPECT_EQ(info.data["targetLegionName"], "逍遥阁");
    EXPECT_EQ(info.data["legionCount"], 5);
}

TEST_F(GuildWarCommandsTest, OnlyTheLeaderDeclares) {
    // Stage 1 is the phase in which the leader may declare, so the position is the only thing left
    // to refuse.
    join(Guilds::VICE_LEADER, 1);
    refused("a vice leader", "LEGION_DECLARE", {{"legionId", 3}}, 1702);
    EXPECT_FALSE(state()["guildWar"].contains("target"));
}

// A match is made on the fourth poll: a stepped fight against a member of the other guild, which BATTLE_DATA
// plays like any other; one match of the war's five is used.
TEST_F(GuildWarCommandsTest, AQueueMatchesOnTheFourthPollAndTheBattleIsPlayedByItsId) {
    join(Guilds::MEMBER, 2);
    refused("not queued", "LEGION_MATCH_STATUS", {}, 1706);
    refused("not queued", "LEGION_MATCH_QUIT", {}, 1706);
    ASSERT_EQ(call("LEGION_MATCH").code, 200);
    refused("queued already", "LEGION_MATCH", {}, 1704);
    EXPECT_EQ(call("LEGION_MATCH_QUIT").code, 200);
    refused("quit", "LEGION_MATCH_STATUS", {}, 1706);

    ASSERT_EQ(call("LEGION_MATCH").code, 200);
    long long battleId = matched("LEGION_MATCH_STATUS");
    ASSERT_NE(battleId, 0);
    // Asking again returns the same battle and draws no second one, so the count below falls by
    // one only, from 5 to 4.
    EXPECT_EQ(call("LEGION_MATCH_STATUS").data["battleId"], battleId) << "the match stays made";
    EXPECT_EQ(call("LEGION_BATTLE_INFO").data["legionCount"], 4);

    auto battle = call("BATTLE_DATA", {{"battleId", battleId}, {"battleRoundId", 0}});
    ASSERT_EQ(battle.code, 200);
    EXPECT_EQ(battle.data["battleType"], 2);
    EXPECT_EQ(battle.data["type"], 7);
    EXPECT_EQ(battle.data["bpd"]["bId"], battleId);
    const auto& actors = battle.data["bpd"]["bhl"];
    ASSERT_EQ(actors.size(), 2u);
    std::set<std::string> opponents;
    for (const auto& m : guilds.guild(1)->at("members")) opponents.insert(m["name"].get<std::string>());
    // The first guild but this one, no other having been declared on.
    bool fromOtherGuild = false;
    // The side the opponent stands on is not assumed: either actor may match, and one without a
    // name reads as empty.
    for (const auto& actor : actors) fromOtherGuild = fromOtherGuild || opponents.contains(actor.value("n", ""));
    EXPECT_TRUE(fromOtherGuild) << actors.dump();

    // Played to its end: a won match is one wave, and its end gives nothing; a lost one has no end to ask.
    for (int step = 0; step < 200 && !call("BATTLE_DATA", {{"battleId", battleId}}).data.contains("brd"); ++step)
        call("BATLLE_ACTION", {{"battleId", battleId}});
    // The loop above looks for a result before each action and gives up after 200 steps, so a
    // battle that never ends fails the next assertion instead of hanging the test.
    auto result = call("BATTLE_DATA", {{"battleId", battleId}}).data;
    ASSERT_TRUE(result.contains("brd"));
    auto end = call("RAID_INFO");
    // The fight may go either way, so both outcomes are checked and the result picks the branch.
    if (result["brd"]["ws"] == 1) {
        EXPECT_EQ(end.data["raidEnd"], true);
        EXPECT_EQ(call("RAID_MISSION_REWARD").data["rewardData"]["reward"].size(), 0u);
    } else {
        EXPECT_EQ(end.code, 1038);
    }
}

TEST_F(GuildWarCommandsTest, ASiegeTeamOfThreeIsMadeByInvitationMatchesAndBreaksUpOnItsLeadersQuit) {
    refused("no guild", "CITY_DECLARE", {}, 1500);
    // A plain member with no war phase is enough here: unlike the war, the siege can be declared
    // without being leader.
    join(Guilds::MEMBER, 0);
    refused("not declared", "CITY_TEAM_CREATE", {}, 1715);
    ASSERT_EQ(call("CITY_DECLARE").code, 200);
    EXPECT_FALSE(call("CITY_TEAM").data.contains("cityTeam"));
    EXPECT_EQ(call("CITY_TEAM_MESSAGE").code, 200);
    for (const auto& [name, command] : {std::pair{"no team", "CITY_TEAM_MATCH"}, {"no team", "CITY_TEAM_QUIT"}})
        refused(name, command, {}, 1711);
    // The target is a real member of the guild, so only the missing team can be the reason for the
    // refusal.
    refused("no team", "CITY_TEAM_INVITE", {{"targetId", guilds.guild(OWN)->at("members")[0]["roleId"]}}, 1711);

    ASSERT_EQ(call("CITY_TEAM_CREATE").code, 200);
    refused("in a team", "CITY_TEAM_CREATE", {}, 1710);
    long long self = state()["roleData"]["roleId"];
    auto team = call("CITY_TEAM").data["cityTeam"];
    EXPECT_EQ(team["leader"]["roleId"], self);
    // The leader counts among the members, so a full team of three is the leader and two invited.
    ASSERT_EQ(team["members"].size(), 1u);
    EXPECT_EQ(team["members"][0]["job"], 1001);

    auto invitable = call("LEGION_TEAM_MEMBER").data["members"];
    // Before any invitation the offer is as long as the guild's member list; after two it is two
    // shorter.
    ASSERT_EQ(invitable.size(), guilds.guild(OWN)->at("members").size());
    long long first = invitable[0]["roleId"], second = invitable[1]["roleId"];
    EXPECT_EQ(invitable[0]["name"], member(first)["name"]);
    // Code 1713 covers three cases: a player of another guild, the hero himself and someone
    // already in the team. A full team has its own code, 1714.
    refused("not of the guild", "CITY_TEAM_INVITE", {{"targetId", guilds.guild(1)->at("members")[0]["roleId"]}}, 1713);
    refused("oneself", "CITY_TEAM_INVITE", {{"targetId", self}}, 1713);
    // An invited member joins at once, with nothing to accept, so the team already has three after
    // the second call.
    EXPECT_EQ(call("CITY_TEAM_INVITE", {{"targetId", first}}).code, 200);
    refused("in the team already", "CITY_TEAM_INVITE", {{"targetId", first}}, 1713);
    EXPECT_EQ(call("CITY_TEAM_INVITE", {{"targetId", second}}).code, 200);
    refused("a full team", "CITY_TEAM_INVITE", {{"targetId", invitable[2]["roleId"]}}, 1714);
    team = call("CITY_TEAM").data["cityTeam"];
    ASSERT_EQ(team["members"].size(), 3u);
    // Members are listed in the order they joined: the leader at 0, then the first invited.
    EXPECT_EQ(team["members"][1]["level"], member(first)["level"]);
    EXPECT_EQ(call("LEGION_TEAM_MEMBER").data["members"].size(), invitable.size() - 2) << "the team's are not offered";

    refused("not matching", "CITY_TEAM_MATCH_STATUS", {}, 1706);
    ASSERT_EQ(call("CITY_TEAM_MATCH").code, 200);
    refused("matching already", "CITY_TEAM_MATCH", {}, 1704);
    long long battleId = matched("CITY_TEAM_MATCH_STATUS");
    auto battle = call("BATTLE_DATA", {{"battleId", battleId}, {"battleRoundId", 0}});
    ASSERT_EQ(battle.code, 200);
    EXPECT_EQ(battle.data["type"], 8);
    // A made match may be followed by the next.
    EXPECT_EQ(call("CITY_TEAM_MATCH").code, 200);

    // The team is queued again at this point, so quitting has to end the queue too: the status is
    // then refused with 1706 instead of answering 0.
    EXPECT_EQ(call("CITY_TEAM_QUIT").code, 200);
    EXPECT_FALSE(call("CITY_TEAM").data.contains("cityTeam"));
    refused("quit", "CITY_TEAM_MATCH_STATUS", {}, 1706);
}
