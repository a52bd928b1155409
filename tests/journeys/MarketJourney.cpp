#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomTab.h"
#include "game/controls/CustomTree.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/market/MarketBuyView.h"
#include "game/view/panel/market/MarketPanel.h"
#include "game/view/panel/market/MarketSearchView.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {
// A level-30 swordsman past the newbie guide (a module past its last) with 1000 yuanbao.
nlohmann::json buyer(long long gold = 1000) {
    nlohmann::json game = battles::hero(30, 200105);
    game["roleData"].update({{"gold", gold}, {"guideId", 99}});
    return game;
}
}  // namespace

// The market of a trading town, opened by the town's market button, against the practice gateway.
class MarketJourney : public Journey {
protected:
    void choose(const std::string& leaf) { tapAndSettle("marketBuy/" + leaf); }
    void search(const std::string& name) {
        play().tap("market/nameInput").type(name).tap("market/search");
        settle();
        play().wait(200);
    }
    nlohmann::json sent(const std::string& command) {
        std::string body = last(command);
        return body.empty() ? nlohmann::json() : nlohmann::json::parse(body);
    }
    static std::string nameIn(const Clip& row) { return row.part<TextField>("itsname")->text(); }
};

// The tree alone at first; a category asks its page, which draws each kind its own way, and the arrows keep to the
// pages there are.
TEST_F(MarketJourney, TheBuyViewAsksByCategoryAndDrawsEachKindItsOwnWay) {
    enterPolled(buyer());
    openMarket();
    auto buy = marketView<MarketBuyView>();
    ASSERT_TRUE(buy);
    for (const auto& row : buy->rows()) EXPECT_FALSE(row->visible());
    EXPECT_EQ(last("AUCTION"), "");
    shot("market-buy.png");

    choose("道具0");
    auto asked = sent("AUCTION");
    EXPECT_EQ(asked["type"], 1);
    EXPECT_EQ(asked["secondType"], 4);
    EXPECT_EQ(asked["page"], 1);
    EXPECT_EQ(asked["number"], 3);
    const auto& rows = buy->rows();
    ASSERT_EQ(buy->totalPage(), 3);
    for (const auto& row : rows) EXPECT_TRUE(row->visible());
    // The cheapest skill book: a quality-2 item of one piece.
    auto grid = rows[0]->part<Clip>("grid");
    EXPECT_EQ(nameIn(*rows[0]), "金刚体秘籍");
    std::string markup = rows[0]->part<TextField>("itsname")->htmlText();
    EXPECT_NE(markup.find(ItemCenter::getQualityColor(2).substr(1)), std::string::npos) << markup;
    EXPECT_EQ(rows[0]->part<TextField>("lev")->text(), "40");
    EXPECT_EQ(grid->part<TextField>("num")->text(), "1");
    EXPECT_EQ(pictureIn(*grid), "assets/icon/item/10014.png");
    EXPECT_TRUE(grid->part<Clip>("quality")->visible());
    EXPECT_EQ(grid->part<Clip>("quality")->currentFrame(), 2);
    shot("market-books.png");

    // A picture opens the look-only tip.
    play().tap(*grid).wait(500);
    EXPECT_EQ(TipManager::getInstance().openCount(), 1);
    shot("market-tip.png");
    TipManager::getInstance().closeAll();
    play().wait(300);

    // Right to the last page, which has two; there it stops.
    tapAndSettle("marketBuy/right");
    tapAndSettle("marketBuy/right");
    EXPECT_EQ(sent("AUCTION")["page"], 3);
    EXPECT_TRUE(rows[1]->visible());
    EXPECT_FALSE(rows[2]->visible());
    tapAndSettle("marketBuy/right");
    EXPECT_EQ(buy->curPage(), 3);
    tapAndSettle("marketBuy/left");
    EXPECT_EQ(sent("AUCTION")["page"], 2);

    // Another category keeps the page: the fragments have one page, so page 2 of them is empty.
    choose("装备碎片");
    asked = sent("AUCTION");
    EXPECT_EQ(asked["secondType"], 9);
    EXPECT_EQ(asked["page"], 2);
    for (const auto& row : rows) EXPECT_FALSE(row->visible());
    tapAndSettle("marketBuy/left");
    ASSERT_TRUE(rows[0]->visible());
    EXPECT_EQ(nameIn(*rows[0]), "碧玉戒碎片");
    EXPECT_EQ(pictureIn(*grid), "assets/icon/equip/3503.png");
    EXPECT_EQ(grid->part<Container>("topLayer")->numChildren(), 1) << "the fragment's badge";
    EXPECT_EQ(grid->part<Clip>("quality")->currentFrame(), 3);
    shot("market-fragments.png");

    // Equipment is one piece: the reused row's count goes, and its badge with it.
    choose("装备1");
    asked = sent("AUCTION");
    EXPECT_EQ(asked["type"], 2);
    EXPECT_EQ(asked["secondType"], 1);
    EXPECT_EQ(pictureIn(*grid), "assets/icon/equip/3101.png");
    EXPECT_EQ(grid->part<TextField>("num")->text(), "");
    EXPECT_EQ(grid->part<Container>("topLayer")->numChildren(), 0);

    // The task items have no listing: a page count of 0 stops both arrows.
    choose("道具0");
    choose("任务物品");
    for (const auto& row : rows) EXPECT_FALSE(row->visible());
    EXPECT_EQ(buy->totalPage(), 1);
    tapAndSettle("marketBuy/right");
    tapAndSettle("marketBuy/left");
    EXPECT_EQ(buy->curPage(), 1);
    EXPECT_EQ(sent("AUCTION")["secondType"], 5);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// An empty name sends nothing; a search takes the buy tab's place, its cards plain and without a tip, and the buy
// tab starts over after it.
TEST_F(MarketJourney, ASearchFindsByNameAndTheBuyTabStartsOverAfterIt) {
    enterPolled(buyer());
    openMarket();
    play().tap("market/search").untilText(MarketPanel::NO_NAME);
    settle();
    EXPECT_EQ(last("AUCTION_SEARCH"), "");
    EXPECT_TRUE(marketView<MarketBuyView>());

    search("卡");
    auto found = marketView<MarketSearchView>();
    ASSERT_TRUE(found);
    auto asked = sent("AUCTION_SEARCH");
    EXPECT_EQ(asked["name"], "卡");
    EXPECT_EQ(asked["page"], 1);
    EXPECT_EQ(asked["number"], 3);
    EXPECT_EQ(marketPanel()->tabs()->selectedIndex(), MarketPanel::BUY);
    const auto& rows = found->rows();
    // The cards, cheapest first: 朱雀卡 (4003) for 240.
    ASSERT_TRUE(rows[2]->visible());
    auto grid = rows[0]->part<Clip>("grid");
    EXPECT_EQ(nameIn(*rows[0]), "朱雀卡");
    auto name = rows[0]->part<TextField>("itsname");
    EXPECT_EQ(name->runs().front().format.color, name->defaultTextFormat().color);
    EXPECT_EQ(rows[0]->part<TextField>("money")->text(), "240");
    EXPECT_EQ(pictureIn(*grid), "assets/icon/card/4003.png");
    EXPECT_FALSE(grid->part<Clip>("quality")->visible());
    EXPECT_EQ(rows[2]->part<Clip>("grid")->part<TextField>("num")->text(), "2");
    play().tap(*grid).wait(500);
    EXPECT_EQ(TipManager::getInstance().openCount(), 0);
    shot("market-search.png");

    // The tab current before the search was the buy tab: a fresh tree, closed, and no rows.
    tapAndSettle("market/tab1");
    auto buy = marketView<MarketBuyView>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->tree()->openIndex(), -1);
    for (const auto& row : buy->rows()) EXPECT_FALSE(row->visible());
    choose("道具0");
    tapAndSettle("market/tab1");
    EXPECT_NE(marketView<MarketBuyView>(), buy) << "the buy tab builds a new view each time";

    // A search that finds nothing, with a page count of 0: neither arrow moves.
    next(R"({"command": "AUCTION_SEARCH", "action": "reply", "data": {"sumPage": 0, "auctions": []}})");
    search("剑");
    found = marketView<MarketSearchView>();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->totalPage(), 0);
    tapAndSettle("marketSearch/right");
    tapAndSettle("marketSearch/left");
    EXPECT_EQ(found->curPage(), 1);
    for (const auto& row : found->rows()) EXPECT_FALSE(row->visible());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A purchase asks nothing first; its yuanbao reach the money bar and the list starts again from page 1.
