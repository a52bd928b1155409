/*
 * Tests buying from the guild shop, fighting the guild boss and entering the guild's chapter
 * missions, with fixed numbers so that prices and daily counts can be worked out by hand. give()
 * overwrites the whole stored game, which resets balances, contribution and the day's counts, and
 * tests call it again whenever they need a clean start. Between such resets the effects add up: a
 * fight uses a count, a purchase lowers a balance, and the next step relies on both.
 */
#include "GatewayFixture.h"

// The guild's shop, boss and chapter against a real gateway, on a level-40 warrior of 听雨楼 (a level-2 guild)
// with 100 of each balance and 500 contribution.
class LegionShopCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give();
    }

    // `legion` overrides keys of the guild and `items` fills the bag.
    void give(nlohmann::json legion = nlohmann::json::object(), nlohmann::json items = nlohmann::json::array()) {
        nlohmann::json guild = {{"legionId", 4},
                                {"name", "听雨楼"},
                                {"level", 2},
                                {"contribution", 500},
                                {"members", nlohmann::json::array()},
                                {"boss", {{"healthPointMax", 100000}, {"damageList", damages(20)}}}};
        // update() replaces top-level keys whole and does not merge nested objects, so a caller
        // that passes `boss` must give both its health and its damage list.
        guild.update(legion);
        nlohmann::json game = {{"roleData",
                                {{"roleId", 7},
                                 {"name", "青衣"},
                                 {"gold", 100},
                                 {"bindGold", 100},
                                 {"silver", 100},
                                 {"legionId", 4},
                                 {"position", 0}}},
                               {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 40}}},
                               {"itemData", {{"items", items}}},
                               {"legion", guild}};
        setState(game);
    }
    // Damages of 1000 down to 1000 − 10 (n − 1), one each of n made-up fighters.
    static nlohmann::json damages(int n) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < n; ++i) list.push_back({{"name", "侠客" + std::to_string(i)}, {"damage", 1000 - 10 * i}});
        return list;
    }
    // The offer of the shop reply for this goods record.
    long long offer(long long cfgLegionShopId) {
        auto shop = call("LEGION_SHOP");
        for (const auto& entry : shop.data["legionShops"])
            if (entry["cfgLegionShopId"] == cfgLegionShopId) return entry["recordId"];
        return 0;
    }
    // Type 3 is a fight against the guild boss; the chapter test below uses type 2 for a mission.
    static inline const nlohmann::json BOSS_FIGHT = {{"type", 3}, {"battleType", 1}, {"idx", 0}};
};

TEST_F(LegionShopCommandsTest, TheShopSellsEveryKindForEachCurrencyAndRefusesWhatCannotBePaid) {
    auto shop = call("LEGION_SHOP");
    ASSERT_EQ(shop.code, 200);
    EXPECT_EQ(shop.data["contribution"], 500);
    ASSERT_EQ(shop.data["legionShops"].size(), 12u);
    for (const auto& entry : shop.data["legionShops"]) EXPECT_EQ(entry["legionId"], 4);

    // goods record, its currency, the balance it is charged to, the total, the reward list it lands in
    struct Case {
        // `balance` is null for currency 4, which is paid from the guild contribution and not from
        // a balance in the role data.
        long long goods;
        int currency;
        const char* balance;
        long long total;
        const char* gained;
    };
    const Case cases[] = {{1, 4, nullptr, 100, "itemRewardList"},   {4, 1, "gold", 30, "itemRewardList"},
                          {5, 2, "bindGold", 40, "itemRewardList"}, {12, 2, "bindGold", 40, "itemRewardList"},
                          {2, 4, nullptr, 300, "equipRewardList"},  {11, 1, "gold", 88, "cardRewardList"}};
    for (const auto& c : cases) {
        // Each purchase starts from full balances. Without this, goods 4 would leave 70 gold, too
        // little for goods 11 at 88.
        give();
        auto bought = call("LEGION_SHOP_BUY", {{"recordId", offer(c.goods)}});
        ASSERT_EQ(bought.code, 200) << c.goods;
        EXPECT_EQ(bought.data["equipAndItemMaxData"]["itemMax"], false);
        EXPECT_EQ(bought.data["sellType"], c.currency) << c.goods;
        // `resource` is what remains of the currency paid with: 500 − 100 = 400 contribution for
        // goods 1, 100 − 30 = 70 gold for goods 4.
        EXPECT_EQ(bought.data["resource"], (c.currency == 4 ? 500 : 100) - c.total) << c.goods;
        EXPECT_EQ(bought.data["reward"][c.gained].size(), 1u) << c.goods;
        auto game = state();
        // Checks that the price came off the right balance and that the others stayed at 100. The
        // null test has to come before the std::string is built, and the string makes this a
        // comparison of text instead of pointers.
        for (const char* balance : {"gold", "bindGold", "silver"})
            EXPECT_EQ(game["roleData"][balance], c.balance && balance == std::string(c.balance) ? 100 - c.total : 100)
                << c.goods << " " << balance;
        EXPECT_EQ(game["legion"]["contribution"], c.currency == 4 ? 500 - c.total : 500) << c.goods;
    }

    // Goods 2 cost 300 contribution, so 299 is one short.
    give({{"contribution", 299}});
    auto before = state();
    refused("silver short", "LEGION_SHOP_BUY", {{"recordId", offer(3)}}, 1002);
    refused("equipment past the silver", "LEGION_SHOP_BUY", {{"recordId", offer(8)}}, 1002);
    refused("contribution short", "LEGION_SHOP_BUY", {{"recordId", offer(2)}}, 1651);
    refused("unknown offer", "LEGION_SHOP_BUY", {{"recordId", 999}}, 1650);
    EXPECT_EQ(state(), before) << "a refusal changed the state";
    // The hero's guild is 4; another guild's offer gets the same code as one that does not exist.
    refused("another guild's offer", "LEGION_SHOP_BUY", {{"recordId", 5001}}, 1650);

    auto game = state();
    // Both the id and the guild's copy are removed, the same state that leaving a guild produces.
    game["roleData"]["legionId"] = 0;
    game.erase("legion");
    setState(game);
    refused("no guild", "LEGION_SHOP", {}, 1500);
    refused("no guild buying", "LEGION_SHOP_BUY", {{"recordId", 4001}}, 1500);
}

