/*
 * Drives the buyer's market commands on a running gateway: paging through a shelf, searching by
 * name and buying. SetUp logs in and writes a small hero state, so a test starts with known gold
 * and no auction section. The tests send commands with that login and check the replies, and after
 * a purchase the saved state as well. Two kinds of listing are bought, a made-up one and one held
 * in another account's save, and they leave different traces in the buyer's state.
 */
#include "GatewayFixture.h"

// The buyer's side of the market against a real gateway, for a hero with 500 yuanbao.
class AuctionCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        setState(hero(7, "青衣", 500));
    }
    // There is no auction section here, so writing this state also wipes earlier purchases. The
    // second test relies on that when it starts again with 10 gold.
    static nlohmann::json hero(long long roleId, const char* name, long long gold) {
        return {{"roleData", {{"roleId", roleId}, {"name", name}, {"gold", gold}}},
                {"hero", {{"heroId", roleId}, {"job", 1001}, {"level", 30}}}};
    }
    Reply books(long long page) {
        return call("AUCTION", {{"type", 1}, {"secondType", 4}, {"page", page}, {"number", 3}});
    }
    static nlohmann::json ids(const nlohmann::json& auctions) {
        nlohmann::json ids = nlohmann::json::array();
        for (const auto& listing : auctions) ids.push_back(listing["recordId"]);
        return ids;
    }
};

TEST_F(AuctionCommandsTest, ShelvesAndSearchesComeAPageAtATime) {
    auto first = books(1);
    ASSERT_EQ(first.code, 200);
    EXPECT_EQ(first.data["sumPage"], 3);
    ASSERT_EQ(first.data["auctions"].size(), 3u);
    for (const char* key : {"recordId", "price", "amount", "type", "secondType", "id", "lastTime", "auctionTime"})
        EXPECT_TRUE(first.data["auctions"][0].contains(key)) << key;
    EXPECT_FALSE(first.data["auctions"][0].contains("seller"));
    // Three pages of three with two entries on the last make eight listings, a count the buying
    // test builds on. A page past the end gives an empty list.
    EXPECT_EQ(books(3).data["auctions"].size(), 2u);
    EXPECT_TRUE(books(4).data["auctions"].empty());

    auto none = call("AUCTION", {{"type", 1}, {"secondType", 5}, {"page", 1}, {"number", 3}});
    EXPECT_EQ(none.data["sumPage"], 0);
    EXPECT_TRUE(none.data["auctions"].empty());

    // Three matches at three a page are exactly one full page, so sumPage must be 1 and not 2.
    auto cards = call("AUCTION_SEARCH", {{"name", "卡"}, {"page", 1}, {"number", 3}});
    EXPECT_EQ(cards.data["sumPage"], 1);
    ASSERT_EQ(cards.data["auctions"].size(), 3u);
    for (const auto& card : cards.data["auctions"]) EXPECT_EQ(card["type"], 3);

    // Sizes 0 and 51 lie on either side of the accepted range, while the size 3 used above passes.
    refused("size 0", "AUCTION", {{"type", 1}, {"secondType", 4}, {"page", 1}, {"number", 0}}, refusal::BAD_PAGE_SIZE);
    refused("size 51", "AUCTION_SEARCH", {{"name", "剑"}, {"page", 1}, {"number", 51}}, refusal::BAD_PAGE_SIZE);
    refused("empty name", "AUCTION_SEARCH", {{"name", ""}, {"page", 1}, {"number", 3}}, refusal::NO_SEARCH_NAME);
    refused("long name", "AUCTION_SEARCH", {{"name", std::string(33, 'a')}, {"page", 1}, {"number", 3}},
            refusal::NO_SEARCH_NAME);
    // The type is sent as the string "1": a wrong JSON type is refused as bad arguments and is not
    // converted to a number.
    EXPECT_EQ(call("AUCTION", {{"type", "1"}, {"secondType", 4}, {"page", 1}, {"number", 3}}).code,
              refusal::BAD_ARGUMENTS);
}