TEST_F(MarketJourney, BuyingOnPageTwoShowsTheYuanbaoLeftAndPageOne) {
    enterPolled(buyer());
    openMarket();
    auto buy = marketView<MarketBuyView>();
    ASSERT_TRUE(buy);
    choose("道具0");
    tapAndSettle("marketBuy/right");
    ASSERT_EQ(buy->curPage(), 2);
    EXPECT_EQ(buy->rows()[0]->part<TextField>("lev")->text(), "110");
    play().tap(*buy->rows()[0]->part<Clip>("buyBtn")).untilText(MarketShelfView::BOUGHT);
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 890);
    EXPECT_EQ(play().textOf("frontUI/gold"), "890");
    EXPECT_EQ(buy->curPage(), 1);
    auto asked = sent("AUCTION");
    EXPECT_EQ(asked["page"], 1);
    EXPECT_EQ(asked["secondType"], 4);
    EXPECT_EQ(buy->rows()[0]->part<TextField>("lev")->text(), "40");
    shot("market-bought.png");

    // From the search too, which asks its name again.
    search("卡");
    auto found = marketView<MarketSearchView>();
    ASSERT_TRUE(found);
    play().tap(*found->rows()[0]->part<Clip>("buyBtn")).untilText(MarketShelfView::BOUGHT);
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 650);
    EXPECT_EQ(sent("AUCTION_SEARCH")["name"], "卡");
    EXPECT_FALSE(found->rows()[2]->visible());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A refused, garbled or oversized answer changes nothing; a listing the tables do not know draws blank and is
