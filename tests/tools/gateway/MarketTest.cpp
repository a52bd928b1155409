#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Accounts.h"
#include "Market.h"
#include "OtherPlayers.h"
#include "Tables.h"

namespace {
constexpr long long NOW = 1'700'000'000'000;

class MarketTest : public ::testing::Test {
protected:
    MarketTest()
        : folder_(std::filesystem::temp_directory_path() / ("market-test-" + std::to_string(::getpid()))),
          tables_(TAVRIN_GATEWAY_TABLES),
          others_(tables_),
          accounts_(folder_.string(), 1),
          market_(tables_, others_) {}
    ~MarketTest() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    const Tables tables_;
    const OtherPlayers others_;
    Accounts accounts_;
    const Market market_;
};
}  // namespace

// Every category of the market's tree holds listings but one, the skill books fill more than two pages, and the
// goods are items, fragments, equipment and cards of several amounts, each a real row of its table.
TEST_F(MarketTest, MadeUpListingsStockEveryCategoryButOne) {
    std::set<long long> ids;
    int empty = 0, amountsZero = 0, amountsOne = 0, amountsMore = 0;
    for (auto [type, secondType] : std::initializer_list<std::pair<long long, long long>>{
             {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}) {
        SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(secondType));
        auto shelf = market_.shelf(accounts_, "buyer", type, secondType, NOW);
        if (shelf.empty()) ++empty;
        for (const auto& listing : shelf) {
            EXPECT_TRUE(ids.insert(listing["recordId"].get<long long>()).second);
            ASSERT_NE(market_.goods(type, listing["id"]), nullptr);
            EXPECT_FALSE(market_.name(listing).empty());
            EXPECT_GT(listing["lastTime"].get<long long>(), NOW);
            long long amount = listing["amount"];
            (amount == 0 ? amountsZero : amount == 1 ? amountsOne : amountsMore)++;
        }
        if (type == 1 && secondType == 4) {
            EXPECT_GT(shelf.size(), 6u);
        }
    }
    EXPECT_EQ(empty, 1);
    EXPECT_GT(amountsZero * amountsOne * amountsMore, 0);
    // Cards have no category: a name finds them.
    EXPECT_TRUE(market_.shelf(accounts_, "buyer", 3, 0, NOW).empty());
    EXPECT_EQ(market_.search(accounts_, "buyer", "卡", NOW).size(), 3u);
}

// A search matches part of a name over every kind; pages count from 1 and a page past the last is empty.
TEST_F(MarketTest, SearchesPartOfANameAndPagesTheListings) {
    auto swords = market_.search(accounts_, "buyer", "剑", NOW);
    std::set<long long> kinds;
    for (const auto& listing : swords) {
        EXPECT_NE(market_.name(listing).find("剑"), std::string::npos);
        kinds.insert(listing["type"].get<long long>());
    }
    EXPECT_EQ(kinds, (std::set<long long>{1, 2}));
    EXPECT_TRUE(market_.search(accounts_, "buyer", "", NOW).empty());

    auto books = market_.shelf(accounts_, "buyer", 1, 4, NOW);
    for (std::size_t i = 1; i < books.size(); ++i) EXPECT_LE(books[i - 1]["price"], books[i]["price"]);
    auto last = Market::page(books, 3, 3);
    EXPECT_EQ(last["sumPage"], 3);
    EXPECT_EQ(last["auctions"].size(), books.size() - 6);
    EXPECT_FALSE(last["auctions"][0].contains("seller"));
    EXPECT_TRUE(Market::page(books, 4, 3)["auctions"].empty());
    EXPECT_TRUE(Market::page(books, 0, 3)["auctions"].empty());
    EXPECT_EQ(Market::page({}, 1, 3)["sumPage"], 0);
}

// An account's listing is on sale to the others until it ends, never to the seller; a bought made-up listing is
// gone for its buyer alone; record ids are never given twice.
TEST_F(MarketTest, AnAccountsListingsSellToTheOthersAlone) {
    nlohmann::json seller = {{"roleData", {{"roleId", 7}, {"name", "卖家"}}}};
    auto listing = market_.listing(accounts_, seller, 1, 10005, 2, 99, 1, NOW, *Market::duration(0));
    EXPECT_EQ(listing["recordId"], Market::FIRST_LISTED);
    EXPECT_EQ(listing["secondType"], 4);
    EXPECT_EQ(listing["lastTime"], NOW + Market::DAY_MS);
    Market::selling(seller).push_back(listing);
    accounts_.setGame("seller", seller);
    EXPECT_EQ(market_.listing(accounts_, {}, 1, 10005, 1, 1, 1, NOW, Market::DAY_MS)["recordId"],
              Market::FIRST_LISTED + 1);

    auto found = market_.find(accounts_, "buyer", Market::FIRST_LISTED, NOW);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->seller, "seller");
    EXPECT_FALSE(market_.find(accounts_, "seller", Market::FIRST_LISTED, NOW));
    EXPECT_FALSE(market_.find(accounts_, "buyer", Market::FIRST_LISTED, NOW + Market::DAY_MS));
    EXPECT_EQ(market_.search(accounts_, "buyer", "破军", NOW).size(),
              market_.search(accounts_, "seller", "破军", NOW).size() + 1);

    nlohmann::json buyer = {{"roleData", {{"roleId", 8}}}};
    Market::bought(buyer).push_back(1);
    accounts_.setGame("buyer", buyer);
    EXPECT_FALSE(market_.find(accounts_, "buyer", 1, NOW));
    EXPECT_TRUE(market_.find(accounts_, "seller", 1, NOW));
    EXPECT_FALSE(Market::duration(2));
}

// A stored part of another kind reads as an empty one, and a listing record cut short sells nothing.
TEST_F(MarketTest, AStoredMarketOfTheWrongKindReadsEmpty) {
    nlohmann::json game = {{"auction", {{"selling", 5}, {"waiting", {1, "x"}}}}};
    EXPECT_TRUE(Market::selling(game).empty());
    EXPECT_EQ(Market::waiting(game).size(), 2u);
    accounts_.setGame("odd", {{"auction", {{"selling", {7, nlohmann::json::object()}}}}});
    accounts_.setGame("odder", {{"auction", "none"}});
    EXPECT_EQ(market_.search(accounts_, "buyer", "剑", NOW).size(), market_.search(accounts_, "odd", "剑", NOW).size());
    nlohmann::json notAnObject = 3;
    EXPECT_TRUE(Market::bought(notAnObject).empty());
}
