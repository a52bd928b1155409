/*
 * Takes a hero without a guild through finding, joining and founding one, with replies checked
 * against the stored state. A request to join is only kept at first, and later polls of the world
 * let the hero in, so the number and order of those polls are part of what is tested. Founding
 * takes effect at once and ends a pending request. A second account is used to show that guild
 * names and ids are shared between players.
 */
#include "GatewayFixture.h"

// The guilds of a hero without one, against a real gateway: the list, the search, a request to join let in by the
// world polls, and the founding of a guild.
class LegionCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        newHero();
    }
    // Returns a reference into the list passed in. With a reply that is a temporary, the field has
    // to be read in the same expression, as the callers below do.
    static const nlohmann::json& named(const nlohmann::json& legions, const std::string& name) {
        for (const auto& legion : legions)
            if (legion["name"] == name) return legion;
        // A guild that is not there ends the test with its name in the message, as there is no
        // element to refer to.
        throw std::runtime_error("no guild " + name);
    }
};

TEST_F(LegionCommandsTest, TheListHoldsTheFifteenGuildsWithTheirFiguresAndTheSearchFindsOnlyAnExactName) {
    auto list = call("LEGION_LIST");
    ASSERT_EQ(list.code, 200);
    const auto& legions = list.data["legions"];
    // Asserted, since the search below is compared with the entry at index 14.
    ASSERT_EQ(legions.size(), 15u);
    for (std::size_t i = 0; i < legions.size(); ++i) {
        const auto& legion = legions[i];
        EXPECT_EQ(legion["legionId"], i + 1);
        EXPECT_LE(legion["number"], legion["numberLimit"]) << legion.dump();
        EXPECT_FALSE(legion["leaderName"].get<std::string>().empty());
    }
    const auto& full = named(legions, "听雨楼");
    EXPECT_EQ(full["number"], full["numberLimit"]);
    EXPECT_EQ(full["level"], 2);

    auto found = call("LEGION_SEARCH", {{"name", "<剑&心>"}});
    ASSERT_EQ(found.code, 200);
    // The whole entry has to match, so list and search must give the same figures. The name holds
    // markup characters and is found just as it is written.
    EXPECT_EQ(found.data["legion"], legions[14]);
    // The beginning of a guild's name, the name with a trailing blank, and nothing at all. None of
    // them matches, and the answer is still 200, only without a legion.
    for (const char* unknown : {"天下", "天下会 ", ""}) {
        auto none = call("LEGION_SEARCH", {{"name", unknown}});
        EXPECT_EQ(none.code, 200) << unknown;
        EXPECT_FALSE(none.data.contains("legion")) << unknown;
    }
}

TEST_F(LegionCommandsTest, ARequestToJoinIsLetInOnTheThirdPollAfterItAndTheListCountsTheHero) {
    refused("an unknown guild", "LEGION_JOIN", {{"legionId", 99}}, 1502);
    refused("a full guild", "LEGION_JOIN", {{"legionId", 4}}, 1510);
    EXPECT_FALSE(state().contains("legionRequest")) << "a refusal keeps no request";

    // A later request takes the place of an earlier one.
    ASSERT_EQ(call("LEGION_JOIN", {{"legionId", 6}}).code, 200);
    ASSERT_EQ(call("LEGION_JOIN", {{"legionId", 7}}).code, 200);
    // Read while the request is still waiting, so the hero is not counted yet. Asking for the list
    // is no poll and does not bring the entry nearer.
    long long before = named(call("LEGION_LIST").data["legions"], "青龙帮")["number"];
    EXPECT_EQ(call("WORLD_INFO").data["legionId"], 0);
    EXPECT_EQ(call("WORLD_INFO").data["legionId"], 0);
    // The first two polls still answer 0 and the third lets the hero in. The guild is 7 and not 6,
    // because the second request replaced the first.
    EXPECT_EQ(call("WORLD_INFO").data["legionId"], 7);

    auto game = state();
    EXPECT_EQ(game["roleData"]["legionId"], 7);
    // Position 0 is that of a member who was let in, while a founder gets 2 in the test below.
    EXPECT_EQ(game["roleData"]["position"], 0);
    EXPECT_EQ(game["legion"]["members"].back()["name"], "云中鹤");
    EXPECT_EQ(call("ENTER_GAME").data["roleData"]["legionId"], 7);
    EXPECT_EQ(named(call("LEGION_LIST").data["legions"], "青龙帮")["number"], before + 1);
    EXPECT_EQ(call("LEGION_SEARCH", {{"name", "青龙帮"}}).data["legion"]["number"], before + 1);
    refused("already in a guild", "LEGION_JOIN", {{"legionId", 8}}, 1501);
    refused("founding from a guild", "LEGION_CREATE", {{"name", "新帮"}}, 1501);
}

TEST_F(LegionCommandsTest, AFoundedGuildIsTheHerosToLeadUnderANameNoOtherGuildHas) {
    // The other account's token is kept apart and passed by hand, so token_ goes on standing for
    // this test's own hero.
    const std::string otherToken = login("other");
    ASSERT_EQ(call("CREATE", {{"account", "other"}, {"name", "白衣"}, {"job", 1002}, {"sex", 2}}, otherToken).code,
              200);
    ASSERT_EQ(call("LEGION_CREATE", {{"name", "白衣剑阁"}}, otherToken).code, 200);

    // Taken before the refusals, to be compared whole after them.
    auto before = state();
    struct Case {
        const char* name;
        const char* guild;
        int code;
    };
    for (const Case& c : {Case{"empty", "", 1511}, Case{"eight characters", "一二三四五六七八", 1512},
                          Case{"a made-up guild's", "天下会", 1513}, Case{"another account's", "白衣剑阁", 1513},
                          Case{"markup of a made-up guild's", "<剑&心>", 1513}})
        refused(c.name, "LEGION_CREATE", {{"name", c.guild}}, c.code);
    EXPECT_EQ(state(), before) << "a refused founding changes nothing";

    // Leaves a request waiting on purpose, to see what founding a guild does to it. The new name
    // has seven characters, one less than the length refused above.
    ASSERT_EQ(call("LEGION_JOIN", {{"legionId", 7}}).code, 200);
    auto founded = call("LEGION_CREATE", {{"name", "一二三四五六七"}});
    ASSERT_EQ(founded.code, 200);
    // The refused foundings used up no number, or this id would be higher.
    EXPECT_EQ(founded.data["legionId"], 1002) << "after the other account's 1001";
    auto game = state();
    EXPECT_EQ(game["roleData"]["legionId"], 1002);
    EXPECT_EQ(game["roleData"]["position"], 2);
    const auto& guild = game["legion"];
    EXPECT_EQ(guild["name"], "一二三四五六七");
    EXPECT_EQ(guild["level"], 1);
    EXPECT_EQ(guild["notice"], "");
    EXPECT_EQ(guild["leaderName"], "云中鹤");
    ASSERT_EQ(guild["members"].size(), 1u);
    EXPECT_EQ(guild["members"][0]["position"], 2);
    // A new guild already has applicants waiting, though the founder is its only member.
    EXPECT_EQ(guild["applicants"].size(), 8u);
    for (const auto& applicant : guild["applicants"]) EXPECT_TRUE(applicant.contains("roleId"));

    // The request made before the founding lapses with it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(call("WORLD_INFO").data["legionId"], 1002);
    // Three polls are as many as a request needs to be let in, so the hero would have moved to
    // guild 7 by now if the request were still alive.
    EXPECT_FALSE(state().contains("legionRequest"));
}
