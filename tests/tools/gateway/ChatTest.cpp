#include <set>

#include <gtest/gtest.h>

#include "Chat.h"
#include "GatewayFixture.h"
#include "OtherPlayers.h"
#include "Tables.h"

// More than a screen's worth has been said before anyone enters, on every channel; a guild's talk reaches its
// members alone; later polls bring only what came after the client's last line, and time brings new talk.
TEST(Chat, HeardByChannelGuildAndLastLine) {
    const Tables tables{TAVRIN_GATEWAY_TABLES};
    const OtherPlayers others(tables);
    Chat chat(others);

    auto stranger = chat.heard(-1, 0);
    EXPECT_GT(stranger.size(), 20u);
    std::set<int> channels;
    bool marked = false;
    for (const auto& line : stranger) {
        channels.insert(line["channel"].get<int>());
        EXPECT_FALSE(line.contains("legionId"));
        if (line["channel"] == Chat::SYSTEM) {
            EXPECT_EQ(line["name"], "");
        }
        for (const char* key : {"name", "content"})
            marked = marked || line[key].get<std::string>().find_first_of("<&") != std::string::npos;
    }
    EXPECT_EQ(channels, (std::set<int>{Chat::SYSTEM, Chat::WORLD})) << "no guild's talk for a hero of none";
    EXPECT_TRUE(marked);
    EXPECT_LE(stranger.back()["id"], chat.lastId());

    auto member = chat.heard(-1, 1);
    EXPECT_TRUE(std::any_of(member.begin(), member.end(), [](const auto& l) { return l["channel"] == Chat::GUILD; }));
    EXPECT_TRUE(chat.heard(chat.lastId(), 1).empty());

    long long last = chat.lastId();
    chat.passTime(0);
    chat.passTime(Chat::SPEAKS_EVERY_MS - 1);
    EXPECT_EQ(chat.lastId(), last);
    chat.passTime(Chat::SPEAKS_EVERY_MS);
    EXPECT_EQ(chat.lastId(), last + 1);
    chat.passTime(1000 * Chat::SPEAKS_EVERY_MS);
    EXPECT_LE(chat.lastId(), last + 4) << "a long sleep catches up a few lines, not a flood";
    long long id = chat.say(Chat::WORLD, "我", "<b>好</b>", 0);
    auto after = chat.heard(id - 1, 0);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["content"], "<b>好</b>");

    for (int i = 0; i < 300; ++i) chat.say(Chat::WORLD, "我", "满", 0);
    EXPECT_EQ(chat.heard(0, 0).size(), Chat::A_POLL) << "a poll carries the newest lines only";
}

class ChatWorldTest : public GatewayFixture {};

// The world poll carries the chat: the newest lines for a client without any, then what followed its last one.
TEST_F(ChatWorldTest, ThePollCarriesTheLinesAfterTheClientsLast) {
    newHero();
    auto first = call("WORLD_INFO", {{"mesId", -1}}).data;
    ASSERT_TRUE(first["messages"].is_array());
    EXPECT_GT(first["messages"].size(), 20u);
    EXPECT_LE(first["messages"].back()["id"], first["lastMesId"]);
    auto next = call("WORLD_INFO", {{"mesId", first["lastMesId"]}}).data;
    EXPECT_TRUE(next["messages"].empty());
    EXPECT_EQ(call("WORLD_INFO", {{"mesId", "x"}}).data["messages"].size(), first["messages"].size());
}