TEST_F(LegionShopCommandsTest, AFullBagTakesOnlyWhatStacksAndIsChargedNothingElse) {
    nlohmann::json items = nlohmann::json::array();
    // 64 entries fill the bag, so goods find room only by joining a stack already there.
    for (int k = 0; k < 64; ++k)
        items.push_back({{"itemId", 100 + k}, {"cfgItemId", k == 0 ? 10002 : 10001}, {"amount", 1}, {"isBand", false}});
    give(nlohmann::json::object(), items);
    auto full = call("LEGION_SHOP_BUY", {{"recordId", offer(4)}});
    ASSERT_EQ(full.code, 200);
    // A full bag is no refusal: the code is 200, and the caller has to read `itemMax` to learn
    // that nothing was bought or charged.
    EXPECT_EQ(full.data["equipAndItemMaxData"]["itemMax"], true);
    EXPECT_FALSE(full.data.contains("reward"));
    EXPECT_EQ(state()["roleData"]["gold"], 100);

    auto stacked = call("LEGION_SHOP_BUY", {{"recordId", offer(1)}});
    ASSERT_EQ(stacked.code, 200);
    EXPECT_EQ(stacked.data["equipAndItemMaxData"]["itemMax"], false);
    EXPECT_EQ(stacked.data["reward"]["itemRewardList"][0]["amount"], 6);
    // The 88 gold for the card is still there, because the failed purchase took nothing and goods
    // 1 were paid in contribution.
    EXPECT_EQ(call("LEGION_SHOP_BUY", {{"recordId", offer(11)}}).data["equipAndItemMaxData"]["itemMax"], false)
        << "cards take no cell";
}

