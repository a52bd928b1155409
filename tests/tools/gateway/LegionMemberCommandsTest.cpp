/*
 * Tests what members, officers and the leader of a guild may do to one another, and friend
 * requests, which need no guild. A test stores a guild with join(), either a made-up one or the
 * nearly empty one from founded(), then sends commands whose effects build on each other, so their
 * order within a test matters. refusedAll() runs a group of commands that must fail and checks
 * that together they left the stored game alone. Membership is kept both in the guild's member
 * list and in the hero's role data, and the tests look at both.
 */
#include <gtest/gtest.h>

#include "GatewayFixture.h"
#include "Guilds.h"
#include "OtherPlayers.h"
#include "Tables.h"

// The people of the hero's guild against a real gateway: the member list, friend requests, the leader's kicks and
// positions, the officers' applicants, and leaving, for 云中鹤, a new swordsman, in one guild or another.
class LegionMemberCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        newHero();
    }

    // The hero joins a copy of this guild record in this position.
    void join(nlohmann::json guild, int position) {
        // The guild comes in by value, so a caller may pass a made-up record and later compare
        // replies with it; the move hands on this copy.
        auto game = state();
        Guilds::enter(game, std::move(guild), position);
        setState(game);
    }
    // A guild the hero founded: level 1, nobody else in it yet, three of the unguilded asking to join.
    nlohmann::json founded() const {
        // The applicants are real entries of the unguilded, so approving one has a full record to
        // work with. The member list starts empty because join() adds the hero through enter().
        nlohmann::json applicants = nlohmann::json::array();
        for (std::size_t i = 0; i < 3; ++i) applicants.push_back(guilds.unguilded()[i]);
        return {{"legionId", Guilds::FIRST_FOUNDED},
                {"name", "新帮"},
                {"level", 1},
                {"experience", 0},
                {"material", 0},
                {"notice", ""},
                {"leaderName", "云中鹤"},
                {"members", nlohmann::json::array()},
                {"applicants", applicants}};
    }
    // Keeps the order of the list, which lets a test check who comes first as well as who is
    // there.
    static std::vector<std::string> names(const nlohmann::json& people) {
        std::vector<std::string> out;
        for (const auto& person : people) out.push_back(person["name"]);
        return out;
    }
    // Expects each refusal in turn, with the stored game as it was after all of them.
    void refusedAll(const std::vector<std::tuple<const char*, const char*, nlohmann::json, int>>& cases) {
        // One snapshot serves the whole group: a case that changed the game would show up here
        // even if its own code was the expected one.
        auto before = state();
        for (const auto& [name, command, data, code] : cases) refused(name, command, data, code);
        EXPECT_EQ(state(), before) << "a refusal changes nothing";
    }

    const Tables tables{TAVRIN_GATEWAY_TABLES};
    const OtherPlayers others{tables};
    const Guilds guilds{tables, others};
};

