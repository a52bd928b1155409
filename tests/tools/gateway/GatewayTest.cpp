/*
 * Checks who the gateway lets in, which HTTP status a bad request gets, whether the tables agree
 * with each other and with what is served, and what is remembered between requests and across a
 * restart. The fixture gives each test a new server on an empty state folder. Requests that can be
 * made as the client makes them go through `send`; those that must be wrong on the wire are
 * written out by `wire` and go through `exchange`, which reports just the status. The `/practice`
 * hooks prepare a stored game or a scripted reply.
 */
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

// Reads from the folder that the fixture hands to the server, so served data can be set against
// its source. A missing or broken file makes `parse` throw, which fails the test.
nlohmann::json readTable(const std::string& name) {
    std::ifstream in(std::string(TAVRIN_GATEWAY_TABLES) + "/" + name + ".json");
    return nlohmann::json::parse(in);
}

// A request as it goes over the wire.
std::string wire(const std::string& method, const std::string& path, const std::string& headers = "",
                 const std::string& body = "") {
    // `headers` is pasted in as it stands, so each line in it must bring its own `\r\n`. The
    // `\r\n` after it is the empty line that closes the head; a header without an ending would use
    // that up, and the body would be read as part of the head.
    return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n" + body;
}

std::string lengthOf(const std::string& body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n"; }

const nlohmann::json ROLE = {{"roleData", {{"name", "云中鹤"}, {"level", 12}, {"job", 1001}}}, {"items", {}}};
}  // namespace

class GatewayTest : public GatewayFixture {};

TEST_F(GatewayTest, TheUnsignedRequestsNeedNoHeader) {
    auto time = send({.eventType = 3, .command = "TIME_STAMP", .data = {{"packetId", 2}}, .authorize = false});
    ASSERT_EQ(time.status, 200);
    EXPECT_EQ((*time.json)["code"], 200);
    EXPECT_EQ((*time.json)["data"]["packetId"], 2);
    // `time` is in milliseconds and `nowS` in seconds, hence the division; the 5 seconds leave
    // room for a slow run.
    EXPECT_NEAR((*time.json)["data"]["time"].get<double>() / 1000, nowS(), 5);
}

TEST_F(GatewayTest, WhatFailsTheChecksIsForbidden) {
    std::string token = login("player");
    // A default `Sent` is a signed game command, so a case names what it changes. "no token" is
    // properly signed over an empty token, which is enough for a login but not for a game command.
    // Sending ENTER_GAME as type 3 does not excuse it from signing.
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
    // 250 seconds behind passes and 301 either way fails, so the tests hold the allowed drift
    // between those two.
    EXPECT_EQ(send({.command = "WORLD_INFO", .token = token, .clockSkewS = -250}).status, 200)
        << "a clock a little off is let through";
}

