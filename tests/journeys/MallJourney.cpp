#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/controls/CustomTab.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/mall/MallBuyAlert.h"
#include "game/view/panel/mall/MallPanel.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/sdk/StandInSdk.h"
#include "platform/text/TextField.h"

namespace {

// A level-30 swordsman past the newbie guide (and every module of it) with 500 yuanbao, 100 vouchers and 100000 silver,
// and five pills.
nlohmann::json shopper() {
    nlohmann::json game = battles::hero(30, 200105);
    game["roleData"].update({{"gold", 500}, {"bindGold", 100}, {"guideId", 99}});
    game["itemData"] = {{"items", {{{"itemId", 100}, {"cfgItemId", 10001}, {"amount", 5}, {"isBand", false}}}}};
    return game;
}

}  // namespace

// The mall from the HUD's mall button, the grocery from a town's shop, and the space treasure's way in, against the
// practice gateway.
class MallJourney : public BattleJourney {
protected:
    static Ref<MallPanel> mall() { return UIManager::inst().getCurOpenPanel().as<MallPanel>(); }
    void openMall() {
        play().tap("mallBtn").until("MailPanelNew");
        play().wait(500);
    }
    Ref<Clip> row(std::size_t n) { return mall()->list()->content().at(n).as<Clip>(); }
    /// Taps the buy button of the row and waits for its dialog.
    Ref<MallBuyAlert> openDialog(std::size_t n) {
        play().tap(*row(n)->part<Clip>("buyBtn")).until("mallBuyAlert");
        play().wait(300);
        return mall()->buyAlert();
    }
    void tapDialog(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) play().tap("mallBuyAlert/" + button);
    }
    /// Buys one lot of the first row of the tab shown, as the answer scripted before it says.
    void buyFirst() {
        openDialog(0);
        tapDialog("okBtn");
        settle();
        play().wait(300);
    }
    static StandInSdk& sdk() { return static_cast<StandInSdk&>(OperatorSdk::current()); }
};