// A made-up listing: charged, waiting to be collected, gone from the buyer's shelf and for the buyer alone.
TEST_F(AuctionCommandsTest, BuyingAMadeUpListingChargesAndLeavesTheGoodsToCollect) {
    auto shown = books(1).data["auctions"][0];
    long long price = shown["price"];
    auto bought = call("AUCTION_BUY", {{"recordId", shown["recordId"]}});
    ASSERT_EQ(bought.code, 200);
    EXPECT_EQ(bought.data["gold"], 500 - price);
    auto game = state();
    EXPECT_EQ(game["roleData"]["gold"], 500 - price);
    ASSERT_EQ(game["auction"]["waiting"].size(), 1u);
    EXPECT_EQ(game["auction"]["waiting"][0]["recordId"], shown["recordId"]);
    EXPECT_EQ(game["auction"]["waiting"][0]["id"], shown["id"]);
    EXPECT_EQ(game["auction"]["bought"], nlohmann::json::array({shown["recordId"]}));
    // Eight listings less the one bought leave 3 + 3 + 1, so the last page drops from two entries
    // to one.
    EXPECT_EQ(books(3).data["auctions"].size(), 1u);
    EXPECT_NE(ids(books(1).data["auctions"])[0], shown["recordId"]);

    refused("bought already", "AUCTION_BUY", {{"recordId", shown["recordId"]}}, refusal::LISTING_GONE);
    refused("no such listing", "AUCTION_BUY", {{"recordId", 99999}}, refusal::LISTING_GONE);

    // Short of the price: refused, and nothing moves.
    setState(hero(7, "青衣", 10));
    // The third listing must cost more than 10, or the refusal below would not be about the price.
    auto dear = books(1).data["auctions"][2];
    ASSERT_GT(dear["price"].get<long long>(), 10);
    refused("short of yuanbao", "AUCTION_BUY", {{"recordId", dear["recordId"]}}, refusal::NO_YUANBAO);
    EXPECT_EQ(state()["roleData"]["gold"], 10);
    EXPECT_FALSE(state().contains("auction"));
    EXPECT_EQ(ids(books(1).data["auctions"])[2], dear["recordId"]);
}

// Another account's listing leaves its shelf and pays the seller; nobody buys their own.
TEST_F(AuctionCommandsTest, BuyingAnotherAccountsListingPaysItsSeller) {
    auto seller = hero(8, "白衣", 20);
    nlohmann::json listing = {{"recordId", 100001}, {"price", 7},      {"amount", 2},           {"type", 1},
                              {"secondType", 4},    {"id", 10005},     {"lastTime", 1LL << 50}, {"auctionTime", 0},
                              {"level", 1},         {"seller", "白衣"}};
    seller["auction"] = {{"selling", {listing}}};
    std::string sellerToken = login("seller");
    practice("state", {{"account", "seller"}, {"state", seller}});

    // The seller's own token makes this the owner's attempt. Its 20 gold would cover the price of
    // 7, so ownership is what refuses it.
    EXPECT_EQ(call("AUCTION_BUY", {{"recordId", 100001}}, sellerToken).code, refusal::OWN_LISTING);
    EXPECT_EQ(ids(books(1).data["auctions"])[0], 100001);
    auto bought = call("AUCTION_BUY", {{"recordId", 100001}});
    ASSERT_EQ(bought.code, 200);
    EXPECT_EQ(bought.data["gold"], 493);
    auto sold = nlohmann::json::parse(client().Get("/practice/state?account=seller")->body);
    EXPECT_TRUE(sold["auction"]["selling"].empty());
    // The seller receives the full price, 20 + 7 = 27, just as the buyer paid 500 - 7 = 493.
    EXPECT_EQ(sold["roleData"]["gold"], 27);
    EXPECT_FALSE(state()["auction"]["waiting"][0].contains("seller"));
    // Unlike a made-up listing, this one is not noted under bought; it has left the seller's
    // selling list instead.
    EXPECT_TRUE(state()["auction"]["bought"].empty());
    EXPECT_NE(ids(books(1).data["auctions"])[0], 100001);
    refused("sold already", "AUCTION_BUY", {{"recordId", 100001}}, refusal::LISTING_GONE);
}
