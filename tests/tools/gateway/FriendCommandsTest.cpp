#include <set>

#include <gtest/gtest.h>

#include "Call.h"
#include "GatewayFixture.h"

// The hero's friends world against a real gateway, for 云中鹤, a new swordsman: the friends it is made with, the
// day's gifts both ways, searching, deleting and the requests other players send.
class FriendCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        newHero();
    }

    nlohmann::json friends() { return call("FRIEND_LIST").data["friends"]; }

    // The entry of the first friend matching, and its name.
    nlohmann::json first(bool given, bool waiting) {
        for (const auto& row : friends())
            if ((row["presentOrNot"] == 1) == given && (row["isHasGift"] == 1) == waiting) return row;
        ADD_FAILURE() << "no friend given " << given << " and waiting " << waiting;
        return nlohmann::json::object();
    }

    void expectRefusalsChangeNothing(
        const std::vector<std::tuple<const char*, const char*, nlohmann::json, int>>& cases) {
        auto before = state();
        for (const auto& [name, command, data, code] : cases) refused(name, command, data, code);
        EXPECT_EQ(state(), before) << "a refusal changes nothing";
    }
};

// More friends than a screen's list shows, of every job and sex, each with a character to look at, in every state
// of the day's gifts; strangers to recommend.
TEST_F(FriendCommandsTest, ANewHeroIsMadeFriendsWithPlayersOfEveryKindAndGiftState) {
    auto list = call("FRIEND_LIST");
    ASSERT_EQ(list.code, 200);
    EXPECT_EQ(list.data["counts"], 0);
    const auto& rows = list.data["friends"];
    EXPECT_GE(rows.size(), 12u);
    std::set<std::pair<int, int>> kinds, gifts;
    for (const auto& row : rows) {
        EXPECT_EQ(row["isFriend"], true);
        kinds.insert({row["job"].get<int>(), row["sex"].get<int>()});
        gifts.insert({row["presentOrNot"].get<int>(), row["isHasGift"].get<int>()});
        auto seen = call("OTHER_ROLE_DATA", {{"roleId", row["roleId"]}});
        EXPECT_EQ(seen.code, 200) << row["name"];
        EXPECT_EQ(seen.data["heroDateSo"]["name"], row["name"]);
    }
    EXPECT_EQ(kinds.size(), 6u) << "three jobs of both sexes";
    EXPECT_EQ(gifts.size(), 4u) << "given and not, with a gift waiting and without";

    auto offered = call("FRIEND_RECOMMEND");
    ASSERT_EQ(offered.code, 200);
    EXPECT_FALSE(offered.data["friends"].empty());
    for (const auto& row : offered.data["friends"]) {
        EXPECT_EQ(row["isFriend"], false) << row["name"];
        EXPECT_NE(row["name"], "云中鹤");
    }
}

// A gift goes once a day to each friend and counts for the daily task; a collected one gives a dungeon challenge
// back, twenty a day at most.
TEST_F(FriendCommandsTest, GiftsGoOnceADayAndComeInTwentyADay) {
    auto game = state();
    game["roleData"]["raidCount"] = 5;
    game["raids"] = {{"day", gameTime::day(nowS() * 1000)}};
    setState(game);
    auto open = first(false, true);
    ASSERT_EQ(call("SEND_FRIEND_RAID_COUNT", {{"name", open["name"]}}).code, 200);
    EXPECT_EQ(state()["dailyTasks"]["counts"]["1007"], 1);
    auto collected = call("GET_FRIEND_SEND_COUNT", {{"name", open["name"]}});
    ASSERT_EQ(collected.code, 200);
    EXPECT_EQ(collected.data["name"], open["name"]);
    EXPECT_EQ(state()["roleData"]["raidCount"], 4) << "one challenge back";
    for (const auto& row : friends())
        if (row["name"] == open["name"]) {
            EXPECT_EQ(row["presentOrNot"], 1);
            EXPECT_EQ(row["isHasGift"], 0);
        }
    EXPECT_EQ(call("FRIEND_LIST").data["counts"], 1);

    auto given = first(true, false);
    auto stranger = call("FRIEND_RECOMMEND").data["friends"][0];
    expectRefusalsChangeNothing({
        {"given today", "SEND_FRIEND_RAID_COUNT", {{"name", given["name"]}}, 2003},
        {"to a stranger", "SEND_FRIEND_RAID_COUNT", {{"name", stranger["name"]}}, 2002},
        {"nothing waits", "GET_FRIEND_SEND_COUNT", {{"name", given["name"]}}, 2004},
        {"collected already", "GET_FRIEND_SEND_COUNT", {{"name", open["name"]}}, 2004},
        {"no name", "GET_FRIEND_SEND_COUNT", nlohmann::json::object(), 1003},
    });

    game = state();
    game["friendWorld"]["collected"] = 19;
    setState(game);
    ASSERT_EQ(call("GET_ALL_FRIEND_GIVE").code, 200);
    EXPECT_EQ(call("FRIEND_LIST").data["counts"], 20) << "the day's room only";
    auto waiting = first(false, true);
    expectRefusalsChangeNothing({{"the day is full", "GET_FRIEND_SEND_COUNT", {{"name", waiting["name"]}}, 2005},
                                 {"all, the day full", "GET_ALL_FRIEND_GIVE", nlohmann::json::object(), 2005}});

    game = state();
    game["friendWorld"]["collected"] = 0;
    game["friendWorld"]["waiting"] = nlohmann::json::array();
    setState(game);
    refused("nothing waits for all", "GET_ALL_FRIEND_GIVE", nlohmann::json::object(), 2004);
}

