#include <string>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/market/MarketFetchView.h"
#include "game/view/panel/market/MarketOffShelve.h"
#include "game/view/panel/market/MarketPanel.h"
#include "game/view/panel/market/MarketSearchView.h"
#include "game/view/panel/market/MarketSellView.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

nlohmann::json stack(int itemId, int cfgItemId, int amount, bool bound = false) {
    return {{"itemId", itemId}, {"cfgItemId", cfgItemId}, {"amount", amount}, {"isBand", bound}};
}
nlohmann::json piece(int equipmentId, int cfgEquipmentId, int level, bool bound = false, bool worn = false) {
    return {{"equipmentId", equipmentId},
            {"cfgEquipmentId", cfgEquipmentId},
            {"level", level},
            {"isBand", bound},
            {"isEquip", worn}};
}

// A level-30 swordsman past the newbie guide (module 99) with 100000 silver and seven tradable goods: stacks 5 (five
// skill books), 11 (a sword fragment) and 12, pieces 21 (a necklace of level 3) and 22, cards 30 and 31; besides them a
// bound stack, a bound piece and the worn sword 5, whose id is the first stack's.
nlohmann::json seller() {
    nlohmann::json game = {
        {"roleData",
         {{"roleId", 700003}, {"name", "青衣"}, {"sex", 1}, {"silver", 100000}, {"gold", 50}, {"guideId", 99}}},
        {"hero", {{"heroId", 9}, {"job", 1001}, {"level", 30}, {"experience", 0}, {"equipment1", 5}}},
        {"itemData",
         {{"items", {stack(5, 10005, 5), stack(11, 10006, 1), stack(12, 10001, 20), stack(13, 10014, 2, true)}}}},
        {"equipmentData",
         {{"equipments",
           {piece(5, 3101, 0, false, true), piece(21, 3201, 3), piece(22, 3002, 0), piece(23, 3301, 0, true)}}}},
        {"cardData",
         {{"cards",
           {{{"cardId", 30}, {"cfgCardId", 4001}, {"isBand", false}, {"isEquip", false}},
            {{"cardId", 31}, {"cfgCardId", 4003}, {"isBand", false}, {"isEquip", false}}}}}}};
    return game;
}

}  // namespace

// The seller's side of the market, opened by a trading town's market button and the tab of each view, against the
// practice gateway.
class MarketShelfJourney : public Journey {
protected:
    /// Opens the market by the town's market button and taps the tab of `View`.
    template <class View>
    Ref<View> open(const char* tab) {
        openMarket();
        tapAndSettle(std::string("market/") + tab);
        return marketView<View>();
    }
    static Ref<Clip> row(const Clip& skin, int k) { return skin.part<Clip>("item" + std::to_string(k)); }
    void closeMarket() { play().tap("market/bg/closeBtn").wait(300); }
    /// Types into the sell view's price, entered by a tap.
    void typePrice(const Clip& skin, const std::string& text) {
        play().tap(*skin.part<TextField>("salePrice")).wait(100).type(text).wait(100);
    }
    /// Taps the sell button and waits out the toast it shows, which must be `toast`; nothing is sent.
    void refusedSale(const Clip& skin, const char* toast) {
        std::string before = last("AUCTION_SELL");
        play().tap(*skin.part<Clip>("saleBtn")).untilText(toast).wait(2300);
        EXPECT_EQ(last("AUCTION_SELL"), before) << toast;
        EXPECT_EQ(Alert::openCount(), 0) << toast;
    }
    void sell(const Clip& skin, int k, const std::string& price) {
        play().tap(*row(skin, k)).wait(100);
        typePrice(skin, price);
        play().tap(*skin.part<Clip>("saleBtn")).until("AlertFrame").tap("AlertFrame/okBtn");
        play().untilText(MarketSellView::SOLD);
        settle();
        play().wait(300);
    }
};

