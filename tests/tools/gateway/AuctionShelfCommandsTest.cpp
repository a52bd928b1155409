/*
 * Follows goods through the seller's commands: from the bag to a listing, and from a listing or a
 * finished purchase back to the bag. SetUp writes one fixed state through give, in which ids
 * repeat across kinds and some goods are worn or bound, so a sale that looked in the wrong place
 * would show. The tests list goods with sell, read them back with AUCTION_SELL_LIST, and use
 * AUCTION_FETCH with type 1 to take a listing off or type 2 to collect a purchase. Silver is
 * checked along the way because listing costs a fee and fetching does not.
 */
#include <set>

#include "GatewayFixture.h"

// The seller's side of the market against a real gateway: a level-30 swordsman with 10000 silver, a stack of five
// skill books and a worn sword sharing the id 5, a loose necklace of level 3, a bound stack, a bound piece and a
// card.
class AuctionShelfCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give();
    }

    // Replaces the whole state, so listings made earlier are gone after a second call. The silver
    // is a parameter so that a test can go just below the fee.
    void give(long long silver = 10000) {
        nlohmann::json game = {
            {"roleData", {{"roleId", 7}, {"name", "青衣"}, {"gold", 100}, {"silver", silver}}},
            {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 30}, {"equipment1", 5}}},
            {"itemData",
             {{"items",
               {{{"itemId", 5}, {"cfgItemId", 10005}, {"amount", 5}, {"isBand", false}},
                {{"itemId", 7}, {"cfgItemId", 10014}, {"amount", 2}, {"isBand", true}}}}}},
            {"equipmentData",
             {{"equipments",
               {{{"equipmentId", 5}, {"cfgEquipmentId", 3101}, {"level", 0}, {"isBand", false}, {"isEquip", true}},
                {{"equipmentId", 6},
                 {"cfgEquipmentId", 3201},
                 {"level", 3},
                 {"isBand", false},
                 {"isEquip", false},
                 {"effectType1", 2},
                 {"effectValue1", 17}},
                {{"equipmentId", 9}, {"cfgEquipmentId", 3301}, {"level", 0}, {"isBand", true}}}}}},
            {"cardData", {{"cards", {{{"cardId", 8}, {"cfgCardId", 4001}, {"isBand", false}, {"isEquip", false}}}}}}};
        setState(game);
    }
    nlohmann::json sell(long long type, long long id, long long price = 300, long long dayType = 0) {
        auto sold = call("AUCTION_SELL", {{"type", type}, {"dayType", dayType}, {"id", id}, {"price", price}});
        EXPECT_EQ(sold.code, 200) << type << "/" << id;
        return sold.data;
    }
    // An entry without the key reads as id 0, so ask for ids other than 0.
    static bool holds(const nlohmann::json& list, const char* key, long long id) {
        for (const auto& entry : list)
            if (entry.value(key, 0LL) == id) return true;
        return false;
    }
};

TEST_F(AuctionShelfCommandsTest, SellingTakesTheGoodsOfItsKindAndTheFeeAndListsThemForTheirDays) {
    // Taken before the first sale and rounded down to a whole second, so no listing time may lie
    // below it.
    auto before = nowS() * 1000;
    EXPECT_EQ(sell(1, 5, 300, 1)["id"], 5);
    auto game = state();
    // The fee is 2000 silver: 10000 - 2000 = 8000.
    EXPECT_EQ(game["roleData"]["silver"], 8000);
    EXPECT_FALSE(holds(game["itemData"]["items"], "itemId", 5)) << "the whole stack is sold";
    EXPECT_TRUE(holds(game["equipmentData"]["equipments"], "equipmentId", 5)) << "the worn piece of the same id";

    sell(2, 6, 80);
    // 2147483647 is the largest signed 32-bit number and still a valid price.
    sell(3, 8, 2147483647);
    auto listed = call("AUCTION_SELL_LIST");
    ASSERT_EQ(listed.code, 200);
    const auto& auctions = listed.data["auctions"];
    ASSERT_EQ(auctions.size(), 3u);
    // kind, goods row, amount, price, level, days on sale
    struct Case {
        long long type, id, amount, price, level, days;
    };
    // The rows stand in the order of the sales. A piece of equipment is listed with amount 0 and
    // keeps its own level 3, while the stack and the card are listed with level 1. The days are
    // dayType + 1, so dayType 1 gives two days.
    const Case cases[] = {{1, 10005, 5, 300, 1, 2}, {2, 3201, 0, 80, 3, 1}, {3, 4001, 1, 2147483647, 1, 1}};
    std::set<long long> records;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& entry = auctions[k];
        const auto& c = cases[k];
        EXPECT_EQ(entry["type"], c.type) << k;
        EXPECT_EQ(entry["id"], c.id) << k;
        EXPECT_EQ(entry["amount"], c.amount) << k;
        EXPECT_EQ(entry["price"], c.price) << k;
        EXPECT_EQ(entry["level"], c.level) << k;
        // lastTime is the moment the listing ends, not a duration. For the two-day stack the
        // difference is 2 × 86,400,000 = 172,800,000 milliseconds.
        long long left = entry["lastTime"].get<long long>() - entry["auctionTime"].get<long long>();
        EXPECT_EQ(left, c.days * 86'400'000) << k;
        EXPECT_GE(entry["auctionTime"].get<long long>(), before) << k;
        EXPECT_FALSE(entry.contains("goods") || entry.contains("seller")) << k;
        records.insert(entry["recordId"].get<long long>());
    }
    EXPECT_EQ(records.size(), 3u);
    // The set is sorted, so checking its smallest id covers the other two.
    EXPECT_GE(*records.begin(), 100001);
    EXPECT_EQ(call("AUCTION_LIST").data["auctions"], nlohmann::json::array());
}

