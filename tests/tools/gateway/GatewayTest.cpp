#include <filesystem>
#include <fstream>
#include <set>

#include "Digest.h"
#include "GatewayFixture.h"

namespace {
// Every table the client downloads before it signs in.
const std::set<std::string> TABLES{"cfg_boss_reward",
                                   "cfg_action",
                                   "cfg_job",
                                   "cfg_item",
                                   "cfg_hero",
                                   "cfg_equipment",
                                   "cfg_skill",
                                   "cfg_skill_experience",
                                   "cfg_talent",
                                   "cfg_chapter",
                                   "cfg_campaign",
                                   "cfg_section",
                                   "cfg_level",
                                   "cfg_vip",
                                   "cfg_shop",
                                   "cfg_bravery_event",
                                   "cfg_gem_mastery",
                                   "cfg_arena_level",
                                   "cfg_tensei",
                                   "cfg_army",
                                   "cfg_enemy",
                                   "cfg_error",
                                   "cfg_open",
                                   "cfg_star",
                                   "cfg_guide",
                                   "cfg_newbie_guide",
                                   "cfg_pair",
                                   "cfg_campaign_chest",
                                   "cfg_tower",
                                   "cfg_tower_reward",
                                   "cfg_match_reward_daily",
                                   "cfg_consume",
                                   "cfg_equipment_silver",
                                   "cfg_chain",
                                   "cfg_card",
                                   "cfg_word",
                                   "cfg_beauty",
                                   "cfg_beauty_level",
                                   "cfg_city",
                                   "cfg_raid",
                                   "cfg_raid_mission",
                                   "cfg_legion_shop",
                                   "cfg_legion_level",
                                   "cfg_legion_reward",
                                   "cfg_forge",
                                   "cfg_card_suit",
                                   "cfg_monster",
                                   "cfg_daily_task",
                                   "cfg_equipment_suit",
                                   "cfg_arena_award",
                                   "cfg_landlord",
                                   "cfg_equipment_attribute",
                                   "cfg_grade",
                                   "cfg_report",
                                   "cfg_task",
                                   "cfg_level_package",
                                   "cfg_random"};

nlohmann::json readTable(const std::string& name) {
    std::ifstream in(std::string(TAVRIN_GATEWAY_TABLES) + "/" + name + ".json");
    return nlohmann::json::parse(in);
}

const nlohmann::json ROLE = {{"roleData", {{"name", "云中鹤"}, {"level", 12}, {"job", 1001}}}, {"items", {}}};
}  // namespace

class GatewayTest : public GatewayFixture {};

TEST_F(GatewayTest, TheUnsignedRequestsNeedNoHeader) {
    auto time = send({.eventType = 3, .command = "TIME_STAMP", .data = {{"packetId", 2}}, .authorize = false});
    ASSERT_EQ(time.status, 200);
    EXPECT_EQ((*time.json)["code"], 200);
    EXPECT_EQ((*time.json)["data"]["packetId"], 2);
    EXPECT_NEAR((*time.json)["data"]["time"].get<double>() / 1000, nowS(), 5);
}

TEST_F(GatewayTest, WhatFailsTheChecksIsForbidden) {
    std::string token = login("player");
    struct Case {
        const char* name;
        Sent sent;
    } cases[] = {
        {"signed with another secret", {.command = "WORLD_INFO", .token = token, .secret = "guess"}},
        {"another consumer key", {.command = "WORLD_INFO", .token = token, .consumer = "someone"}},
        {"an old timestamp", {.command = "WORLD_INFO", .token = token, .clockSkewS = -301}},
        {"a timestamp ahead", {.command = "WORLD_INFO", .token = token, .clockSkewS = 301}},
        {"an unknown token", {.command = "WORLD_INFO", .token = "not-handed-out"}},
        {"no token", {.command = "WORLD_INFO"}},
        {"no header", {.command = "WORLD_INFO", .token = token, .authorize = false}},
        {"a game command sent unsigned", {.eventType = 3, .command = "ENTER_GAME", .authorize = false}},
        {"the login sent unsigned", {.eventType = 3, .command = "", .data = {{"account", "a"}}, .authorize = false}},
        {"the login as a game command", {.eventType = 2, .command = "", .data = {{"account", "a"}}, .token = token}},
        {"an unknown event type", {.eventType = 4, .command = "WORLD_INFO", .token = token}},
    };
    for (const auto& c : cases) EXPECT_EQ(send(c.sent).status, 403) << c.name;
    EXPECT_EQ(send({.command = "WORLD_INFO", .token = token, .clockSkewS = -250}).status, 200)
        << "a clock a little off is let through";
}

TEST_F(GatewayTest, ALoginKeepsOneTokenPerAccount) {
    std::string first = login("player");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(login("player"), first);
    EXPECT_NE(login("another"), first);
    auto nameless = send({.eventType = 1, .command = "", .data = {{"packetId", 3}}});
    EXPECT_EQ((*nameless.json)["code"], Commands::BAD_ARGUMENTS);
}