TEST_F(LegionMemberCommandsTest, AMemberSeesTheGuildAsItIsAndMayOnlyLeave) {
    const auto& guild = *guilds.guild(1);
    join(guild, Guilds::MEMBER);
    auto game = state();
    // The level is changed after joining and only in the hero's own record, so the 42 expected
    // below must be read from there and not from the entry stored in the guild on joining.
    game["hero"]["level"] = 42;
    setState(game);

    auto reply = call("LEGION_MEMBER");
    ASSERT_EQ(reply.code, 200);
    const auto& members = reply.data["members"];
    ASSERT_EQ(members.size(), guild["members"].size() + 1);
    EXPECT_EQ(members[0]["name"], guild["leaderName"]);
    EXPECT_EQ(members[0]["position"], Guilds::LEADER);
    const auto& self = members.back();
    EXPECT_EQ(self["name"], "云中鹤");
    EXPECT_EQ(self["level"], 42) << "the hero's level of now";
    EXPECT_EQ(self["position"], Guilds::MEMBER);
    EXPECT_EQ(self["isFriend"], false);
    // The friends list holds role ids, so members are matched by `roleId` and not by name.
    const auto& friends = game["friends"];
    int friendly = 0;
    for (const auto& member : members) {
        bool known = std::find(friends.begin(), friends.end(), member["roleId"]) != friends.end();
        // The hero's own entry must never be marked as a friend, hence the extra check on the
        // name.
        EXPECT_EQ(member["isFriend"], known && member["name"] != "云中鹤") << member["name"];
        friendly += known;
        for (const char* key : {"roleId", "level", "job", "sex"}) EXPECT_TRUE(member[key].is_number_integer());
    }
    // Exactly one match means the loop above has seen `isFriend` both true and false; with no
    // friend in the guild it would prove little.
    EXPECT_EQ(friendly, 1) << "one of this guild is a new hero's friend";
    // An ordinary member may read the applicants, although approving or rejecting one is refused
    // below with 1607.
    EXPECT_EQ(call("LEGION_APPLY_LIST").data["applyList"].size(), 8u);

    std::string other = guild["members"][5]["name"];
    std::string asking = guild["applicants"][0]["name"];
    refusedAll({{"kick", "LEGION_KICK", {{"name", other}}, 1603},
                {"position", "LEGION_POSITION", {{"name", other}, {"position", 1}}, 1603},
                {"approve", "LEGION_APPROVE", {{"name", asking}}, 1607},
                {"reject", "LEGION_APPLY_DELETE", {{"name", asking}}, 1607}});

    ASSERT_EQ(call("LEGION_EXIT").code, 200);
    // Leaving clears both traces of membership: the id in the role data and the guild's copy
    // itself. After that the member list answers 1500, as for a hero who never joined.
    EXPECT_EQ(state()["roleData"]["legionId"], 0);
    EXPECT_FALSE(state().contains("legion"));
    refused("out of the guild", "LEGION_MEMBER", {}, 1500);
}

TEST_F(LegionMemberCommandsTest, TheLeaderTakesApplicantsInGivesPositionsAndHandsTheGuildOver) {
    join(founded(), Guilds::LEADER);
    // The names are taken now because handling the applicants empties the list, and the later
    // steps still need them.
    auto asking = names(call("LEGION_APPLY_LIST").data["applyList"]);
    ASSERT_EQ(asking.size(), 3u);
    ASSERT_EQ(call("LEGION_APPROVE", {{"name", asking[0]}}).code, 200);
    ASSERT_EQ(call("LEGION_APPROVE", {{"name", asking[1]}}).code, 200);
    ASSERT_EQ(call("LEGION_APPLY_DELETE", {{"name", asking[2]}}).code, 200);
    EXPECT_TRUE(call("LEGION_APPLY_LIST").data["applyList"].empty());
    auto members = call("LEGION_MEMBER").data["members"];
    EXPECT_EQ(names(members), (std::vector<std::string>{"云中鹤", asking[0], asking[1]}));
    EXPECT_EQ(members[1]["position"], Guilds::MEMBER);

    // asking[2] was rejected above, so he is no longer an applicant. The leader may not leave
    // while asking[0] and asking[1] are still members.
    refusedAll({{"no such applicant", "LEGION_APPROVE", {{"name", asking[2]}}, 1608},
                {"kick oneself", "LEGION_KICK", {{"name", "云中鹤"}}, 1604},
                {"kick a stranger", "LEGION_KICK", {{"name", "路人甲"}}, 1605},
                {"no position 3", "LEGION_POSITION", {{"name", asking[0]}, {"position", 3}}, 1003},
                {"no name", "LEGION_POSITION", {{"position", 1}}, 1003},
                {"leader with members", "LEGION_EXIT", {}, 1606}});

    auto vice = call("LEGION_POSITION", {{"name", asking[0]}, {"position", 1}});
    ASSERT_EQ(vice.code, 200);
    EXPECT_EQ(vice.data["selfPosition"], Guilds::LEADER);
    EXPECT_EQ(vice.data["leaderName"], "云中鹤");
    ASSERT_EQ(call("LEGION_KICK", {{"name", asking[1]}}).code, 200);

    // Position 2 hands the guild over instead of adding a second leader: the hero drops to member
    // in the same step, and the reply already carries his new position and the new leader's name.
    auto handed = call("LEGION_POSITION", {{"name", asking[0]}, {"position", 2}});
    ASSERT_EQ(handed.code, 200);
    EXPECT_EQ(handed.data["selfPosition"], Guilds::MEMBER);
    EXPECT_EQ(handed.data["leaderName"], asking[0]);
    members = call("LEGION_MEMBER").data["members"];
    // The hero stood first until now; the new leader has moved ahead of him, so the list follows
    // position and not the order of joining.
    EXPECT_EQ(names(members), (std::vector<std::string>{asking[0], "云中鹤"})) << "the leader first";
    EXPECT_EQ(members[0]["position"], Guilds::LEADER);
    EXPECT_EQ(members[1]["position"], Guilds::MEMBER);
    // The hero's position is also kept in his role data and has to change along with his entry in
    // the member list.
    EXPECT_EQ(state()["roleData"]["position"], Guilds::MEMBER);
    refused("no longer the leader", "LEGION_POSITION", {{"name", asking[0]}, {"position", 0}}, 1603);
    // The same command was refused with 1606 while he led the guild.
    ASSERT_EQ(call("LEGION_EXIT").code, 200) << "a member may leave";
}

