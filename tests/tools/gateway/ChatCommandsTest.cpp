/*
 * Speaks through CHAT and listens through WORLD_INFO on one login, changing the hero's guild by
 * rewriting the state. Each check notes the last line's id first and then polls from it, so
 * earlier talk stays out of the result.
 */
#include "GatewayFixture.h"

// The hero's own lines in the practice world's chat, heard by the world polls.
class ChatCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        hero(0);
    }

    void hero(long long legionId) {
        // A legionId of 0 is a hero without a guild. The angle brackets in the name show that
        // markup characters come back unaltered.
        setState({{"roleData", {{"roleId", 7}, {"name", "<青衣>"}, {"legionId", legionId}}},
                  {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 20}}}});
    }
    static nlohmann::json saying(long long channel, const std::string& content) {
        return {{"chatChannel", channel}, {"chatContent", content}};
    }
    /// The lines a poll after `mesId` brings.
    nlohmann::json heard(long long mesId) { return call("WORLD_INFO", {{"mesId", mesId}}).data["messages"]; }
    long long lastId() { return call("WORLD_INFO", {{"mesId", -1}}).data["lastMesId"].get<long long>(); }
};

TEST_F(ChatCommandsTest, ALineReachesTheNextPollUnderTheHerosNameAndAGuildLineOnlyItsMembers) {
    long long before = lastId();
    ASSERT_EQ(call("CHAT", saying(2, "<b>好</b>")).code, 200);
    auto lines = heard(before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["channel"], 2);
    EXPECT_EQ(lines[0]["name"], "<青衣>");
    EXPECT_EQ(lines[0]["content"], "<b>好</b>") << "as typed";

    // Fifty Chinese characters are fifty, not a hundred and fifty bytes.
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "好";
    EXPECT_EQ(call("CHAT", saying(2, fifty)).code, 200);

    hero(3);
    // Noted anew, or the two lines said on channel 2 above would be heard as well.
    before = lastId();
    ASSERT_EQ(call("CHAT", saying(3, "帮战集合")).code, 200);
    lines = heard(before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["channel"], 3);
    // The same account polls from the same id, now in guild 4: hearing follows the present guild,
    // even for a line the hero said itself.
    hero(4);
    EXPECT_TRUE(heard(before).empty()) << "another guild heard it";
}

TEST_F(ChatCommandsTest, WhatCannotBeSaidIsRefusedAndSaysNothing) {
    std::string fiftyOne;
    for (int i = 0; i < 51; ++i) fiftyOne += "好";
    long long before = lastId();
    refused("the system's channel", "CHAT", saying(1, "你好"), 1950);
    refused("no channel at all", "CHAT", saying(0, "你好"), 1950);
    // Refused only because SetUp leaves the hero in no guild; in guild 3 the same channel is
    // accepted above.
    refused("the guild's channel without a guild", "CHAT", saying(3, "你好"), 1951);
    refused("an empty line", "CHAT", saying(2, ""), 1952);
    refused("past fifty characters", "CHAT", saying(2, fiftyOne), 1953);
    // Built by hand because saying() takes only text.
    refused("content of another kind", "CHAT", {{"chatChannel", 2}, {"chatContent", 5}}, 1003);
    EXPECT_TRUE(heard(before).empty());
}
