/*
 * Tests showing the guild, writing its notice, donating and listing donations, by storing a
 * prepared game, sending a command and comparing the reply or the stored game with known numbers.
 * join() does the preparing: it puts the hero into a copy of a made-up guild and stores the
 * result, so the guild records held by the fixture stay unchanged and serve as the expected
 * values. A command sent before join() meets the refusal for a hero without a guild.
 */
#include <functional>
#include <string>

#include "GatewayFixture.h"
#include "Guilds.h"
#include "LegionInfoCommands.h"
#include "OtherPlayers.h"
#include "Tables.h"

// The guild window's commands against a real gateway, on a new swordsman put into one of the made-up guilds.
class LegionInfoCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        newHero();
    }

    /// Makes the hero a member of the made-up guild `legionId` in `position`, holding `gold` yuanbao and `silver`;
    /// `change` may then alter the guild's copy and the hero's entry in it (the last member).
    void join(long long legionId, int position, long long gold = 100, long long silver = 50000,
              const std::function<void(nlohmann::json& guild, nlohmann::json& hero)>& change = {}) {
        // Nothing reaches the gateway before setState(), so `change` works on the entry that
        // enter() has just appended, and the two balances replace whatever the new hero had.
        auto game = state();
        Guilds::enter(game, *guilds.guild(legionId), position);
        game["roleData"]["gold"] = gold;
        game["roleData"]["silver"] = silver;
        if (change) change(game["legion"], game["legion"]["members"].back());
        setState(game);
    }
    // Reads the stored game anew on each call; changing the returned JSON leaves the gateway as it
    // was unless it goes back through setState().
    nlohmann::json guild() { return state()["legion"]; }
    // Both flags are sent because a donation must name exactly one currency; the tests below
    // expect 1552 when both are true or both false.
    static nlohmann::json gold() { return {{"contributeGold", true}, {"contributeSilver", false}}; }
    static nlohmann::json silver() { return {{"contributeGold", false}, {"contributeSilver", true}}; }

    // Keep these three in this order: members are initialised as declared, and `others` is built
    // from `tables`, `guilds` from both.
    const Tables tables{TAVRIN_GATEWAY_TABLES};
    const OtherPlayers others{tables};
    const Guilds guilds{tables, others};
};

TEST_F(LegionInfoCommandsTest, TheGuildShowsItsCopyWithTheLevelsLimitsAndTheHerosOwnDonations) {
    // The new hero is in no guild yet. The arguments would suit either command that takes some, so
    // 1500 speaks of the missing guild and not of a bad argument.
    for (const char* command : {"LEGION", "LEGION_NOTICE", "LEGION_CONTRIBUTE", "LEGION_CONTRIBUTE_LIST"})
        refused(command, command, {{"notice", "x"}, {"contributeGold", true}, {"contributeSilver", false}}, 1500);

    // join() stores a copy, so `made` never contains the hero; that is why the member counts below
    // add one.
    const auto& made = *guilds.guild(7);
    join(7, Guilds::VICE_LEADER, 100, 50000, [](nlohmann::json&, nlohmann::json& hero) {
        hero["goldCount"] = 3;
        hero["goldContribute"] = 70;
        hero["silverCount"] = 1;
        hero["silverContribute"] = 10000;
    });
    auto info = call("LEGION");
    ASSERT_EQ(info.code, 200);
    EXPECT_EQ(info.data["legionId"], 7);
    EXPECT_EQ(info.data["name"], made["name"]);
    EXPECT_EQ(info.data["level"], 6);
    EXPECT_EQ(info.data["experience"], made["experience"]);
    EXPECT_EQ(info.data["number"], made["members"].size() + 1) << "the hero counts";
    EXPECT_EQ(info.data["numberLimit"], 45);
    EXPECT_EQ(info.data["material"], made["material"]);
    EXPECT_EQ(info.data["materialLimit"], 600);
    EXPECT_EQ(info.data["notice"], made["notice"]);
    EXPECT_EQ(info.data["leaderName"], made["leaderName"]);
    EXPECT_EQ(info.data["position"], Guilds::VICE_LEADER);
    EXPECT_EQ(info.data["goldCount"], 3);
    EXPECT_EQ(info.data["goldContribute"], 70);
    EXPECT_EQ(info.data["silverCount"], 1);
    EXPECT_EQ(info.data["silverContribute"], 10000);

    // The list holds every member, the hero last, in the donation record's own keys.
    auto list = call("LEGION_CONTRIBUTE_LIST");
    ASSERT_EQ(list.code, 200);
    const auto& entries = list.data["contributeList"];
    ASSERT_EQ(entries.size(), made["members"].size() + 1);
    EXPECT_EQ(entries[0]["name"], made["leaderName"]);
    // The reply spells this key `postion`, so the lookup has to spell it the same way.
    EXPECT_EQ(entries[0]["postion"], Guilds::LEADER);
    EXPECT_EQ(entries[0]["goldContribute"], made["members"][0]["goldContribute"]);
    const auto& hero = entries.back();
    EXPECT_EQ(hero["name"], "云中鹤");
    EXPECT_EQ(hero["job"], 1001);
    EXPECT_EQ(hero["legionId"], 7);
    EXPECT_EQ(hero["goldCount"], 3);
    EXPECT_EQ(hero["silverContribute"], 10000);
    EXPECT_NE(hero["recordId"], entries[0]["recordId"]);
}