TEST_F(GatewayTest, AMalformedRequestGetsTheClientErrorOfItsFault) {
    std::string token = login("player");
    // Any text, packed and signed as the client does it.
    auto command = [&](const std::string& text, const std::string& secret = SECRET) {
        // The signature is taken over the text before packing, as in `send`, while the length
        // counts the packed bytes. A faulty text is therefore correctly signed, and its 400 comes
        // from the fault and not from the check of the signer.
        std::string body = packing::compress(text);
        Sent signer{.token = token, .secret = secret};
        return wire("POST", "/gateway", "Authorization: " + authorization(signer, text) + "\r\n" + lengthOf(body),
                    body);
    };
    // No Authorization header goes along. The practice paths need none; at `/gateway`, a 400 or
    // 405 got this way means that the fault is found before the missing header would give 403.
    auto hook = [](const std::string& method, const std::string& path, const std::string& body = "") {
        return wire(method, path, lengthOf(body), body);
    };
    const std::string poll = R"({"eventType":2,"command":"WORLD_INFO","data":{"packetId":1}})";
    const std::string tooLong =
        nlohmann::json{{"account", std::string(300, 'a')}, {"state", nlohmann::json::object()}}.dump();
    // 4294967298 is 2^32 + 2, so cutting it to 32 bits would turn it into 2, a game command; it
    // has to be refused as a number out of range. Type 4 in the test above fits the range but is
    // unknown, and gets 403. The 2 MB case is 2 << 20 spaces, which pack into a small body, so the
    // length on the wire does not show its size.
    struct Case {
        const char* name;
        std::string request;
        int status;
        // Counts pieces of 1 << 20 bytes sent after the request: 200 of them make the 209715200
        // bytes that the largest case announces. The server may answer before it has them all;
        // `exchange` stops at the first failed send and still reads the answer.
        int megabytes = 0;
    } cases[] = {
        {"a body that is not zlib", hook("POST", "/gateway", poll), 400},
        {"zlib of no JSON", command(R"({"eventType":)"), 400},
        {"zlib that unpacks to 2 MB", hook("POST", "/gateway", packing::compress(std::string(2 << 20, ' '))), 400},
        {"JSON that is no envelope", command(R"([2, "WORLD_INFO"])"), 400},
        {"no event type", command(R"({"command":"WORLD_INFO","data":{}})"), 400},
        {"an event type out of range", command(R"({"eventType":4294967298,"command":"WORLD_INFO","data":{}})"), 400},
        {"a command that is no text", command(R"({"eventType":2,"command":7,"data":{}})"), 400},
        {"data that is no object", command(R"({"eventType":2,"command":"WORLD_INFO","data":[1]})"), 400},
        {"a table without its name", command(R"({"eventType":3,"command":"CFG_FILE","data":{}})"), 400},
        {"a table named by a number", command(R"({"eventType":3,"command":"CFG_FILE","data":{"cfgFileName":7}})"), 400},
        {"signed with another secret", command(poll, "guess"), 403},
        {"the gateway asked by GET", hook("GET", "/gateway"), 405},
        {"the gateway asked by PUT", hook("PUT", "/gateway", poll), 405},
        {"a path it does not serve", hook("POST", "/elsewhere", "{}"), 404},
        {"a body of no length", wire("POST", "/gateway", "", poll), 411},
        {"a body in chunks", wire("POST", "/gateway", "Transfer-Encoding: chunked\r\n", "2\r\n{}\r\n0\r\n\r\n"), 411},
        {"a body in an HTTP coding", wire("POST", "/gateway", "Content-Encoding: gzip\r\n" + lengthOf(poll), poll),
         415},
        {"a body of 200 MB", wire("POST", "/gateway", "Content-Length: 209715200\r\n"), 413, 200},
        {"a script of no action", hook("POST", "/practice/next", R"({"command":"WORLD_INFO","action":5})"), 400},
        {"a refusal of no code",
         hook("POST", "/practice/next", R"({"command":"WORLD_INFO","action":"refuse","code":"many"})"), 400},
        {"a delay of no length", hook("POST", "/practice/next", R"({"command":"WORLD_INFO","action":"delay","ms":[]})"),
         400},
        {"a state that is not JSON", hook("POST", "/practice/state", R"({"account":)"), 400},
        {"a state for a name too long to keep", hook("POST", "/practice/state", tooLong), 400},
        {"the last request of no command", hook("GET", "/practice/last"), 400},
        {"a hook asked by GET", hook("GET", "/practice/next"), 405},
        {"a hook asked by DELETE", hook("DELETE", "/practice/state"), 405},
    };
    // Each request has a connection of its own, and `exchange` gives 0 when no status comes back,
    // so a server that merely hangs up fails the case.
    for (const auto& c : cases) EXPECT_EQ(exchange(c.request, c.megabytes), c.status) << c.name;
    // Shows that the token and the request builder are good, so the refusals of `command` texts
    // above are not owed to them.
    EXPECT_EQ(exchange(command(poll)), 200) << "the same command well made";
    auto wrongMethod = client().Get("/gateway");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(wrongMethod->get_header_value("Allow"), "POST") << "a wrong method is told the right one";
}

TEST_F(GatewayTest, ALoginKeepsOneTokenPerAccount) {
    std::string first = login("player");
    // `login` returns an empty string when it gets no token, and two empty strings would pass the
    // comparison that follows.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(login("player"), first);
    EXPECT_NE(login("another"), first);
    for (const auto& account : {nlohmann::json(), nlohmann::json(std::string(300, 'a'))}) {
        auto refused = send({.eventType = 1, .command = "", .data = {{"account", account}, {"packetId", 3}}});
        EXPECT_EQ((*refused.json)["code"], Commands::BAD_ARGUMENTS) << "a login without a name, or one too long";
    }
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
    // A new number is needed: a repeated 4 would count as a resend and bring back the earlier
    // answer, the one without a role.
    enter.data["packetId"] = 5;
    auto back = send(enter);
    EXPECT_EQ((*back.json)["data"]["roleData"], ROLE["roleData"]);
    EXPECT_EQ((*back.json)["data"]["packetId"], 5);

    // A client started again logs in and counts its packet ids from the start: the first entry's id is a new one.
    practice("state", {{"account", "player"}, {"state", nlohmann::json::object()}});
    // The login is what makes old packet numbers usable again. Its token is not kept because the
    // account gets the same one. Number 5 was answered with the role above and the state is empty
    // now, so a role in the next reply could only be the remembered answer.
    login("player");
    enter.data["packetId"] = 5;
    EXPECT_FALSE((*send(enter).json)["data"].contains("roleData")) << "not the answer of the session before";
}

