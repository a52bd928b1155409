/*
 * Buys rows of the mall and checks the charge, the goods granted and the balances left, then the
 * purchases that must be refused. give() writes a whole player state, so a test calls it to start
 * again from known balances and a known bag. call() carries the purchases that should succeed,
 * refused() those that should not, and state() shows what the gateway kept.
 */
#include "GatewayFixture.h"

// The mall's purchases against a real gateway, on a level-20 swordsman with 2000 of each balance.
class ShopCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give();
    }

    // One figure fills all three balances, so a charge to the wrong one shows up.
    void give(nlohmann::json items = nlohmann::json::array(), long long balance = 2000) {
        setState({{"roleData",
                   {{"roleId", 7}, {"name", "青衣"}, {"gold", balance}, {"bindGold", balance}, {"silver", balance}}},
                  {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 20}}},
                  {"itemData", {{"items", items}}}});
    }
    // The number of lots travels under the key "account"; it is not the player's account.
    static nlohmann::json buying(long long recordId, long long lots) {
        return {{"recordId", recordId}, {"account", lots}};
    }
};

// Each row charges its tab's currency for every lot and grants every lot's pieces; the first tab pays in yuanbao.
TEST_F(ShopCommandsTest, ALotCountChargesAndGrantsThatManyOfTheRow) {
    // The total covers all lots together. A pieces value of 0 skips the amount check, as in the
    // equipment and card rows, where the number of entries is what counts.
    struct Case {
        long long recordId, lots;
        int sellType;
        const char* balance;
        long long total;
        const char* gained;
        std::size_t entries;
        long long pieces;
    };
    // In the first row 3 lots cost 30 and give 3 × 5 = 15 pieces in a single entry. In the third,
    // 2 lots cost 1040 and give two separate entries.
    const Case cases[] = {
        {1, 3, 4, "gold", 30, "itemRewardList", 1, 15},      // 回春丹 × 5 a lot
        {2, 1, 1, "gold", 20, "itemRewardList", 1, 1},       // 幸运符
        {10, 2, 1, "gold", 1040, "equipRewardList", 2, 0},   // 凤鸣玉坠
        {12, 2, 1, "gold", 776, "cardRewardList", 2, 0},     // 凤凰卡
        {15, 4, 2, "bindGold", 60, "itemRewardList", 1, 8},  // 经验丹 × 2 for vouchers
        {17, 2, 3, "silver", 1600, "itemRewardList", 1, 4},  // 玄铁 × 2 for silver
    };
    for (const auto& c : cases) {
        // Refills the balances, so each row is reckoned from 2000 and not from what the row before
        // left.
        give();
        auto bought = call("SHOP_BUY", buying(c.recordId, c.lots));
        ASSERT_EQ(bought.code, 200) << c.recordId;
        EXPECT_EQ(bought.data["sellType"], c.sellType) << c.recordId;
        EXPECT_EQ(bought.data["value"], 2000 - c.total) << c.recordId;
        const auto& gained = bought.data["reward"][c.gained];
        ASSERT_EQ(gained.size(), c.entries) << c.recordId;
        if (c.pieces) {
            EXPECT_EQ(gained[0]["amount"], c.pieces) << c.recordId;
        }
        auto game = state();
        for (const char* balance : {"gold", "bindGold", "silver"})
            EXPECT_EQ(game["roleData"][balance], balance == std::string(c.balance) ? 2000 - c.total : 2000)
                << c.recordId << " " << balance;
    }
}

TEST_F(ShopCommandsTest, WhatCannotBePaidOrHeldIsRefusedAndChangesNothing) {
    // 19 is one short of the 20 that one lot of row 2, or two lots of row 1, costs.
    give(nlohmann::json::array(), 19);
    auto before = state();
    refused("yuanbao short", "SHOP_BUY", buying(2, 1), 1001);
    refused("the first tab is paid in yuanbao", "SHOP_BUY", buying(1, 2), 1001);
    refused("vouchers short", "SHOP_BUY", buying(3, 1), 1010);
    refused("silver short", "SHOP_BUY", buying(16, 1), 1002);
    refused("no such row", "SHOP_BUY", buying(999, 1), 1850);
    for (long long lots : {0LL, -1LL, 100LL}) refused("a count outside 1 to 99", "SHOP_BUY", buying(1, lots), 1851);
    refused("the older form names no row", "SHOP_BUY", {{"shopId", 1}, {"amount", 1}}, 1003);
    EXPECT_EQ(state(), before) << "a refusal changed the state";

    nlohmann::json items = nlohmann::json::array();
    // Fills 64 cells with separate entries. Just the first is of kind 10001, the one row 1 sells,
    // so that purchase can join it while row 2 finds no room.
    for (int k = 0; k < 64; ++k)
        items.push_back({{"itemId", 100 + k}, {"cfgItemId", k == 0 ? 10001 : 10002}, {"amount", 1}, {"isBand", false}});
    give(items);
    refused("a new kind in a full bag", "SHOP_BUY", buying(2, 1), refusal::BAG_FULL);
    auto stacked = call("SHOP_BUY", buying(1, 1));
    ASSERT_EQ(stacked.code, 200) << "a kind the bag holds stacks";
    // The one piece already held and the five of the lot make 6.
    EXPECT_EQ(stacked.data["reward"]["itemRewardList"][0]["amount"], 6);
    EXPECT_EQ(call("SHOP_BUY", buying(12, 1)).code, 200) << "cards take no cell";
}