TEST_F(MallJourney, TheMallButtonListsTheFirstTabsGoodsAndALotCountIsSentAndPaidAsTheServerSays) {
    enterPolled(shopper());
    openMall();
    ASSERT_TRUE(mall());
    EXPECT_EQ(mall()->currentType(), MallPanel::FIRST_TAB);
    auto skin = mall()->skin();
    EXPECT_TRUE(skin->part<Clip>("type1")->visible());
    EXPECT_TRUE(skin->part<Clip>("type2")->visible());
    EXPECT_FALSE(skin->part<Clip>("type3")->visible()) << "the vouchers' goods are never listed";
    EXPECT_TRUE(skin->part<Clip>("rechargeBtn")->visible());
    ASSERT_EQ(mall()->list()->content().size(), 6u) << "more rows than the view holds";
    shot("mall.png");

    // Row, name, price of a lot, pieces of a lot, picture, fragment badge, quality frame shown.
    struct Case {
        std::size_t row;
        const char* name;
        const char* price;
        const char* num;
        const char* picture;
        bool badge;
        bool quality;
    };
    const Case cases[] = {{0, "回春丹", "10", "5", "assets/icon/item/10001.png", false, true},
                          {2, "赤霄法杖", "288", "", "assets/icon/equip/3103.png", false, true},
                          {3, "金乌卡", "300", "", "assets/icon/card/4005.png", false, false},
                          {4, "青锋剑碎片", "30", "3", "assets/icon/equip/3102.png", true, true},
                          {5, "九转还魂丹", "50", "2", "assets/icon/item/10015.png", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = row(c.row);
        EXPECT_EQ(textIn(*shown, "desc"), c.name);
        EXPECT_EQ(textIn(*shown, "price"), c.price);
        auto grid = shown->part<Clip>("grid");
        EXPECT_EQ(textIn(*grid, "num"), c.num);
        EXPECT_EQ(pictureIn(*grid), c.picture);
        EXPECT_EQ(grid->part<Container>("topLayer")->numChildren(), c.badge ? 1 : 0);
        EXPECT_EQ(grid->part<Clip>("quality")->visible(), c.quality);
        EXPECT_TRUE(shown->part<DisplayObject>("currencyType_1")->visible());
        EXPECT_FALSE(shown->part<DisplayObject>("currencyType_2")->visible());
        EXPECT_FALSE(shown->part<DisplayObject>("currencyType_3")->visible());
        EXPECT_EQ(shown->part<Clip>("bg")->currentFrame(), c.row % 2 == 0 ? 1 : 2);
    }

    // A picture opens the goods' look-only tip; a card's opens none.
    play().tap(*row(0)->part<Clip>("grid")).wait(500);
    EXPECT_EQ(TipManager::getInstance().openCount(), 1);
    TipManager::getInstance().closeAll();
    play().tap(*row(3)->part<Clip>("grid")).wait(500);
    EXPECT_EQ(TipManager::getInstance().openCount(), 0);

    // Three lots of five pills at 10: the total leaves the pieces out, and the first tab's answer moves no balance.
    auto dialog = openDialog(0);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(play().textOf("mallBuyAlert/nameTxt"), "回春丹");
    EXPECT_TRUE(dialog->skin()->part<DisplayObject>("goldIcon")->visible());
    EXPECT_FALSE(dialog->skin()->part<DisplayObject>("giftIcon")->visible());
    tapDialog("right", 2);
    EXPECT_EQ(play().textOf("mallBuyAlert/txt"), "3");
    EXPECT_EQ(play().textOf("mallBuyAlert/price"), "30");
    play().wait(300);
    shot("mall-buy.png");
    // The world poll would bring the server's yuanbao; held off, only the answer can move them.
    Main::instance()->stopFastBagTimer();
    tapDialog("okBtn");
    EXPECT_FALSE(play().shows("mallBuyAlert"));
    play().untilText(MallBuyAlert::BOUGHT);
    settle();
    auto sent = nlohmann::json::parse(last("SHOP_BUY"));
    EXPECT_EQ(sent["recordId"], 1);
    EXPECT_EQ(sent["account"], 3);
    EXPECT_EQ(held(10001), 5 + 15);
    EXPECT_EQ(RoleData::inst().gold(), 500);

    // The yuanbao tab's answer is the new balance, which the HUD shows at once.
    play().tap("MailPanelNew/type2").wait(300);
    EXPECT_EQ(mall()->currentType(), MallPanel::YUANBAO);
    ASSERT_EQ(mall()->list()->content().size(), 6u);
    EXPECT_EQ(textIn(*row(0), "desc"), "幸运符");
    buyFirst();
    EXPECT_EQ(RoleData::inst().gold(), 500 - 30 - 20);
    EXPECT_EQ(play().textOf("frontUI/gold"), "450");
    shot("mall-yuanbao.png");
    Main::instance()->starFastBagTimer();
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The count keeps to 1..99: each step that would leave it does nothing, and the total follows the count.
TEST_F(MallJourney, TheCountsStepButtonsKeepItFromOneToNinetyNine) {
    enterPolled(shopper());
    openMall();
    auto dialog = openDialog(1);
    ASSERT_TRUE(dialog);
    struct Step {
        const char* button;
        int times;
        int count;
    };
    const Step steps[] = {{"left", 1, 1},     {"left10", 1, 1},   {"right", 9, 10}, {"left10", 1, 10},
                          {"left", 1, 9},     {"right10", 8, 89}, {"right", 1, 90}, {"right10", 1, 90},
                          {"right", 1, 91},   {"right10", 1, 91}, {"right", 8, 99}, {"right", 1, 99},
                          {"right10", 1, 99}, {"left10", 1, 89},  {"left10", 8, 9}, {"left10", 1, 9}};
    for (const auto& s : steps) {
        tapDialog(s.button, s.times);
        EXPECT_EQ(dialog->count(), s.count) << s.button << " × " << s.times;
        EXPECT_EQ(play().textOf("mallBuyAlert/txt"), std::to_string(s.count));
        EXPECT_EQ(play().textOf("mallBuyAlert/price"), std::to_string(s.count * 20));
    }
    // Cancel and close send nothing.
    tapDialog("cancelBtn");
    EXPECT_FALSE(play().shows("mallBuyAlert"));
    openDialog(1);
    tapDialog("close");
    EXPECT_FALSE(play().shows("mallBuyAlert"));
    settle();
    EXPECT_EQ(last("SHOP_BUY"), "");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The mall's guide starts at level 6, which a mission brings the hero to, and buys a charm by its lit controls.
TEST_F(MallJourney, ANewHeroIsLedThroughAPurchaseAtLevelSix) {
    nlohmann::json game = battles::hero(5, 200102);
    game["hero"]["experience"] = 1470;
    game["roleData"]["gold"] = 200;
    Journey::enter(game);
    ASSERT_FALSE(GuideManager::inst().isGuide);
    fightFirstMission();
    play().tap("FightingPanel/speedMc");
    play().until([] { return HeroDataNew::inst().level() == 6; }, "level 6");
    play().until([] { return GuideManager::inst().currentGuideId_In == 201; }, "the mall's guide");
    play().wait(2000);
    shot("guide-mall-button.png");
    tapLit(*Main::instance()->frontUI()->part<DisplayObject>("mallBtn"));
    play().until("MailPanelNew").wait(500);
    ASSERT_TRUE(mall());
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 202);
    shot("guide-mall-tab.png");
    tapLit(*mall()->skin()->part<DisplayObject>("type2"));
    play().wait(500);
    EXPECT_EQ(mall()->currentType(), MallPanel::YUANBAO);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 203);
    shot("guide-mall-buy.png");
    tapLit(*row(0)->part<DisplayObject>("buyBtn"));
    play().until("mallBuyAlert").wait(500);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 204);
    shot("guide-mall-ok.png");
    tapLit(*mall()->buyAlert()->okBtn());
    settle();
    play().wait(500);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 205);
    EXPECT_EQ(held(10007), 1) << "the guided purchase is the hero's";
    EXPECT_EQ(RoleData::inst().gold(), 180);
    EXPECT_NE(last("GUIDE").find(R"("guideId":20)"), std::string::npos) << "the module is done for the server";
    shot("guide-mall-close.png");

    // In the close step neither a tab nor a buy button does anything.
    EXPECT_TRUE(mall()->guideLock());
    play().tap("MailPanelNew/type1").wait(300);
    EXPECT_EQ(mall()->currentType(), MallPanel::YUANBAO);
    EXPECT_EQ(mall()->tabs()->selectedIndex(), 1);
    play().tap(*row(0)->part<DisplayObject>("buyBtn")).wait(300);
    EXPECT_FALSE(play().shows("mallBuyAlert"));
    tapLit(*mall()->skin()->part<Clip>("bg")->part<DisplayObject>("closeBtn"));
    play().wait(300);
    EXPECT_FALSE(mall());
    EXPECT_FALSE(GuideManager::inst().isGuide);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// An answer that comes after the mall closed still credits the goods and the balance; a refused, garbled or