TEST_F(AuctionShelfCommandsTest, SellingRefusesWhatIsNotTheHerosToSellAndChangesNothing) {
    auto before = state();
    refused("a worn piece", "AUCTION_SELL", {{"type", 2}, {"dayType", 0}, {"id", 5}, {"price", 10}}, 1801);
    refused("a bound stack", "AUCTION_SELL", {{"type", 1}, {"dayType", 0}, {"id", 7}, {"price", 10}}, 1801);
    refused("a bound piece", "AUCTION_SELL", {{"type", 2}, {"dayType", 0}, {"id", 9}, {"price", 10}}, 1801);
    // Id 5 belongs to a stack and to a sword but to no card, so the lookup has to stay within the
    // kind asked for. Goods not found give 1800, goods found but not for sale 1801.
    refused("a stack id as a card", "AUCTION_SELL", {{"type", 3}, {"dayType", 0}, {"id", 5}, {"price", 10}}, 1800);
    refused("no such kind", "AUCTION_SELL", {{"type", 4}, {"dayType", 0}, {"id", 5}, {"price", 10}}, 1800);
    refused("price 0", "AUCTION_SELL", {{"type", 1}, {"dayType", 0}, {"id", 5}, {"price", 0}}, 1802);
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, a valid price, so the check must
    // see the full number.
    refused("price past 32 bits", "AUCTION_SELL", {{"type", 1}, {"dayType", 0}, {"id", 5}, {"price", 4294967297}},
            1802);
    refused("three days", "AUCTION_SELL", {{"type", 1}, {"dayType", 2}, {"id", 5}, {"price", 10}}, 1803);
    refused("no price", "AUCTION_SELL", {{"type", 1}, {"dayType", 0}, {"id", 5}}, 1003);
    // One silver below the fee of 2000. The state is read again afterwards, because give has just
    // replaced it.
    give(1999);
    before = state();
    refused("silver short", "AUCTION_SELL", {{"type", 1}, {"dayType", 0}, {"id", 5}, {"price", 10}}, 1002);
    EXPECT_EQ(state(), before);
}

TEST_F(AuctionShelfCommandsTest, TakingOffAndCollectingPutTheGoodsBackIntoTheBagOnce) {
    sell(1, 5);
    sell(2, 6);
    auto listed = call("AUCTION_SELL_LIST").data["auctions"];
    // Listings come back in the order they were sold, so the stack is first and the necklace
    // second.
    long long stack = listed[0]["recordId"], piece = listed[1]["recordId"];

    auto off = call("AUCTION_FETCH", {{"recordId", piece}, {"type", 1}});
    ASSERT_EQ(off.code, 200);
    const auto& back = off.data["reward"]["equipRewardList"];
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]["cfgId"], 3201);
    EXPECT_EQ(back[0]["effectValue1"], 17) << "the piece comes back as it was sold";
    // The -1 stays if the returned id is not in the bag, and the check for level 3 then fails.
    // Inside the loop, piece is a bag entry and hides the record id of the same name.
    long long level = -1;
    auto kept = state();
    for (const auto& piece : kept["equipmentData"]["equipments"])
        if (piece["equipmentId"] == back[0]["id"]) level = piece["level"];
    EXPECT_EQ(level, 3);
    EXPECT_EQ(call("AUCTION_SELL_LIST").data["auctions"].size(), 1u);
    refused("taken off twice", "AUCTION_FETCH", {{"recordId", piece}, {"type", 1}}, refusal::LISTING_GONE);
    // The stack is still on sale, but type 2 looks among the goods waiting, where it is not found.
    refused("one's own listing collected", "AUCTION_FETCH", {{"recordId", stack}, {"type", 2}}, refusal::LISTING_GONE);
    refused("no such fetch", "AUCTION_FETCH", {{"recordId", stack}, {"type", 3}}, 1003);

    // Goods bought wait under `waiting` until collected.
    auto game = state();
    // One purchase of each kind is written by hand. The equipment has amount 0, as in a listing,
    // and still yields one piece.
    game["auction"]["waiting"] = {{{"recordId", 12}, {"type", 1}, {"id", 10005}, {"amount", 3}, {"price", 40}},
                                  {{"recordId", 33}, {"type", 3}, {"id", 4003}, {"amount", 1}, {"price", 240}},
                                  {{"recordId", 21}, {"type", 2}, {"id", 3002}, {"amount", 0}, {"price", 150}}};
    setState(game);
    ASSERT_EQ(call("AUCTION_LIST").data["auctions"].size(), 3u);
    auto books = call("AUCTION_FETCH", {{"recordId", 12}, {"type", 2}});
    ASSERT_EQ(books.code, 200);
    // The bag's own stack of 10005 is on sale at this point, so the three collected books form a
    // new stack of 3.
    EXPECT_EQ(books.data["reward"]["itemRewardList"][0]["amount"], 3);
    EXPECT_EQ(call("AUCTION_FETCH", {{"recordId", 33}, {"type", 2}}).data["reward"]["cardRewardList"].size(), 1u);
    EXPECT_EQ(call("AUCTION_FETCH", {{"recordId", 21}, {"type", 2}}).data["reward"]["equipRewardList"].size(), 1u);
    EXPECT_EQ(call("AUCTION_LIST").data["auctions"], nlohmann::json::array());
    refused("collected twice", "AUCTION_FETCH", {{"recordId", 12}, {"type", 2}}, refusal::LISTING_GONE);
    // Two sales at 2000 each leave 10000 - 4000 = 6000, and the four successful fetches change
    // nothing.
    EXPECT_EQ(state()["roleData"]["silver"], 6000) << "fetching costs nothing";
}