TEST_F(GatewayTest, AnUnknownCommandIsRefusedWithAnErrorOfTheTable) {
    auto reply = send({.command = "NO_SUCH_THING", .data = {{"packetId", 9}}, .token = login("player")});
    int code = (*reply.json)["code"];
    EXPECT_NE(code, 200);
    // The exact code is left open; what counts is that some row of cfg_error has it as its
    // `recordId`.
    bool worded = false;
    for (const auto& row : readTable("cfg_error")) worded = worded || row["recordId"] == code;
    EXPECT_TRUE(worded) << code;
}

TEST_F(GatewayTest, TheVersionListNamesEveryTableByTheDigestOfWhatIsServed) {
    auto reply = send({.eventType = 3, .command = "DATA_VERSION", .data = {{"packetId", 1}}, .authorize = false});
    auto list = (*reply.json)["data"]["fileMd5List"];
    std::set<std::string> names;
    for (const auto& [name, md5] : list.items()) names.insert(name);
    // The sets must be equal, so a table missing from the list and one too many both fail. A new
    // table has to be entered in `TABLES` as well.
    EXPECT_EQ(names, TABLES);

    for (const std::string name : {"cfg_item", "cfg_error", "cfg_star"}) {
        auto file = send({.eventType = 3, .command = "CFG_FILE", .data = {{"cfgFileName", name}}, .authorize = false});
        ASSERT_EQ(file.status, 200) << name;
        auto text = packing::decompress(file.body);
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(nlohmann::json::parse(*text), readTable(name)) << name;
        // The digest covers the text as unpacked, not the packed bytes. The content is compared
        // after parsing, so its spacing may differ from the file on disk, but the digest has to
        // fit the served text byte for byte.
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
    // Collects one column as a set to look ids up in. Every row must have `key` as a number:
    // reading a missing member of a constant row is undefined, and `get<int>` throws on text.
    auto ids = [](const std::string& table, const std::string& key) {
        std::set<int> found;
        for (const auto& row : readTable(table)) found.insert(row[key].get<int>());
        return found;
    };
    auto items = ids("cfg_item", "cfgItemId"), equipment = ids("cfg_equipment", "cfgEquipmentId");
    for (const auto& row : readTable("cfg_shop")) {
        // `value` is looked up among the equipment for type 2 and among the items for the rest,
        // except type 3, which is left unchecked.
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
    // Scripts one answer to WORLD_INFO. Its `messages` make the first reply unlike an ordinary
    // one, so a remembered answer can be told from a newly made one.
    practice("next", {{"command", "WORLD_INFO"}, {"action", "reply"}, {"data", {{"messages", {"一"}}}}});
    Sent poll{.command = "WORLD_INFO", .data = {{"mesId", -1}, {"packetId", 7}}, .token = token};
    auto first = send(poll);
    EXPECT_EQ((*first.json)["data"]["messages"], nlohmann::json({"一"}));
    EXPECT_EQ(*send(poll).json, *first.json) << "the resend gets the first answer, not a new one";
    // Token, command and `mesId` stay the same, so the packet number alone decides. 7 got the
    // scripted reply twice, while 8 gets an ordinary one because the script was used up by the
    // first poll.
    poll.data["packetId"] = 8;
    EXPECT_FALSE((*send(poll).json)["data"].contains("messages")) << "a new packet is a new command";
}

TEST_F(GatewayTest, AccountsOutliveARestart) {
    std::string token = login("player");
    practice("state", {{"account", "player"}, {"state", ROLE}});
    // The new server has the same state folder but nothing in memory, so the token and the role
    // must both come from disk. The token is tried before any new login, which could otherwise
    // have made it known again.
    restart();
    auto back = send({.command = "ENTER_GAME", .data = {{"packetId", 4}}, .token = token});
    ASSERT_EQ(back.status, 200) << "the token is still known";
    EXPECT_EQ((*back.json)["data"]["roleData"], ROLE["roleData"]);
    EXPECT_EQ(login("player"), token);
    for (const auto& entry : std::filesystem::directory_iterator(state_))
        EXPECT_NE(entry.path().extension(), ".tmp") << "no half-written file is left";
}