TEST_F(LegionShopCommandsTest, TheBossShowsFifteenDamagesAndItsHealthLeftAndCountsTheDaysFights) {
    auto boss = call("LEGION_BOSS");
    ASSERT_EQ(boss.code, 200);
    ASSERT_EQ(boss.data["damageList"].size(), 15u);
    EXPECT_EQ(boss.data["damageList"][0]["damage"], 1000);
    // All 20 damages count towards the health lost, although 15 are listed: 20 × 1000 − 10 × 190 =
    // 18100, which leaves 0.819. The 15 shown add up to just 13950.
    EXPECT_DOUBLE_EQ(boss.data["volume"].get<double>(), (100000.0 - 18100) / 100000);
    EXPECT_EQ(boss.data["healthPointMax"], 100000);
    EXPECT_EQ(boss.data["canIn"], true);
    EXPECT_EQ(boss.data["bossCount"], 0);
    // Extra fights cannot be bought while free ones remain.
    refused("free fights left", "BUY_LEGION_BOSS_COUNTS", {}, 1654);

    auto fight = call("BATTLE", BOSS_FIGHT);
    ASSERT_EQ(fight.code, 200);
    ASSERT_TRUE(fight.data["reply"].contains("brl"));
    auto after = call("LEGION_BOSS").data;
    EXPECT_EQ(after["bossCount"], 1);
    EXPECT_LT(after["volume"].get<double>(), boss.data["volume"].get<double>()) << "the fight did no damage";
    bool listed = false;
    auto game = state();
    // The hero's place in the list depends on the damage he did, so he is searched for by name.
    for (const auto& entry : game["legion"]["boss"]["damageList"]) listed = listed || entry["name"] == "青衣";
    EXPECT_TRUE(listed);

    ASSERT_EQ(call("BATTLE", BOSS_FIGHT).code, 200);
    ASSERT_EQ(call("BATTLE", BOSS_FIGHT).code, 200);
    refused("a fourth fight", "BATTLE", BOSS_FIGHT, 1653);
    // Three fights have brought `bossCount` to 3. Each purchase costs 10 gold and lowers it to 2,
    // which allows one more fight, and that fight brings it back to 3 for the next round.
    for (int n = 1; n <= 3; ++n) {
        auto bought = call("BUY_LEGION_BOSS_COUNTS");
        ASSERT_EQ(bought.code, 200) << n;
        EXPECT_EQ(bought.data["bossCount"], 2);
        EXPECT_EQ(bought.data["buyCount"], n);
        EXPECT_EQ(bought.data["gold"], 100 - 10 * n);
        ASSERT_EQ(call("BATTLE", BOSS_FIGHT).code, 200) << "a bought fight";
    }
    refused("a fourth bought fight", "BUY_LEGION_BOSS_COUNTS", {}, 1655);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(call("BUY_LEGION_BUFF_COUNT").data["counts"], n);
    refused("a fourth bonus", "BUY_LEGION_BUFF_COUNT", {}, 1656);
    // Three bought fights and three bonuses at 10 each come to 60 of the 100 gold; the refused
    // fourth ones cost nothing.
    EXPECT_EQ(state()["roleData"]["gold"], 40);

    // A maximum of 0 would make the share of health left a division by zero, (0 − 2970) / 0, so
    // the reply has to give 0 for it.
    give({{"bossClosed", true}, {"boss", {{"healthPointMax", 0}, {"damageList", damages(3)}}}});
    boss = call("LEGION_BOSS");
    EXPECT_EQ(boss.data["canIn"], false);
    EXPECT_EQ(boss.data["volume"], 0);
    refused("a closed boss", "BATTLE", BOSS_FIGHT, 1652);
    // Opens the boss again and clears the bonuses bought, so what stops the next purchase is the 5
    // gold, less than its price of 10.
    give();
    game = state();
    game["roleData"]["gold"] = 5;
    setState(game);
    refused("a bonus without yuanbao", "BUY_LEGION_BUFF_COUNT", {}, 1001);
}

TEST_F(LegionShopCommandsTest, TheGuildsLevelOpensItsChapterAndAnEnteredMissionIsFought) {
    refused("a mission level 2 does not open", "LEGION_RAID_ENTER", {{"cfgRaidMissionId", 400104}}, 1657);
    refused("a dungeon mission", "LEGION_RAID_ENTER", {{"cfgRaidMissionId", 200101}}, 1658);
    // Guild missions and dungeon missions have separate entrances, and each refuses the other's
    // ids, with different codes.
    refused("the guild's mission as a dungeon's", "ENTER_RAID", {{"cfgRaidMissionId", 400101}}, 1003);
    // A mission has to be entered before its battle; the refused attempts above do not count as
    // entering.
    refused("a fight not entered", "BATTLE", {{"type", 2}, {"battleType", 1}, {"idx", 0}}, 1032);

    auto entered = call("LEGION_RAID_ENTER", {{"cfgRaidMissionId", 400103}});
    ASSERT_EQ(entered.code, 200);
    auto fight = call("BATTLE", {{"type", 2}, {"battleType", 1}, {"idx", 0}});
    ASSERT_EQ(fight.code, 200);
    EXPECT_EQ(fight.data["type"], 2);
    ASSERT_FALSE(fight.data["reply"]["bpd"]["bhl"].empty());
    // The stored game may have no `missionId`, so 0 stands for its absence both here and in the
    // comparison below.
    auto missionId = state()["roleData"].value("missionId", 0);

    // A level-2 guild fights three chapter missions a day; a guild without a level row opens none.
    ASSERT_EQ(call("LEGION_RAID_ENTER", {{"cfgRaidMissionId", 400101}}).code, 200);
    // These two missions are entered but not fought, and the next one is still refused, so the
    // daily limit counts entries and not battles.
    ASSERT_EQ(call("LEGION_RAID_ENTER", {{"cfgRaidMissionId", 400102}}).code, 200);
    refused("a fourth fight", "LEGION_RAID_ENTER", {{"cfgRaidMissionId", 400101}}, 1659);
    EXPECT_EQ(state()["roleData"].value("missionId", 0), missionId) << "a guild mission moved the dungeon on";
    // give() also clears the day's entries, so 1657 here comes from the guild's level and not from
    // the limit reached above.
    give({{"level", 0}});
    refused("no level row", "LEGION_RAID_ENTER", {{"cfgRaidMissionId", 400101}}, 1657);
}