// bought all the same; a purchase answered after the market closed still sets the yuanbao.
TEST_F(MarketJourney, FailedAnswersChangeNothingAndALatePurchaseStillPays) {
    enterPolled(buyer());
    openMarket();
    auto buy = marketView<MarketBuyView>();
    ASSERT_TRUE(buy);
    choose("道具0");
    const std::string many = overlong({{"recordId", 1}, {"type", 1}, {"id", 10001}}).dump();
    const std::string answers[] = {
        R"("action": "refuse", "code": 1003)",
        R"("action": "garble")",
        R"("action": "reply", "data": {"sumPage": 1, "auctions": )" + many + "}",
        R"("action": "reply", "data": {"sumPage": "x", "auctions": []})",
        R"("action": "reply", "data": {"sumPage": 1, "auctions": [{"recordId": 1, "price": -5}]})",
    };
    for (const std::string command : {"AUCTION", "AUCTION_SEARCH"})
        for (const auto& answer : answers) {
            SCOPED_TRACE(command + " " + answer.substr(0, 50));
            next(R"({"command": ")" + command + R"(", )" + answer + "}");
            if (command == "AUCTION")
                choose("技能书");
            else
                search("卡");
            auto shown = marketPanel()->view().as<MarketShelfView>();
            ASSERT_TRUE(shown);
            if (command == "AUCTION") {
                EXPECT_EQ(nameIn(*buy->rows()[0]), "金刚体秘籍");
                EXPECT_EQ(buy->totalPage(), 3);
            } else {
                for (const auto& row : shown->rows()) EXPECT_FALSE(row->visible());
            }
            tapAndSettle("market/tab1");
            buy = marketView<MarketBuyView>();
            choose("道具0");
        }

    // A refusal shows its text; nothing of these sets the yuanbao, which the server did not charge.
    next(R"({"command": "AUCTION_BUY", "action": "refuse", "code": 1760})");
    play().tap(*buy->rows()[0]->part<Clip>("buyBtn")).untilText("该物品已被买走或已下架");
    for (const std::string& answer : {std::string(R"("action": "reply", "data": {"gold": "99999999999"})"),
                                      std::string(R"("action": "reply", "data": {"gold": -1})")}) {
        SCOPED_TRACE(answer);
        next(R"({"command": "AUCTION_BUY", )" + answer + "}");
        play().tap(*buy->rows()[0]->part<Clip>("buyBtn"));
        settle();
        play().wait(300);
        EXPECT_EQ(RoleData::inst().gold(), 1000);
        EXPECT_EQ(play().textOf("frontUI/gold"), "1000");
    }
    const auto rows = buy->rows();
    // A purchase answered without the balance leaves it.
    next(R"({"command": "AUCTION_BUY", "action": "reply", "data": {}})");
    play().tap(*buy->rows()[0]->part<Clip>("buyBtn")).untilText(MarketShelfView::BOUGHT);
    settle();
    EXPECT_EQ(RoleData::inst().gold(), 1000);

    // A garbled answer to a purchase the server made: the yuanbao come with the next world poll.
    next(R"({"command": "AUCTION_BUY", "action": "garble"})");
    play().tap(*buy->rows()[0]->part<Clip>("buyBtn"));
    play().until([] { return RoleData::inst().gold() == 960; }, "the poll's yuanbao");
    settle();

    // Goods of no table and of no kind: no name, no picture, no count at 0; the button still buys.
    next(R"({"command": "AUCTION", "action": "reply", "data": {"sumPage": 1, "auctions": [
        {"recordId": 7, "price": 9, "amount": 0, "type": 1, "secondType": 4, "id": 99999},
        {"recordId": 8, "price": 9, "amount": 3, "type": 7, "secondType": 4, "id": 10001}]}})");
    choose("礼包");
    ASSERT_TRUE(rows[1]->visible());
    EXPECT_FALSE(rows[2]->visible());
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(nameIn(*rows[k]), "") << k;
        EXPECT_EQ(pictureIn(*rows[k]->part<Clip>("grid")), "") << k;
        EXPECT_FALSE(rows[k]->part<Clip>("grid")->part<Clip>("quality")->visible()) << k;
    }
    EXPECT_EQ(rows[0]->part<Clip>("grid")->part<TextField>("num")->text(), "");
    EXPECT_EQ(rows[1]->part<Clip>("grid")->part<TextField>("num")->text(), "3");
    shot("market-blank.png");
    play().tap(*rows[1]->part<Clip>("grid")).wait(300);
    EXPECT_EQ(TipManager::getInstance().openCount(), 1) << "the tip finds the goods by id alone";
    TipManager::getInstance().closeAll();
    play().wait(300);
    next(R"({"command": "AUCTION_BUY", "action": "refuse", "code": 1760})");
    tapAndSettle("item2/buyBtn");
    EXPECT_EQ(sent("AUCTION_BUY")["recordId"], 8);

    // Late: the market closes while the purchase is on its way (no tap goes through the wait, so it is closed as
    // its button would).
    choose("技能书");
    next(R"({"command": "AUCTION_BUY", "action": "delay", "ms": 2500})");
    play().tap(*buy->rows()[0]->part<Clip>("buyBtn")).wait(300);
    UIManager::inst().openPanelInMain<MarketPanel>(true);
    settle();
    play().wait(300);
    EXPECT_FALSE(marketPanel());
    EXPECT_EQ(RoleData::inst().gold(), 915);
    EXPECT_EQ(play().textOf("frontUI/gold"), "915");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Opening the market, browsing and searching, and closing it, two hundred times over.
TEST_F(MarketJourney, OpeningBuyingViewsAndSearchesTwoHundredTimesLeavesNothingAlive) {
    enterPolled(buyer());
    inTown(TRADE_TOWN);
    expectRoundsLeaveNothing([&] {
        play().tap("townUI/marketBtn");
        play().tap("marketBuy/道具0");
        settle();
        play().tap("market/nameInput").type("卡").tap("market/search");
        settle();
        play().tap("market/tab1");
        play().tap("market/bg/closeBtn");
    });
}