// The search takes one to seven characters of a name, friends and strangers alike; a deleted friend is one no more.
TEST_F(FriendCommandsTest, SearchingAndDeletingGoByName) {
    expectRefusalsChangeNothing({{"empty", "FRIEND_FILTER", {{"name", ""}}, 2000},
                                 {"eight characters", "FRIEND_FILTER", {{"name", "一二三四五六七八"}}, 2001},
                                 {"not a friend", "FRIEND_DELETE", {{"name", "无此人"}}, 2002}});
    auto marked = call("FRIEND_FILTER", {{"name", "<刀&剑>"}});
    ASSERT_EQ(marked.code, 200);
    ASSERT_EQ(marked.data["friends"].size(), 1u);
    EXPECT_EQ(marked.data["friends"][0]["isFriend"], false);
    EXPECT_EQ(call("FRIEND_FILTER", {{"name", "一二三四五六七"}}).data["friends"].size(), 0u) << "seven is a name";

    auto gone = friends()[0];
    auto found = call("FRIEND_FILTER", {{"name", gone["name"]}});
    ASSERT_EQ(found.data["friends"].size(), 1u);
    EXPECT_EQ(found.data["friends"][0]["isFriend"], true);
    auto deleted = call("FRIEND_DELETE", {{"name", gone["name"]}});
    ASSERT_EQ(deleted.code, 200);
    EXPECT_EQ(deleted.data["name"], gone["name"]);
    for (const auto& row : friends()) EXPECT_NE(row["name"], gone["name"]);
    refused("deleted already", "FRIEND_DELETE", {{"name", gone["name"]}}, 2002);
}

// Two strangers ask once the hero has looked at its friends. The poll tells of requests until they are fetched;
// one fetched is added by name, also another account's hero's, which makes both friends.
TEST_F(FriendCommandsTest, RequestsWaitForThePollAndAreAddedByName) {
    EXPECT_EQ(call("WORLD_INFO").data["isFriend"], false);
    ASSERT_EQ(call("FRIEND_LIST").code, 200);
    EXPECT_EQ(call("WORLD_INFO").data["isFriend"], true);
    auto fetched = call("FRIEND_REQUEST_LIST").data["frms"];
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(call("WORLD_INFO").data["isFriend"], false);
    EXPECT_EQ(call("FRIEND_REQUEST_LIST").data["frms"].size(), 0u);
    auto added = call("FRIEND_ADD", {{"name", fetched[0]["name"]}});
    ASSERT_EQ(added.code, 200);
    EXPECT_EQ(added.data["name"], fetched[0]["name"]);
    bool friends = false;
    for (const auto& row : this->friends()) friends = friends || row["name"] == fetched[0]["name"];
    EXPECT_TRUE(friends);
    expectRefusalsChangeNothing({{"added already", "FRIEND_ADD", {{"name", fetched[0]["name"]}}, 2006},
                                 {"never asked", "FRIEND_ADD", {{"name", "剑无痕"}}, 2006}});

    std::string other = login("other");
    ASSERT_EQ(call("CREATE", {{"account", "other"}, {"name", "白鹭"}, {"job", 1002}, {"sex", 2}}, other).code, 200);
    ASSERT_EQ(call("FRIEND_REQUEST", {{"name", "云中鹤"}}, other).code, 200);
    EXPECT_EQ(call("WORLD_INFO").data["isFriend"], true);
    auto asking = call("FRIEND_REQUEST_LIST").data["frms"];
    ASSERT_EQ(asking.size(), 1u);
    EXPECT_EQ(asking[0]["name"], "白鹭");
    ASSERT_EQ(call("FRIEND_ADD", {{"name", "白鹭"}}).code, 200);
    bool both = false;
    auto theirs = call("FRIEND_LIST", nlohmann::json::object(), other);
    for (const auto& row : theirs.data["friends"]) both = both || row["name"] == "云中鹤";
    EXPECT_TRUE(both);
    ASSERT_EQ(call("SEND_FRIEND_RAID_COUNT", {{"name", "白鹭"}}).code, 200);
    EXPECT_EQ(call("GET_FRIEND_SEND_COUNT", {{"name", "云中鹤"}}, other).code, 200) << "a gift waits for the friend";
}