// oversized one changes nothing; one lacking the balance still stores the goods.
TEST_F(MallJourney, ALateAnswerStillPaysAndAnswersThatCannotBeUsedChangeNothing) {
    enterPolled(shopper());
    openMall();
    play().tap("MailPanelNew/type2").wait(300);
    Main::instance()->stopFastBagTimer();

    // While the answer is awaited no tap goes through, so the mall is closed as its button closes it.
    next(R"({"command": "SHOP_BUY", "action": "delay", "ms": 2500})");
    openDialog(0);
    tapDialog("right");
    tapDialog("okBtn");
    play().wait(300);
    UIManager::inst().openPanelInMain<MallPanel>(true);
    EXPECT_FALSE(mall());
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 500 - 40);
    EXPECT_EQ(held(10007), 2);

    openMall();
    play().tap("MailPanelNew/type2").wait(300);
    next(R"({"command": "SHOP_BUY", "action": "refuse", "code": 1001})");
    openDialog(0);
    tapDialog("okBtn");
    play().untilText("元宝不足");
    settle();
    // A garbled answer's purchase is made on the server all the same; the client hears of it by the next poll.
    nlohmann::json many = overlong({{"cfgId", 10007}, {"id", 900}, {"amount", 1}});
    for (const std::string& answer :
         {std::string(R"("action": "garble")"),
          std::string(R"("action": "reply", "data": {"sellType": 1, "value": "lots", "reward": {}})"),
          std::string(R"("action": "reply", "data": {"sellType": -1, "value": 7, "reward": {}})"),
          R"("action": "reply", "data": {"sellType": 1, "value": 7, "reward": {"itemRewardList": )" + many.dump() +
              "}}"}) {
        SCOPED_TRACE(answer.substr(0, 60));
        next(R"({"command": "SHOP_BUY", )" + answer + "}");
        buyFirst();
        EXPECT_EQ(RoleData::inst().gold(), 460);
        EXPECT_EQ(held(10007), 2);
        EXPECT_EQ(play().textOf("frontUI/gold"), "460");
    }

    // Without its balance the answer leaves the yuanbao, and its goods are stored.
    next(R"({"command": "SHOP_BUY", "action": "reply", "data": {"sellType": 1, "reward": {"itemRewardList": )"
         R"([{"cfgId": 10012, "id": 900, "amount": 1}]}}})");
    buyFirst();
    EXPECT_EQ(RoleData::inst().gold(), 460);
    EXPECT_EQ(held(10012), 1);
    Main::instance()->starFastBagTimer();
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The grocery of a trading town sells for silver under its one tab, over the town.
TEST_F(MallJourney, ATownsShopOpensTheGroceryAloneUnderItsOneTab) {
    enterPolled(shopper());
    inTown(TRADE_TOWN);
    play().tap("shopBtn").until("MailPanelNew");
    play().wait(500);
    ASSERT_TRUE(mall());
    EXPECT_EQ(mall()->type(), MallPanel::GROCERY);
    EXPECT_EQ(mall()->currentType(), MallPanel::SILVER);
    auto skin = mall()->skin();
    EXPECT_EQ(play().textOf("MailPanelNew/type1/label"), MallPanel::GROCERY_TAB);
    EXPECT_FALSE(skin->part<Clip>("type2")->visible());
    EXPECT_FALSE(skin->part<Clip>("type3")->visible());
    EXPECT_FALSE(skin->part<Clip>("rechargeBtn")->visible());
    EXPECT_EQ(play().textOf("MailPanelNew/shopDesc"), "");
    ASSERT_EQ(mall()->list()->content().size(), 4u);
    EXPECT_TRUE(row(0)->part<DisplayObject>("currencyType_3")->visible());
    EXPECT_FALSE(row(0)->part<DisplayObject>("currencyType_1")->visible());
    shot("grocery.png");

    Main::instance()->stopFastBagTimer();
    buyFirst();
    EXPECT_EQ(RoleData::inst().silver(), 100000 - 3000);
    play().tap("MailPanelNew/bg/closeBtn").wait(300);
    EXPECT_FALSE(mall());
    Main::instance()->starFastBagTimer();
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Both of space treasure's mall buttons open the mall in its place; the mall's recharge pays any amount at ten a
// yuan and leaves the mall open; a dialog left open goes with the account.
TEST_F(MallJourney, SpaceTreasureOpensTheMallWhoseRechargePaysAndWhoseDialogGoesWithTheAccount) {
    enterPolled(shopper());
    for (const char* button : {"searchMC/chargeBtn", "luckDrawMC/buyBtn"}) {
        SCOPED_TRACE(button);
        play().tap("homePageBtn").until("activityPanel").wait(300);
        play().tap(*UIManager::inst().getCurOpenPanel().as<ActivityPanel>()->tiles().back()).until("spaceTreasureMC");
        settle();
        if (std::string(button).starts_with("luckDrawMC")) play().tap("spaceTreasureMC/tab2").until("luckDrawMC");
        settle();
        play().tap(button).until("MailPanelNew");
        play().wait(300);
        ASSERT_TRUE(mall());
        EXPECT_EQ(mall()->type(), MallPanel::MALL);
        EXPECT_FALSE(play().shows("spaceTreasureMC"));
        play().tap("MailPanelNew/bg/closeBtn").wait(300);
    }

    openMall();
    std::size_t paid = sdk().payments().size();
    play().tap("MailPanelNew/rechargeBtn").wait(300);
    ASSERT_EQ(sdk().payments().size(), paid + 1);
    EXPECT_EQ(sdk().payments().back()[2].toInt(), 0);
    EXPECT_EQ(sdk().payments().back()[3].toInt(), 10);
    EXPECT_TRUE(mall());

    openDialog(0);
    play().sdkSwitch("second").until("enterBtn").wait(300);
    EXPECT_FALSE(play().shows("mallBuyAlert"));
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(MallJourney, OpeningAndClosingTheMallAndItsDialogTwoHundredTimesLeavesNothingAlive) {
    enterPolled(shopper());
    expectRoundsLeaveNothing([&] {
        play().tap("mallBtn");
        play().tap("MailPanelNew/type2");
        play().tap(*row(0)->part<Clip>("buyBtn"));
        play().tap("mallBuyAlert/cancelBtn");
        play().tap("MailPanelNew/bg/closeBtn");
    });
}