TEST_F(GatewayTest, EnteringTheGameGivesTheStoredRoleOrNoneForANewPlayer) {
    std::string token = login("player");
    Sent enter{
        .command = "ENTER_GAME", .data = {{"AppID", ""}, {"AccessToken", "sdk"}, {"packetId", 4}}, .token = token};
    auto fresh = send(enter);
    EXPECT_EQ((*fresh.json)["code"], 200);
    EXPECT_FALSE((*fresh.json)["data"].contains("roleData"));
    EXPECT_EQ((*fresh.json)["data"]["packetId"], 4);

    practice("state", {{"account", "player"}, {"state", ROLE}});
    enter.data["packetId"] = 5;
    auto back = send(enter);
    EXPECT_EQ((*back.json)["data"]["roleData"], ROLE["roleData"]);
    EXPECT_EQ((*back.json)["data"]["packetId"], 5);

    // A client started again logs in and counts its packet ids from the start: the first entry's id is a new one.
    practice("state", {{"account", "player"}, {"state", nlohmann::json::object()}});
    login("player");
    enter.data["packetId"] = 5;
    EXPECT_FALSE((*send(enter).json)["data"].contains("roleData")) << "not the answer of the session before";
}

TEST_F(GatewayTest, AnUnknownCommandIsRefusedWithAnErrorOfTheTable) {
    auto reply = send({.command = "NO_SUCH_THING", .data = {{"packetId", 9}}, .token = login("player")});
    int code = (*reply.json)["code"];
    EXPECT_NE(code, 200);
    bool worded = false;
    for (const auto& row : readTable("cfg_error")) worded = worded || row["recordId"] == code;
    EXPECT_TRUE(worded) << code;
}

TEST_F(GatewayTest, TheVersionListNamesEveryTableByTheDigestOfWhatIsServed) {
    auto reply = send({.eventType = 3, .command = "DATA_VERSION", .data = {{"packetId", 1}}, .authorize = false});
    auto list = (*reply.json)["data"]["fileMd5List"];
    std::set<std::string> names;
    for (const auto& [name, md5] : list.items()) names.insert(name);
    EXPECT_EQ(names, TABLES);

    for (const std::string name : {"cfg_item", "cfg_error", "cfg_star"}) {
        auto file = send({.eventType = 3, .command = "CFG_FILE", .data = {{"cfgFileName", name}}, .authorize = false});
        ASSERT_EQ(file.status, 200) << name;
        auto text = packing::decompress(file.body);
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(nlohmann::json::parse(*text), readTable(name)) << name;
        EXPECT_EQ(list[name], digest::hex(digest::md5(*text))) << name;
    }
    auto missing =
        send({.eventType = 3, .command = "CFG_FILE", .data = {{"cfgFileName", "cfg_none"}}, .authorize = false});
    EXPECT_EQ(missing.status, 404);
}

TEST_F(GatewayTest, EveryTableIsAListOfRowsWithIdsThatAgree) {
    for (const auto& name : TABLES) {
        auto rows = readTable(name);
        EXPECT_TRUE(rows.is_array() && !rows.empty()) << name;
    }
    auto ids = [](const std::string& table, const std::string& key) {
        std::set<int> found;
        for (const auto& row : readTable(table)) found.insert(row[key].get<int>());
        return found;
    };
    auto items = ids("cfg_item", "cfgItemId"), equipment = ids("cfg_equipment", "cfgEquipmentId");
    for (const auto& row : readTable("cfg_shop")) {
        const auto& sold = row["type"] == 2 ? equipment : items;
        if (row["type"] != 3) {
            EXPECT_TRUE(sold.count(row["value"])) << row;
        }
    }
    auto raids = ids("cfg_raid", "cfgRaidId");
    for (const auto& row : readTable("cfg_raid_mission")) EXPECT_TRUE(raids.count(row["cfgRaidId"])) << row;
    auto steps = ids("cfg_newbie_guide", "id");
    for (const auto& row : readTable("cfg_guide"))
        for (int step : row["step"]) EXPECT_TRUE(steps.count(step)) << row;
}

TEST_F(GatewayTest, AResentCommandIsAnsweredOnceAndTheSameAgain) {
    std::string token = login("player");
    practice("next", {{"command", "WORLD_INFO"}, {"action", "reply"}, {"data", {{"messages", {"一"}}}}});
    Sent poll{.command = "WORLD_INFO", .data = {{"mesId", -1}, {"packetId", 7}}, .token = token};
    auto first = send(poll);
    EXPECT_EQ((*first.json)["data"]["messages"], nlohmann::json({"一"}));
    EXPECT_EQ(*send(poll).json, *first.json) << "the resend gets the first answer, not a new one";
    poll.data["packetId"] = 8;
    EXPECT_FALSE((*send(poll).json)["data"].contains("messages")) << "a new packet is a new command";
}

TEST_F(GatewayTest, AccountsOutliveARestart) {
    std::string token = login("player");
    practice("state", {{"account", "player"}, {"state", ROLE}});
    restart();
    auto back = send({.command = "ENTER_GAME", .data = {{"packetId", 4}}, .token = token});
    ASSERT_EQ(back.status, 200) << "the token is still known";
    EXPECT_EQ((*back.json)["data"]["roleData"], ROLE["roleData"]);
    EXPECT_EQ(login("player"), token);
    for (const auto& entry : std::filesystem::directory_iterator(state_))
        EXPECT_NE(entry.path().extension(), ".tmp") << "no half-written file is left";
}
