/*
 * Drives the tribulation panel from opening to closing: the constructor fills two small tables, a
 * test sets the grade and whether it can be fought, and the gateway's DUJIE_INFO reply carries
 * both to the panel. The tests then tap its buttons, let the requests settle, and compare the
 * commands sent, the silver left and the texts on the panel's first child. The reply is built when
 * the request is answered, so grade and canFight must be set before the opening or the tap that
 * asks.
 */
#include <atomic>

#include "../ectype/EctypeFixture.h"
#include "game/assets/IconLoader.h"
#include "game/data/cfg/CfgGrade.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/duJie/DujiePanel.h"
#include "game/view/panel/role/RolePanelNew.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

/// The tribulation over a loopback gateway that names the grade the test sets.
class DujiePanelTest : public EctypeFixture {
protected:
    DujiePanelTest() {
        tables({{"cfg_grade", rows(R"([
                   {"recordId": 1, "grade": "练气", "price": 5000, "effectType": [2], "effectValue": [30],
                    "monsters": [5001, 5901, 5002]},
                   {"recordId": 2, "grade": "筑基", "price": 9000, "effectType": [2, 3], "effectValue": [40, 40],
                    "monsters": [5001]}
                 ])")},
                {"cfg_monster", rows(R"([
                   {"cfgMonsterId": 5001, "face": 5001, "type": 1},
                   {"cfgMonsterId": 5002, "face": 5002, "type": 1},
                   {"cfgMonsterId": 5901, "face": 5901, "type": 4}
                 ])")}});
        // Job 1001 is the warrior, whose attack name 物理攻击 is expected later; 12000 silver covers
        // the 5000 of grade 1 and leaves 7000.
        HeroDataNew::inst().job = 1001;
        RoleData::inst().setSilver(12000);
    }

    TestGateway::Reply answerOf(const TestGateway::Received& r) override {
        // The current record is one below the grade on offer, so grade 1 reports 0 and grade 2
        // reports 1, the values the first test finds in RoleData's recordId.
        if (r.envelope["command"].text() == "DUJIE_INFO")
            return TestGateway::ok(
                {{"recordId", grade.load()}, {"recordIdNow", grade.load() - 1}, {"canFight", canFight.load()}});
        return EctypeFixture::answerOf(r);
    }

    Ref<DujiePanel> open() {
        auto panel = make<DujiePanel>();
        turn([&] { main->midUI()->addChild(panel); });
        settle();
        return panel;
    }
    static Ref<Clip> skin(const Ref<DujiePanel>& panel) { return panel->childAt(0).as<Clip>(); }
    static std::string text(const Ref<DujiePanel>& panel, const char* name) {
        return skin(panel)->part<TextField>(name)->text();
    }

    // Atomic because the test body writes them while answerOf reads them from within the gateway,
    // which may run on a thread of its own.
    std::atomic<int> grade = 1;
    std::atomic<bool> canFight = true;
};

TEST_F(DujiePanelTest, TheGradeShowsItsBossAndBonusAndAnAcceptedFightCostsItsPriceOnce) {
    auto panel = open();
    EXPECT_EQ(sent("DUJIE_INFO").size(), 1u);
    EXPECT_EQ(RoleData::inst().recordId, 0);
    EXPECT_EQ(text(panel, "monsterName"), "练气");
    EXPECT_EQ(text(panel, "attTxt"), "攻击   +30") << "the name, its one space, then two more";
    auto boss = skin(panel)->part<Container>("monsterSp")->childAt(0).as<IconLoader>();
    EXPECT_EQ(boss->url(), "assets/monster/5901.png") << "the last monster that is not a follower";
    look("tribulation");

    // Raised before the fight is accepted, so that the request following the battle already gets
    // grade 2 while the fight itself is still priced at grade 1.
    grade = 2;
    tap(skin(panel)->part<Clip>("dujieBtn"));
    ASSERT_EQ(Alert::openCount(), 1);
    tap(Alert::okBtn());
    settle();
    Value battle = sent("BATTLE").back();
    EXPECT_EQ(battle["type"], Value(11));
    EXPECT_EQ(battle["battleType"], Value(1));
    EXPECT_EQ(battle["idx"], Value(0));
    EXPECT_EQ(RoleData::inst().silver(), 7000);
    EXPECT_EQ(sent("DUJIE_INFO").size(), 2u) << "the next grade is asked at once";
    EXPECT_EQ(RoleData::inst().recordId, 1);
    // A warrior's grade of several attacks.
    EXPECT_EQ(text(panel, "attTxt"), "物理攻击  +40");
    EXPECT_EQ(skin(panel)->part<Container>("monsterSp")->childAt(0).as<IconLoader>()->url(), "")
        << "a grade of followers only has no boss to show";

    tap(skin(panel)->part<Clip>("backBtn"));
    EXPECT_FALSE(panel->parent());
    EXPECT_FALSE(UIManager::inst().specialPanel);
}

TEST_F(DujiePanelTest, AGradeThatCannotBeFoughtDisablesTheButtonAndTheConfirmationNamesThePrice) {
    canFight = false;
    auto panel = open();
    auto fight = skin(panel)->part<Clip>("dujieBtn");
    EXPECT_EQ(fight->currentFrame(), 4);
    tap(fight);
    EXPECT_EQ(Alert::openCount(), 0);

    canFight = true;
    // canFight reaches a panel through its reply, so the changed value is seen by opening a second
    // panel.
    auto again = open();
    tap(skin(again)->part<Clip>("dujieBtn"));
    ASSERT_EQ(Alert::openCount(), 1);
    // The alert is found among the app's children by its symbol; if none matches, the text stays
    // empty and the comparison fails.
    std::string shown;
    for (const auto& child : app->children())
        if (auto box = child.as<Clip>(); box && box->symbol() == "AlertFrame")
            shown = box->part<TextField>("txt")->text();
    EXPECT_EQ(shown, "\n渡劫需要5000银子祭天！现在开始渡劫吗？");
    EXPECT_EQ(DujiePanel::attributeName(3), "魔力\u3000\u3000 ");
    EXPECT_EQ(DujiePanel::attributeName(11), "");
    EXPECT_EQ(DujiePanel::attackName("降魔师"), "道术攻击");
}

TEST_F(DujiePanelTest, TheCharacterScreensButtonLaysTheTribulationOnTheMapLayerInItsPlace) {
    HeroDataNew::inst().setLevel(RolePanelNew::TRIBULATION_LEVEL);
    turn([] { UIManager::inst().openPanelInMain<RolePanelNew>(); });
    auto role = UIManager::inst().getCurOpenPanel();
    tap(role->childAt(0).as<Clip>()->part<Clip>("dujieBtn"));
    settle();
    auto tribulation = UIManager::inst().specialPanel;
    ASSERT_TRUE(dynamic_cast<DujiePanel*>(tribulation.get()));
    EXPECT_EQ(tribulation->parent(), main->midUI().get());
    EXPECT_FALSE(UIManager::inst().isopen<RolePanelNew>());
    EXPECT_EQ(sent("DUJIE_INFO").size(), 1u);
}