TEST_F(LegionMemberCommandsTest, TheLastOneOutEndsTheGuildAndAFullGuildTakesNobodyIn) {
    join(founded(), Guilds::LEADER);
    // The founder is alone here, so the rule that keeps a leader from leaving his members does not
    // apply, and the guild goes with him.
    ASSERT_EQ(call("LEGION_EXIT").code, 200);
    EXPECT_FALSE(state().contains("legion"));
    EXPECT_EQ(state()["roleData"]["legionId"], 0);

    // 听雨楼 holds as many as its level allows; a vice leader may still turn applicants away.
    const auto& full = *guilds.guild(4);
    join(full, Guilds::VICE_LEADER);
    std::string first = full["applicants"][0]["name"];
    // The applicant exists and a vice leader may handle him, so 1510 can only mean the lack of
    // room. Rejecting the same applicant then works and leaves 7 of 8.
    refusedAll({{"full", "LEGION_APPROVE", {{"name", first}}, 1510}});
    ASSERT_EQ(call("LEGION_APPLY_DELETE", {{"name", first}}).code, 200);
    EXPECT_EQ(call("LEGION_APPLY_LIST").data["applyList"].size(), 7u);
}

TEST_F(LegionMemberCommandsTest, AFriendRequestGoesToSomeoneKnownByNameOnce) {
    auto hero = state();
    // A friend is stored as a role id; the name to ask for comes from that player's own game.
    std::string known = (*others.game(hero["friends"][0]))["roleData"]["name"];
    const auto& stranger = guilds.guild(2)->at("members")[6];
    refusedAll({{"oneself", "FRIEND_REQUEST", {{"name", "云中鹤"}}, 1600},
                {"nobody", "FRIEND_REQUEST", {{"name", "无此人"}}, 1601},
                {"a friend already", "FRIEND_REQUEST", {{"name", known}}, 1602}});
    ASSERT_EQ(call("FRIEND_REQUEST", {{"name", stranger["name"]}}).code, 200);
    // The second request succeeds as well but is not stored again: the list checked below has two
    // entries, this stranger and 白鹭, not three.
    ASSERT_EQ(call("FRIEND_REQUEST", {{"name", stranger["name"]}}).code, 200);

    // Another account's hero is found by name as well.
    std::string mine = token_;
    // Commands run as the account whose token is in `token_`, so it is switched to create the
    // other hero and put back before the request is sent.
    token_ = login("other");
    ASSERT_EQ(call("CREATE", {{"account", "other"}, {"name", "白鹭"}, {"job", 1002}, {"sex", 2}}).code, 200);
    token_ = mine;
    ASSERT_EQ(call("FRIEND_REQUEST", {{"name", "白鹭"}}).code, 200);
    auto requests = state()["friendRequests"];
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], stranger["roleId"]);
}