TEST_F(LegionInfoCommandsTest, OnlyTheLeaderWritesANoticeOfFiftyCharactersAtMostAndItIsKeptAsTyped) {
    join(15, Guilds::VICE_LEADER);
    refused("a vice leader", "LEGION_NOTICE", {{"notice", "今晚集合"}}, 1550);
    EXPECT_EQ(guild()["notice"], guilds.guild(15)->at("notice"));

    // Joining again stores a fresh copy of guild 15, this time with the hero as its leader.
    join(15, Guilds::LEADER);
    std::string fifty;
    // Each of these characters takes three bytes in UTF-8, so the longest accepted notice is 150
    // bytes. A limit counted in bytes would refuse it.
    for (int i = 0; i < 50; ++i) fifty += "帮";
    refused("51 characters", "LEGION_NOTICE", {{"notice", fifty + "会"}}, 1551);
    refused("no text", "LEGION_NOTICE", {{"notice", 12}}, 1003);
    ASSERT_EQ(call("LEGION_NOTICE", {{"notice", fifty}}).code, 200) << "fifty Chinese characters are fifty";
    EXPECT_EQ(call("LEGION").data["notice"], fifty);
    ASSERT_EQ(call("LEGION_NOTICE", {{"notice", "<b>&"}}).code, 200);
    EXPECT_EQ(call("LEGION").data["notice"], "<b>&");
    ASSERT_EQ(call("LEGION_NOTICE", {{"notice", ""}}).code, 200);
    EXPECT_EQ(call("LEGION").data["notice"], "");
}

// Each donation doubles the next one's price; the hero pays it and the guild gains a point of experience.
TEST_F(LegionInfoCommandsTest, ADonationPaysTheDoubledPriceOnceAndRaisesTheGuild) {
    join(14, Guilds::MEMBER, 100, 30000, [](nlohmann::json& guild, nlohmann::json& hero) {
        guild["experience"] = 998;
        hero["goldCount"] = 3;
        hero["silverCount"] = 1;
    });
    ASSERT_EQ(call("LEGION_CONTRIBUTE", gold()).code, 200);
    auto game = state();
    // Three gold donations were already made, so the price is 10 doubled three times, 80, and 100
    // − 80 leaves 20.
    EXPECT_EQ(game["roleData"]["gold"], 20) << "the fourth gold donation is 80 yuanbao";
    EXPECT_EQ(game["legion"]["members"].back()["goldCount"], 4);
    EXPECT_EQ(game["legion"]["members"].back()["goldContribute"], 80);
    EXPECT_EQ(game["legion"]["experience"], 999);
    EXPECT_EQ(game["legion"]["level"], 1);

    ASSERT_EQ(call("LEGION_CONTRIBUTE", silver()).code, 200);
    game = state();
    EXPECT_EQ(game["roleData"]["silver"], 10000) << "the second silver donation is 20000 silver";
    EXPECT_EQ(game["legion"]["members"].back()["silverCount"], 2);
    // The two donations bring 998 to 999 and then to 1000. Reaching 1000 raises the level, and the
    // thousand points are used up, so experience starts again from 0.
    EXPECT_EQ(game["legion"]["level"], 2) << "a thousand points leave level 1";
    EXPECT_EQ(game["legion"]["experience"], 0);
    EXPECT_EQ(call("LEGION").data["numberLimit"], 25);

    // Refusals change nothing: too little yuanbao (160) or silver (40000), neither or both flags, no flags.
    refused("short of yuanbao", "LEGION_CONTRIBUTE", gold(), 1001);
    refused("short of silver", "LEGION_CONTRIBUTE", silver(), 1002);
    refused("both", "LEGION_CONTRIBUTE", {{"contributeGold", true}, {"contributeSilver", true}}, 1552);
    refused("neither", "LEGION_CONTRIBUTE", {{"contributeGold", false}, {"contributeSilver", false}}, 1552);
    // The numbers 1 and 0 are not taken for booleans: they are refused as bad arguments, before
    // the question of which currency arises.
    refused("not flags", "LEGION_CONTRIBUTE", {{"contributeGold", 1}, {"contributeSilver", 0}}, 1003);
    // `game` was read before the LEGION call too, so this also shows that looking at the guild
    // stores nothing.
    EXPECT_EQ(state(), game);
}

TEST_F(LegionInfoCommandsTest, TheTopLevelKeepsItsExperienceAndPricesStopAtTheLargestBalance) {
    // At level 10 the point is still added, 99999 to 100000, but nothing is used up for a further
    // level.
    join(1, Guilds::LEADER, 100, 50000, [](nlohmann::json& guild, nlohmann::json&) { guild["experience"] = 99999; });
    ASSERT_EQ(call("LEGION_CONTRIBUTE", silver()).code, 200);
    EXPECT_EQ(guild()["level"], 10);
    EXPECT_EQ(guild()["experience"], 100000);
    EXPECT_EQ(LegionInfoCommands::price(10, 3), 80);
    // 10000 doubled 17 times is 1310720000 and still fits; once more gives 2621440000, above
    // 2147483647, so the price stays at that bound. A count of 1000 must reach the bound as well,
    // although shifting a 64-bit number that far is undefined in C++.
    EXPECT_EQ(LegionInfoCommands::price(10000, 17), 10000LL << 17);
    EXPECT_EQ(LegionInfoCommands::price(10000, 18), 2147483647);
    EXPECT_EQ(LegionInfoCommands::price(10, 1000), 2147483647);
}
