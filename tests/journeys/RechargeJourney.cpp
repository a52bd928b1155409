/*
 * Drives the recharge and VIP panels through taps and reads the results back from their text
 * fields, the role data and the operator's record of payments. Two separate paths are followed: a
 * buy button adds an entry to that record and moves no money in the game, while pay() credits the
 * player at the gateway and reaches the client with a later poll. The tests therefore wait for a
 * polled text or level before they check amounts. The helpers build on one another, as the VIP
 * panel is reached through the recharge panel.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/recharge/RechargePanel.h"
#include "game/view/panel/recharge/VipPanel.h"
#include "platform/clip/Clip.h"
#include "platform/sdk/StandInSdk.h"
#include "platform/text/TextField.h"

namespace {

// Past the newbie guide's last module.
constexpr int GUIDE_DONE = 99;

// A level-20 swordsman past the newbie guide with 100 yuanbao, who has never recharged.
nlohmann::json player(long long totalCharge = 0, long long vipLevel = 0) {
    // The update replaces just the listed keys of roleData and keeps the rest of what
    // battles::hero put there.
    nlohmann::json game = battles::hero(20, 200105);
    game["roleData"].update({{"gold", 100},
                             {"bindGold", 0},
                             {"totalCharge", totalCharge},
                             {"vipLevel", vipLevel},
                             {"guideId", GUIDE_DONE}});
    return game;
}

}  // namespace

// The recharge and VIP panels, reached from the money bar's charge button, against the practice gateway, with
// payments made at the operator brought in through the gateway's hook.
class RechargeJourney : public Journey {
protected:
    static Ref<RechargePanel> recharge() { return UIManager::inst().getCurOpenPanel().as<RechargePanel>(); }
    static Ref<VipPanel> vip() { return UIManager::inst().getCurOpenPanel().as<VipPanel>(); }
    // ASSERT_TRUE needs a function returning void, and its failure leaves this helper alone: the
    // calling test goes on to its next line.
    void openRecharge() {
        play().tap("chargeBtn").until("rechargeMC").wait(300);
        ASSERT_TRUE(recharge());
    }
    // Starts from a screen where the charge button can be tapped, since it opens the recharge
    // panel on the way.
    void openVip() {
        openRecharge();
        play().tap("rechargeMC/vipBtn").until("vipMC").wait(300);
        ASSERT_TRUE(vip());
    }
    static const std::vector<Value::List>& payments() {
        return static_cast<StandInSdk&>(OperatorSdk::current()).payments();
    }
    // The price in fen and the rate of the last payment asked of the operator.
    static std::pair<int, int> lastPayment() {
        // Calling back() on an empty vector is undefined, so no payment reads as a pair that none
        // of the expected prices and rates can equal.
        if (payments().empty()) return {-1, -1};
        return {payments().back()[2].toInt(), payments().back()[3].toInt()};
    }
    std::string text(const std::string& path) { return play().textOf(path); }
    static double barWidth() { return vip()->skin()->part<DisplayObject>("bar")->width(); }
};

TEST_F(RechargeJourney, APackPaysThroughTheOperatorAndACreditedPaymentReachesBothPanels) {
    enterPolled(player());
    openRecharge();
    EXPECT_EQ(text("rechargeMC/vipTxt"), "vip权限等级：0");
    EXPECT_EQ(text("rechargeMC/goldTxt"), "100");
    EXPECT_EQ(text("rechargeMC/rechargeTxt"), "再充值100元宝,您可以升级为VIP1");
    shot("recharge.png");

    // The pack of 1000 yuan, seventh down, scrolled into view.
    const CustomList& list = *recharge()->list();
    // Asserted, not just expected, because at(6) below needs at least seven packs.
    ASSERT_EQ(list.content().size(), 8u);
    auto pack = list.content().at(6).as<Clip>();
    EXPECT_EQ(pack->name(), "6");
    EXPECT_EQ(pack->part<TextField>("gold")->text(), "10000");
    EXPECT_EQ(pack->part<TextField>("deliver")->text(), "10000");
    EXPECT_EQ(pack->part<TextField>("rmb")->text(), "价格：1000");
    // The point is given within the list and turned into the app's coordinates, which the drags
    // use. Two drags of 300 upwards bring the seventh pack into view.
    auto from = Kelvo::app()->globalToLocal(list.localToGlobal({260, 380}));
    for (int drag = 0; drag < 2; ++drag) play().drag(from.x, from.y, from.x, from.y - 300).wait(300);
    shot("recharge-packs.png");
    // Counted first, so that the check after the tap proves exactly one new payment whatever the
    // record held before.
    std::size_t paid = payments().size();
    play().tap(*pack->part<Clip>("buyBtn")).wait(300);
    ASSERT_EQ(payments().size(), paid + 1);
    // 1000 yuan are 100000 fen, and 1000 at a rate of 10 gives the 10000 yuanbao shown on the
    // pack.
    EXPECT_EQ(lastPayment(), std::make_pair(100000, 10));
    EXPECT_EQ(payments().back()[1].text(), "元宝");
    EXPECT_EQ(text("rechargeMC/goldTxt"), "100") << "a payment alone changes nothing";

    // A poll refused, garbled or out of range leaves every line as it was.
    for (const std::string& answer :
         {std::string(R"("action": "refuse", "code": 1001)"), std::string(R"("action": "garble")"),
          std::string(R"("action": "reply", "data": {"gold": 7, "totalCharge": 9999999999})"),
          std::string(R"("action": "reply", "data": {"gold": 7, "vipLevel": -1})")}) {
        SCOPED_TRACE(answer);
        // The pieces join into one script, such as {"command": "WORLD_INFO", "action": "refuse",
        // "code": 1001}.
        next(R"({"command": "WORLD_INFO", )" + answer + "}");
        // Leaves time for a poll to meet the scripted answer; checked at once, unchanged lines
        // would prove nothing.
        play().wait(3500);
        // The last two answers carry a gold of 7 beside a total too large for 32 bits or a
        // negative level. Gold still at 100 shows that such an answer is dropped whole, not field
        // by field.
        EXPECT_EQ(text("rechargeMC/goldTxt"), "100");
        EXPECT_EQ(text("rechargeMC/vipTxt"), "vip权限等级：0");
        EXPECT_EQ(text("rechargeMC/rechargeTxt"), "再充值100元宝,您可以升级为VIP1");
    }

    // 400 yuanbao reach the gateway: level 2, 100 short of level 3, within a poll of the open panel.
    pay(400);
    play().untilText("再充值100元宝,您可以升级为VIP3");
    // The 100 held at the start plus the 400 credited.
    EXPECT_EQ(text("rechargeMC/goldTxt"), "500");
    EXPECT_EQ(text("rechargeMC/vipTxt"), "vip权限等级：2");
    shot("recharge-credited.png");

    // The VIP panel opened after shows the new total on the bar, 403 × 400 / 500 wide, and level 3's page.
    play().tap("rechargeMC/vipBtn").until("vipMC").wait(300);
    ASSERT_TRUE(vip());
    EXPECT_EQ(text("vipMC/VipTxt"), "VIP2");
    EXPECT_EQ(text("vipMC/num"), "400/500");
    EXPECT_EQ(text("vipMC/rechargeTxt"), "再充值100元宝,您可以升级为VIP3");
    // 403 × 400 / 500 is 322.4, and the tolerance of 0.01 admits only the whole 322, so the
    // fraction must be dropped.
    EXPECT_NEAR(barWidth(), 322, 0.01);
    // The panel opens on the level after the player's own, here 2 + 1.
    EXPECT_EQ(vip()->page(), 3);
    EXPECT_EQ(text("vipMC/topic"), "VIP3特权");
    EXPECT_NE(text("vipMC/desc").find("可购买VIP3礼包\n"), std::string::npos);
    shot("vip.png");
    play().tap("vipMC/rightMc").wait(100);
    EXPECT_EQ(text("vipMC/topic"), "VIP4特权");
    // Two steps back from page 4 land on page 2, the player's present level.
    play().tap("vipMC/leftMc").tap("vipMC/leftMc").wait(100);
    EXPECT_EQ(text("vipMC/topic"), "VIP2特权");

    // Its recharge button pays the open amount and closes it.
    play().tap("vipMC/rechargeBtn").wait(300);
    // A price of 0 stands for the open amount, where the pack above sent its own price.
    EXPECT_EQ(lastPayment(), std::make_pair(0, 10));
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(RechargeJourney, TheVipPanelStartsAtTheNextLevelAndStopsAtTheTop) {
    enterPolled(player());
    openVip();
    EXPECT_EQ(text("vipMC/VipTxt"), "VIP0");
    EXPECT_EQ(text("vipMC/num"), "0/100");
    EXPECT_EQ(text("vipMC/rechargeTxt"), "再充值100元宝,您可以升级为VIP1");
    EXPECT_EQ(barWidth(), 0);
    EXPECT_EQ(vip()->page(), 1);
    EXPECT_NE(text("vipMC/desc").find("可购买VIP1礼包"), std::string::npos);
    shot("vip-level0.png");
    play().tap("vipMC/leftMc").wait(100);
    EXPECT_EQ(vip()->page(), 0);
    EXPECT_EQ(text("vipMC/topic"), "VIP0特权");
    EXPECT_EQ(text("vipMC/desc").find("可购买VIP"), std::string::npos) << "level 0 has no package";
    // Already at page 0, a further tap must stay there and not reach -1.
    play().tap("vipMC/leftMc").wait(100);
    EXPECT_EQ(vip()->page(), 0);
    play().tap("vipMC/bg/closeBtn").wait(300);
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());

    // Paid up to the top level.
    pay(100000);
    // No panel is open to show a text, so the wait watches the role data that the poll fills.
    play().until([] { return RoleData::inst().vipLevel() == 10; }, "the top level polled");
    openRecharge();
    EXPECT_EQ(text("rechargeMC/rechargeTxt"), "vip已满级");
    EXPECT_EQ(text("rechargeMC/goldTxt"), "100100");
    shot("recharge-top.png");
    play().tap("rechargeMC/vipBtn").until("vipMC").wait(300);
    EXPECT_EQ(text("vipMC/VipTxt"), "VIP10");
    EXPECT_EQ(text("vipMC/num"), "100000/100000");
    // With no next level the VIP panel leaves this line empty, while the recharge panel says that
    // the top is reached.
    EXPECT_EQ(text("vipMC/rechargeTxt"), "");
    EXPECT_NEAR(barWidth(), VipPanel::BAR_WIDTH, 0.01) << "the skin's width";
    // Opening at the next level would give 11, so the page is held at 10; the right arrow below
    // must not pass it either.
    EXPECT_EQ(vip()->page(), 10);
    play().tap("vipMC/rightMc").wait(100);
    EXPECT_EQ(vip()->page(), 10);
    EXPECT_EQ(text("vipMC/topic"), "VIP10特权");
    shot("vip-top.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(RechargeJourney, OpeningAndClosingBothPanelsTwoHundredTimesLeavesNothing) {
    enterPolled(player(150, 1));
    // Each round leaves the recharge panel in both ways, once through its VIP button and once by
    // its close button, and ends with the charge button free for the next round.
    expectRoundsLeaveNothing([&] {
        play().tap("chargeBtn").until("rechargeMC");
        play().tap("rechargeMC/vipBtn").until("vipMC");
        play().tap("vipMC/rightMc");
        play().tap("vipMC/bg/closeBtn");
        play().tap("chargeBtn").until("rechargeMC");
        play().tap("rechargeMC/bg/closeBtn");
    });
}