TEST_F(MarketShelfJourney, SevenTradableGoodsMakeThreePagesWithoutTheBoundOrWornOnes) {
    enterPolled(seller());
    auto view = open<MarketSellView>("tab2");
    ASSERT_TRUE(view);
    auto skin = view->skin();
    shot("market-sell.png");

    // Page, row, name, level, count, picture, whether a fragment badge and a quality frame show.
    struct Case {
        int page, row;
        const char *name, *lev, *num, *picture;
        bool badge, quality;
    };
    const Case cases[] = {{1, 1, "破军斩残卷", "Lv.1", "5", "assets/icon/item/10005.png", false, true},
                          {1, 2, "青锋剑碎片", "Lv.1", "1", "assets/icon/equip/3102.png", true, true},
                          {1, 3, "回春丹", "Lv.1", "20", "assets/icon/item/10001.png", false, true},
                          {2, 1, "木珠项链", "Lv.3", "", "assets/icon/equip/3201.png", false, true},
                          {2, 2, "玄铁护心甲", "Lv.0", "", "assets/icon/equip/3302.png", false, true},
                          {2, 3, "白虎卡", "Lv.1", "1", "assets/icon/card/4001.png", false, false},
                          {3, 1, "朱雀卡", "Lv.1", "1", "assets/icon/card/4003.png", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        while (view->curPage() < std::size_t(c.page)) play().tap(*skin->part<Clip>("right")).wait(200);
        auto shown = row(*skin, c.row);
        ASSERT_TRUE(shown->visible());
        EXPECT_EQ(textIn(*shown, "itsname"), c.name);
        EXPECT_EQ(textIn(*shown, "lev"), c.lev);
        auto grid = shown->part<Clip>("grid");
        EXPECT_EQ(textIn(*grid, "num"), c.num);
        EXPECT_EQ(pictureIn(*grid), c.picture);
        EXPECT_EQ(grid->part<Container>("topLayer")->numChildren(), c.badge ? 1 : 0);
        EXPECT_EQ(grid->part<Clip>("quality")->visible(), c.quality);
    }
    EXPECT_FALSE(row(*skin, 2)->visible());
    EXPECT_FALSE(row(*skin, 3)->visible());
    shot("market-sell-last.png");
    play().tap(*skin->part<Clip>("right")).wait(200);
    EXPECT_EQ(view->curPage(), 3u) << "right stops on the last page";
    for (int k = 0; k < 3; ++k) play().tap(*skin->part<Clip>("left")).wait(200);
    EXPECT_EQ(view->curPage(), 1u);

    // The detail follows the goods chosen: a count only above 0, a quality frame only off a card, the level of the
    // piece's table row.
    auto detail = skin->part<Clip>("grid");
    play().tap(*row(*skin, 1)).wait(200);
    EXPECT_EQ(textIn(*skin, "eqpName"), "破军斩残卷");
    EXPECT_EQ(textIn(*detail, "num"), "5");
    play().tap(*skin->part<Clip>("right")).wait(200).tap(*row(*skin, 1)).wait(200);
    EXPECT_EQ(textIn(*skin, "eqpName"), "木珠项链");
    EXPECT_EQ(textIn(*skin, "lev"), "Lv.1");
    EXPECT_EQ(textIn(*detail, "num"), "") << "a piece of amount 0 keeps no count";
    EXPECT_TRUE(detail->part<Clip>("quality")->visible());
    play().tap(*row(*skin, 3)).wait(200);
    EXPECT_EQ(textIn(*skin, "eqpName"), "白虎卡");
    EXPECT_FALSE(detail->part<Clip>("quality")->visible()) << "a card shows no quality frame";
    shot("market-sell-card.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(MarketShelfJourney, OnlyAWholePriceSellsAndASaleTakesTheStackButNotThePieceOfItsId) {
    enterPolled(seller());
    auto view = open<MarketSellView>("tab2");
    ASSERT_TRUE(view);
    auto skin = view->skin();
    EXPECT_EQ(textIn(*skin, "salePrice"), MarketSellView::PRICE_HINT);

    refusedSale(*skin, MarketSellView::NO_CHOICE);
    // Before goods are chosen the field takes any text; choosing them leaves it.
    typePrice(*skin, "abc");
    play().tap(*row(*skin, 1)).wait(200);
    EXPECT_NE(textIn(*skin, "salePrice").find("abc"), std::string::npos);
    refusedSale(*skin, MarketSellView::NO_PRICE);
    for (const char* price : {"0", "2147483648"}) {
        typePrice(*skin, price);
        EXPECT_EQ(textIn(*skin, "salePrice"), price) << "entering the field empties it";
        refusedSale(*skin, MarketSellView::NO_PRICE);
    }
    typePrice(*skin, "12a");
    EXPECT_EQ(textIn(*skin, "salePrice"), "12") << "once goods are chosen the field takes digits alone";

    // Stack 5 goes for two days; the worn sword 5 stays on the hero; the fee comes off at once.
    play().tap(*skin->part<Clip>("radioBtn2")).wait(100);
    EXPECT_EQ(skin->part<Clip>("radioBtn2")->currentFrame(), 2);
    EXPECT_EQ(skin->part<Clip>("radioBtn1")->currentFrame(), 1);
    typePrice(*skin, "300");
    play().tap(*skin->part<Clip>("saleBtn")).until("AlertFrame");
    EXPECT_NE(play().textOf("AlertFrame/txt").find(MarketSellView::question(300)), std::string::npos);
    shot("market-sell-confirm.png");
    play().tap("AlertFrame/okBtn").untilText(MarketSellView::SOLD);
    settle();
    play().wait(300);
    EXPECT_NE(last("AUCTION_SELL").find(R"("dayType":1)"), std::string::npos) << last("AUCTION_SELL");
    EXPECT_EQ(RoleData::inst().silver(), 98000);
    const ItemCenter& store = ItemCenter::inst();
    EXPECT_FALSE(store.itemIdDic.contains(5));
    EXPECT_TRUE(store.equipmentIdDic.contains(5)) << "the worn piece of the same id stays";
    EXPECT_EQ(skin->part<Clip>("radioBtn1")->currentFrame(), 2);
    EXPECT_EQ(textIn(*skin, "eqpName"), "");
    EXPECT_EQ(textIn(*skin, "salePrice"), MarketSellView::PRICE_HINT);
    EXPECT_EQ(textIn(*row(*skin, 1), "itsname"), "青锋剑碎片");

    // The next sale goes for one day unless asked otherwise.
    sell(*skin, 1, "50");
    EXPECT_NE(last("AUCTION_SELL").find(R"("dayType":0)"), std::string::npos) << last("AUCTION_SELL");
    EXPECT_EQ(RoleData::inst().silver(), 96000);
    EXPECT_EQ(MarketSellView::sellList().size(), 5u);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

namespace {
nlohmann::json waiting(int recordId, int type, int id, int amount) {
    return {{"recordId", recordId}, {"price", 40},      {"amount", amount},
            {"type", type},         {"secondType", 0},  {"id", id},
            {"lastTime", 0},        {"auctionTime", 0}, {"level", 1}};
}
// The seller with four entries waiting: three skill books, a necklace, a card and two remedies.
nlohmann::json collector() {
    auto game = seller();
    game["auction"]["waiting"] = {waiting(12, 1, 10014, 3), waiting(21, 2, 3202, 0), waiting(33, 3, 4004, 1),
                                  waiting(40, 1, 10001, 2)};
    return game;
}
}  // namespace

TEST_F(MarketShelfJourney, CollectingOneOfFourEntriesShowsPageOneWithTheThreeLeft) {
    enterPolled(collector());
    auto view = open<MarketFetchView>("tab3");
    ASSERT_TRUE(view);
    auto skin = view->skin();
    ASSERT_EQ(view->listings().size(), 4u);
    EXPECT_EQ(view->totalPage(), 2u);
    EXPECT_EQ(textIn(*row(*skin, 1), "itsname"), "金刚体秘籍");
    EXPECT_EQ(textIn(*row(*skin, 1)->part<Clip>("grid"), "num"), "3");
    EXPECT_EQ(textIn(*row(*skin, 2)->part<Clip>("grid"), "num"), "");
    EXPECT_FALSE(row(*skin, 3)->part<Clip>("grid")->part<Clip>("quality")->visible()) << "a card";
    shot("market-fetch.png");
    play().tap(*skin->part<Clip>("right")).wait(200);
    EXPECT_EQ(view->curPage(), 2u);
    EXPECT_TRUE(row(*skin, 1)->visible());
    EXPECT_FALSE(row(*skin, 2)->visible());
    play().tap(*skin->part<Clip>("right")).wait(200);
    EXPECT_EQ(view->curPage(), 2u);

    // A picture opens the look-only tip; a card's none.
    play().tap(*row(*skin, 1)->part<Clip>("grid")).wait(400);
    EXPECT_EQ(TipManager::getInstance().openCount(), 1);
    TipManager::getInstance().closeAll();
    play().tap(*skin->part<Clip>("left")).wait(200);
    play().tap(*row(*skin, 3)->part<Clip>("grid")).wait(400);
    EXPECT_EQ(TipManager::getInstance().openCount(), 0);

    play().tap(*row(*skin, 1)->part<Clip>("fetchBtn")).untilText(MarketFetchView::COLLECTED);
    settle();
    play().wait(300);
    EXPECT_NE(last("AUCTION_FETCH").find(R"("recordId":12)"), std::string::npos);
    EXPECT_NE(last("AUCTION_FETCH").find(R"("type":2)"), std::string::npos);
    ASSERT_EQ(view->listings().size(), 3u);
    EXPECT_EQ(view->curPage(), 1u);
    EXPECT_EQ(view->totalPage(), 1u);
    EXPECT_EQ(textIn(*row(*skin, 1), "itsname"), "翡翠项链");
    // The three books join the hero's two of their kind.
    bool books = false;
    for (const auto& [id, item] : ItemCenter::inst().itemIdDic) books |= item->cfgItemId == 10014 && item->amount == 5;
    EXPECT_TRUE(books) << "the books reached the bag";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(MarketShelfJourney, TakeOffRowsCountTheDaysLeftUpwardsFromThePollsTime) {
    enterPolled(seller());
    // Right after a poll the next one is held off, so that the server's time stays while the list is drawn.
    double before = UpdateData::inst().time();
    play().until([&] { return UpdateData::inst().time() != before; }, "a world poll");
    double now = UpdateData::inst().time();
    next(R"({"command": "WORLD_INFO", "action": "delay", "ms": 6000})");
    nlohmann::json auctions = nlohmann::json::array();
    int recordId = 100001;
    for (long long left : {1LL, 86'400'000LL, 86'400'001LL, 0LL}) {
        auto entry = waiting(recordId++, 1, 10005, 2);
        entry["lastTime"] = static_cast<long long>(now) + left;
        entry["price"] = 300 + recordId;
        auctions.push_back(entry);
    }
    next(nlohmann::json({{"command", "AUCTION_SELL_LIST"}, {"action", "reply"}, {"data", {{"auctions", auctions}}}})
             .dump());
    auto view = open<MarketOffShelve>("tab4");
    ASSERT_TRUE(view);
    ASSERT_EQ(UpdateData::inst().time(), now);
    auto skin = view->skin();
    const char* days[] = {"剩余下架时间： 1天", "剩余下架时间： 1天", "剩余下架时间： 2天"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(textIn(*row(*skin, k), "time"), days[k - 1]) << k;
        EXPECT_EQ(textIn(*row(*skin, k), "lev"), std::to_string(300 + 100001 + k)) << k;
    }
    shot("market-off.png");
    play().tap(*skin->part<Clip>("right")).wait(200);
    EXPECT_EQ(textIn(*row(*skin, 1), "time"), "剩余下架时间： 0天");

    // A question still open when the account leaves goes with the map.
    play().tap(*row(*skin, 1)->part<Clip>("offBtn")).until("AlertFrame");
    play().sdkSwitch("second").wait(1500);
    EXPECT_EQ(Alert::openCount(), 0);
    EXPECT_FALSE(play().shows("AlertFrame"));
    EXPECT_EQ(last("AUCTION_FETCH"), "");
}

TEST_F(MarketShelfJourney, TakingOffAsksFirstAndBringsTheGoodsBackIntoTheBag) {
    enterPolled(seller());
    auto sold = open<MarketSellView>("tab2");
    ASSERT_TRUE(sold);
    sell(*sold->skin(), 1, "300");
    closeMarket();
    auto view = open<MarketOffShelve>("tab4");
    ASSERT_TRUE(view);
    auto skin = view->skin();
    ASSERT_EQ(view->listings().size(), 1u);
    EXPECT_EQ(textIn(*row(*skin, 1), "itsname"), "破军斩残卷");
    EXPECT_EQ(textIn(*row(*skin, 1), "lev"), "300");

    // Cancel sends nothing; OK takes it off, and the list is asked again.
    play().tap(*row(*skin, 1)->part<Clip>("offBtn")).until("AlertFrame");
    EXPECT_NE(play().textOf("AlertFrame/txt").find(MarketOffShelve::QUESTION), std::string::npos);
    play().tap("AlertFrame/cancelBtn").wait(300);
    EXPECT_EQ(last("AUCTION_FETCH"), "");
    play().tap(*row(*skin, 1)->part<Clip>("offBtn")).until("AlertFrame").tap("AlertFrame/okBtn");
    settle();
    play().wait(300);
    EXPECT_NE(last("AUCTION_FETCH").find(R"("type":1)"), std::string::npos);
    EXPECT_TRUE(view->listings().empty());
    EXPECT_FALSE(row(*skin, 1)->visible());
    bool back = false;
    for (const auto& [id, item] : ItemCenter::inst().itemIdDic) back |= item->cfgItemId == 10005 && item->amount == 5;
    EXPECT_TRUE(back);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Refused, garbled and oversized answers change nothing; an answer after the view closed still fills the bag.
TEST_F(MarketShelfJourney, AnswersThatCannotBeUsedChangeNothingAndALateFetchStillDelivers) {
    enterPolled(collector());
    auto view = open<MarketFetchView>("tab3");
    ASSERT_TRUE(view);
    auto skin = view->skin();
    ASSERT_EQ(view->listings().size(), 4u);
    auto bag = ItemCenter::inst().itemIdDic.size();

    next(R"({"command": "AUCTION_FETCH", "action": "refuse", "code": 1760})");
    play().tap(*row(*skin, 1)->part<Clip>("fetchBtn")).untilText("该物品已被买走或已下架");
    settle();
    nlohmann::json many = nlohmann::json::array();
    for (int k = 0; k < 1001; ++k) many.push_back(waiting(k + 1, 1, 10001, 1));
    for (const std::string& answer :
         {std::string(R"("action": "garble")"), std::string(R"("action": "reply", "data": {"reward": 5})"),
          std::string(R"("action": "reply", "data": {"reward": {"itemRewardList": "x"}})")}) {
        next(R"({"command": "AUCTION_FETCH", )" + answer + "}");
        play().tap(*row(*skin, 1)->part<Clip>("fetchBtn"));
        settle();
        play().wait(300);
    }
    EXPECT_EQ(ItemCenter::inst().itemIdDic.size(), bag);
    EXPECT_EQ(view->listings().size(), 4u);

    // Lists past their bound, or with an entry of another kind, leave the rows as they are: the first fetch here
    // delivers, and the list asked after it is one of these.
    for (const nlohmann::json& data : {nlohmann::json{{"auctions", many}}, nlohmann::json{{"auctions", {7}}},
                                       nlohmann::json{{"auctions", {{{"recordId", "x"}}}}}}) {
        next(nlohmann::json({{"command", "AUCTION_LIST"}, {"action", "reply"}, {"data", data}}).dump());
        play().tap(*row(*skin, 1)->part<Clip>("fetchBtn"));
        settle();
        play().wait(300);
        EXPECT_EQ(view->listings().size(), 4u) << "the last good list stays";
        EXPECT_EQ(textIn(*row(*skin, 1), "itsname"), "金刚体秘籍");
    }

    // The wait indicator keeps taps off the panel meanwhile: the panel goes as another would take its place.
    next(R"({"command": "AUCTION_FETCH", "action": "delay", "ms": 2500})");
    play().tap(*row(*skin, 2)->part<Clip>("fetchBtn")).wait(100);
    UIManager::inst().openPanelInMain<MarketPanel>(true);
    ASSERT_FALSE(marketPanel());
    settle();
    play().wait(500);
    bool necklace = false;
    for (const auto& [id, piece] : ItemCenter::inst().equipmentIdDic) necklace |= piece->cfgEquipmentId == 3202;
    EXPECT_TRUE(necklace) << "the late answer still delivered";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A tap on the seller's current tab keeps its view; a search takes the buy tab's place, so the tab current before
// it builds its view again.
TEST_F(MarketShelfJourney, TheSellersTabsBuildTheirViewsOnlyWhenAnotherWasCurrent) {
    enterPolled(collector());
    auto sell = open<MarketSellView>("tab2");
    ASSERT_TRUE(sell);
    tapAndSettle("market/tab2");
    EXPECT_EQ(marketView<MarketSellView>(), sell) << "tab2 twice builds the sell view once";

    tapAndSettle("market/tab3");
    auto fetch = marketView<MarketFetchView>();
    ASSERT_TRUE(fetch);
    EXPECT_EQ(marketPanel()->curTab(), MarketPanel::FETCH);
    play().tap("market/nameInput").type("卡").tap("market/search");
    settle();
    play().wait(300);
    EXPECT_TRUE(marketView<MarketSearchView>());
    EXPECT_EQ(marketPanel()->curTab(), MarketPanel::BUY);
    tapAndSettle("market/tab3");
    auto again = marketView<MarketFetchView>();
    ASSERT_TRUE(again) << "after a search the collect tab opens its view";
    EXPECT_NE(again, fetch);
    EXPECT_EQ(again->listings().size(), 4u);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(MarketShelfJourney, OpeningAndClosingEveryTabTwoHundredTimesLeavesNothingAlive) {
    enterPolled(collector());
    inTown(TRADE_TOWN);
    expectRoundsLeaveNothing([&] {
        play().tap("townUI/marketBtn");
        play().tap("market/tab2");
        play().tap("market/tab3");
        settle();
        play().tap("market/tab4");
        settle();
        play().tap("market/tab1");
        play().tap("market/bg/closeBtn");
    });
}
