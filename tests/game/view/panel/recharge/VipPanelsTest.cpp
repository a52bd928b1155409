#include <cstdint>
#include <limits>
#include <string>

#include "../../../data/PlayerFixture.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/view/panel/recharge/RechargePanel.h"
#include "game/view/panel/recharge/VipPanel.h"
#include "platform/codec/Json.h"

namespace {
constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();

std::string row(int level, std::int64_t rechargeGold, const std::string& more = "") {
    return R"({"vipLevel": )" + std::to_string(level) + R"(, "rechargeGold": )" + std::to_string(rechargeGold) + more +
           "}";
}
}  // namespace

/// Both panels on tables whose rows the test writes: levels missing, a level needing nothing, a need at the top of
/// 32 bits.
class VipPanelsTest : public PlayerFixture {
protected:
    void vipRows(const std::string& listed) { tables({{"cfg_vip", Json::parse("[" + listed + "]").value}}); }
    void hero(std::int32_t level, std::int32_t total) {
        RoleData::inst().setVipLevel(level);
        RoleData::inst().setTotalCharge(total);
    }
    static std::string textOf(const Ref<Clip>& skin, const char* part) { return skin->part<TextField>(part)->text(); }
};

TEST_F(VipPanelsTest, TheVipPanelMeasuresTheWayToTheNextLevelAndLeavesLinesOfMissingRowsEmpty) {
    vipRows(row(0, 0) + "," + row(1, 100, R"(, "crystal": 2)") + "," + row(2, 0) + "," + row(4, MOST) + "," +
            row(10, 90));
    struct Case {
        std::int32_t level, total;
        const char *num, *toNext;
        double bar;
        std::int32_t page;
        const char* topic;
    };
    const double skinBar = VipPanel::BAR_WIDTH;
    const Case cases[] = {
        {0, 50, "50/100", "再充值50元宝,您可以升级为VIP1", 201, 1, "VIP1特权"},
        // Past the next level's need the line stops at 0 and the bar runs on.
        {0, 250, "250/100", "再充值0元宝,您可以升级为VIP1", 1007, 1, "VIP1特权"},
        // A level that needs nothing leaves the bar as the skin draws it.
        {1, 7, "7/0", "再充值0元宝,您可以升级为VIP2", skinBar, 2, "VIP2特权"},
        // No row for the next level: its lines stay empty.
        {2, 7, "", "", skinBar, 3, ""},
        // 403 × t overflows 32 bits.
        {3, MOST - 1, "2147483646/2147483647", "再充值1元宝,您可以升级为VIP4", 402, 4, "VIP4特权"},
        // At the top the line is empty and the bar is the skin's; a level past the top reads as the top.
        {10, 5, "5/90", "", skinBar, 10, "VIP10特权"},
        {12, 5, "5/90", "", skinBar, 10, "VIP10特权"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.total));
        hero(c.level, c.total);
        auto panel = make<VipPanel>();
        app->addChild(panel);
        EXPECT_EQ(textOf(panel->skin(), "VipTxt"), "VIP" + std::to_string(c.level));
        EXPECT_EQ(textOf(panel->skin(), "num"), c.num);
        EXPECT_EQ(textOf(panel->skin(), "rechargeTxt"), c.toNext);
        EXPECT_NEAR(panel->skin()->part<DisplayObject>("bar")->width(), c.bar, 0.01);
        EXPECT_EQ(panel->page(), c.page);
        EXPECT_EQ(textOf(panel->skin(), "topic"), c.topic);
        app->removeChild(panel.get());
    }
}

TEST_F(VipPanelsTest, APageListsThePrivilegesAboveZeroInTheirOrder) {
    vipRows(
        row(0, 0, R"(, "caseBuyCounts": 1)") + "," +
        row(1, 100,
            R"(, "blackRefreshCounts": 2, "raidChallengeCounts": 5, "caseBuyCounts": 3, "goldenCasketBuyCounts": 1,)"
            R"( "silver": 4, "crystal": 6, "vipPackageId": 10008)"));
    EXPECT_EQ(VipPanel::privileges(0), "白银宝箱每日购买上限1次\n");
    EXPECT_EQ(VipPanel::privileges(1),
              "可购买VIP1礼包\n黑市刷新次数上限2次\n副本挑战次数上限5次\n白银宝箱每日购买上限3次\n"
              "黄金宝箱每日购买上限1次\n每日赠送银币4次\n每日赠送时空水晶6次\n");
    EXPECT_EQ(VipPanel::privileges(2), "");
}

TEST_F(VipPanelsTest, TheRechargePanelRewritesOnlyTheLinesOfThePollsKeys) {
    vipRows(row(0, 0) + "," + row(1, 100) + "," + row(2, 300) + "," + row(10, 5000));
    hero(1, 120);
    RoleData::inst().setGold(40);
    auto panel = make<RechargePanel>();
    app->addChild(panel);
    EXPECT_EQ(textOf(panel->skin(), "vipTxt"), "vip权限等级：1");
    EXPECT_EQ(textOf(panel->skin(), "goldTxt"), "40");
    EXPECT_EQ(textOf(panel->skin(), "rechargeTxt"), "再充值180元宝,您可以升级为VIP2");

    UpdateData::inst().updateTo(Value::object({{"gold", 70}}));
    EXPECT_EQ(textOf(panel->skin(), "goldTxt"), "70");
    EXPECT_EQ(textOf(panel->skin(), "vipTxt"), "vip权限等级：1");
    EXPECT_EQ(textOf(panel->skin(), "rechargeTxt"), "再充值180元宝,您可以升级为VIP2");

    // A total without a level goes with the hero's level.
    UpdateData::inst().updateTo(Value::object({{"totalCharge", 250}}));
    EXPECT_EQ(textOf(panel->skin(), "rechargeTxt"), "再充值50元宝,您可以升级为VIP2");
    UpdateData::inst().updateTo(Value::object({{"vipLevel", 2}, {"totalCharge", 400}}));
    EXPECT_EQ(textOf(panel->skin(), "vipTxt"), "vip权限等级：2");
    EXPECT_EQ(textOf(panel->skin(), "rechargeTxt"), "") << "level 3 has no row";
    UpdateData::inst().updateTo(Value::object({{"vipLevel", 10}, {"totalCharge", 6000}}));
    EXPECT_EQ(textOf(panel->skin(), "rechargeTxt"), "vip已满级");

    // A reply that fails its reading changes nothing; a panel taken off follows the poll no more.
    EXPECT_ANY_THROW(UpdateData::inst().updateTo(Value::object({{"gold", 1}, {"totalCharge", -3}})));
    EXPECT_EQ(textOf(panel->skin(), "goldTxt"), "70");
    app->removeChild(panel.get());
    UpdateData::inst().updateTo(Value::object({{"gold", 90}}));
    EXPECT_EQ(textOf(panel->skin(), "goldTxt"), "70");
}
