/*
 * Runs the dungeon screen as a player would: it is opened through the main view, picks a chapter
 * from progress, level and any chapter kept from a battle, and asks the gateway for that chapter's
 * stars. Taps on seals open a mission dialog, whose buttons lead to a sweep or a fight, and taps
 * on tabs and chapter cells make the screen ask again. State passes through the RoleData,
 * HeroDataNew and UIManager singletons, so a test sets them before the opening or tap that reads
 * them, and settles before it looks at the result.
 */
#include "EctypeFixture.h"
#include "game/controls/CustomTab.h"
#include "game/manager/GuideManager.h"
#include "game/view/panel/ectype/AlertPanel.h"
#include "game/view/panel/ectype/EctypeMopUpPanel.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/panel/ectype/RaidCell.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// What shows of a seal's marks, lock first: "L" lock, "N" not yet cleared, "P" cleared, "E" elite.
std::string marks(const Ref<Clip>& icon) {
    // The letters tell which parts are visible, not one state: an open seal not yet cleared reads
    // "NPE", a cleared normal one "P" and a cleared elite one "E".
    std::string shown;
    for (auto [mark, letter] : {std::pair{"icon_lock", 'L'}, std::pair{"icon_nopass", 'N'}, std::pair{"icon_pass", 'P'},
                                std::pair{"icon_elite", 'E'}})
        if (icon->part<DisplayObject>(mark)->visible()) shown += letter;
    return shown;
}

// The stars as frames, "-" for a hidden star.
std::string stars(const Ref<Clip>& icon) {
    std::string shown;
    // Frame 1 is an earned star and frame 2 a missing one, so a count of 2 reads "112".
    for (int i = 1; i <= 3; ++i) {
        auto star = icon->part<Clip>("star" + std::to_string(i));
        shown += star->visible() ? std::to_string(star->currentFrame()) : "-";
    }
    return shown;
}

}  // namespace

/// The dungeon screen opened from the world map.
class EctypePanelTest : public EctypeFixture {
protected:
    Ref<EctypePanel> open() {
        turn([&] { main->selfMotionOpenPanel(UIManager::ECTYPEPANEL); });
        // The seals' stars come with the RAID_STARS reply, so the panel is handed back after the
        // requests have been answered.
        settle();
        return main->ectypePanel();
    }
    static Ref<Clip> skin(const Ref<EctypePanel>& panel) { return panel->childAt(0).as<Clip>(); }
    Ref<AlertPanel> tapMission(const Ref<EctypePanel>& panel, std::size_t i) {
        // at() throws for a seal that is not there instead of reading past the list; the settling
        // lets the mission's count arrive before the dialog is read.
        tap(panel->missionIcons().at(i));
        settle();
        return panel->dialog();
    }
    static Ref<Clip> part(const Ref<AlertPanel>& dialog, const char* name) {
        // The dialog's clip is its second child, where the screen itself keeps its clip first.
        return dialog->childAt(1).as<Clip>()->part<Clip>(name);
    }
    static std::string text(const Ref<AlertPanel>& dialog, const std::string& name) {
        return dialog->childAt(1).as<Clip>()->part<TextField>(name)->text();
    }
};

TEST_F(EctypePanelTest, TheChapterFollowsTheProgressTheHerosLevelAndTheChapterKeptForAfterABattle) {
    struct Case {
        std::int32_t missionId;
        int level;
        std::int32_t kept;
        std::int32_t chapter;
    };
    for (Case c : {
             Case{0, 1, 0, 2001},           // a new player
             Case{200102, 30, 0, 2001},     // the next mission is in the same chapter
             Case{200103, 29, 0, 2001},     // the next chapter's mission asks level 30
             Case{200103, 30, 0, 2002},     // and now he has it
             Case{200201, 30, 0, 2002},     // the last mission: no next one
             Case{999999, 30, 0, 2001},     // a mission the table does not know
             Case{200201, 30, 2001, 2001},  // the chapter of the battle just fought
         }) {
        // The chapter is worked out from the last cleared mission: 200103 leads to 200201, which
        // asks level 30 and lies in chapter 2002, so level 29 stays in 2001 and level 30 moves on.
        // A kept chapter overrides this, as 2001 does in the last case, where progress alone gives
        // 2002.
        RoleData::inst().missionId = c.missionId;
        HeroDataNew::inst().setLevel(c.level);
        UIManager::inst().currentChooseRaidId = c.kept;
        auto panel = open();
        EXPECT_EQ(panel->currentRaidId, c.chapter) << c.missionId << " at level " << c.level;
        // Elite chapters are numbered 1000 above their normal twins, 2001 with 3001, whether or
        // not the tables hold the elite one.
        EXPECT_EQ(panel->currentEliteRaidId, c.chapter + 1000);
        EXPECT_EQ(sent("RAID_STARS").back()["cfgRaidId"], Value(c.chapter));
        EXPECT_EQ(UIManager::inst().currentChooseRaidId, 0) << "kept for one opening only";
        EXPECT_EQ(panel->parent(), main->frontUI().get());
    }
}

TEST_F(EctypePanelTest, SealsShowTheirLocksAndStarsOnTheirGridAndTheEliteTabHasItsOwnProgress) {
    RoleData::inst().missionId = 200101;
    RoleData::inst().raidCount = 8;
    auto panel = open();
    // Eight fights used leave 42, so the total is 50.
    EXPECT_EQ(skin(panel)->part<TextField>("fightTimesTxt")->text(), "总挑战次数剩余：42");
    std::vector<std::int32_t> strip;
    for (const auto& cell : panel->chapters()) strip.push_back(cell->raidId);
    EXPECT_EQ(strip, (std::vector<std::int32_t>{2001, 2002})) << "by their index, without chapter 2009";
    EXPECT_EQ(panel->chapters()[0]->look(), RaidCell::SELECTED);
    EXPECT_EQ(panel->chapters()[1]->look(), RaidCell::NORMAL);

    ASSERT_EQ(panel->missions(), (std::vector<std::int32_t>{200101, 200102, 200103}));
    const auto& icons = panel->missionIcons();
    // The hero is level 5 here and 200101 is the last mission cleared; 200102 asks level 3, 200103
    // level 20.
    EXPECT_EQ(marks(icons[0]), "P") << "cleared";
    EXPECT_EQ(marks(icons[1]), "NPE") << "opened by the cleared one";
    EXPECT_EQ(marks(icons[2]), "LNPE") << "level 20 is above the hero's 5";
    EXPECT_EQ(stars(icons[0]), "111");
    EXPECT_EQ(stars(icons[1]), "112");
    EXPECT_EQ(stars(icons[2]), "---") << "the reply had no count for it";
    // A seal's place comes from its row's x and y, counted from 1: x 3 gives 20 + 2 * 106 = 232,
    // and y 2 gives 90 + 209 = 299.
    EXPECT_EQ(icons[1]->x(), 20 + 106 * 2);
    EXPECT_EQ(icons[2]->y(), 90 + 209);
    look("dungeonScreen");

    // The elite tab: its first mission is open while no elite mission is cleared, whatever the normal progress.
    tap(skin(panel)->part<Clip>("tapBtn_2"));
    settle();
    EXPECT_EQ(sent("RAID_STARS").back()["cfgRaidId"], Value(3001));
    EXPECT_EQ(UIManager::inst().currentChooseRaidType, EctypePanel::ELITE);
    ASSERT_EQ(panel->missions(), (std::vector<std::int32_t>{300101, 300102}));
    EXPECT_EQ(marks(panel->missionIcons()[0]), "NPE");
    EXPECT_EQ(marks(panel->missionIcons()[1]), "LNPE");
    // 300102 names both 200102 and 300101 as its forerunners, so both kinds of progress are
    // raised. The tab already shown is tapped again so that the seals are drawn from the new
    // values.
    RoleData::inst().areaMissionId = 300101;
    RoleData::inst().missionId = 200102;
    tap(skin(panel)->part<Clip>("tapBtn_2"));
    settle();
    EXPECT_EQ(marks(panel->missionIcons()[0]), "E") << "a cleared elite mission";
    EXPECT_EQ(marks(panel->missionIcons()[1]), "NPE") << "both its normal and its elite mission are cleared";

    // Another chapter of the strip, still on the elite tab.
    turn([&] {
        // A chapter cell is chosen by a press and a release, here at the same point, so tap's bare
        // click is not used.
        panel->chapters()[1]->dispatch(MouseEvent(MouseEvent::MOUSE_DOWN, 300, 60));
        panel->chapters()[1]->dispatch(MouseEvent(MouseEvent::MOUSE_UP, 300, 60));
    });
    settle();
    EXPECT_EQ(panel->currentRaidId, 2002);
    EXPECT_EQ(sent("RAID_STARS").back()["cfgRaidId"], Value(3002));
    EXPECT_TRUE(panel->missionIcons().empty()) << "the elite chapter 3002 is not in the tables";
    EXPECT_EQ(panel->chapters()[0]->look(), RaidCell::NORMAL);
}

// Under a guide module the guide's seal is the one of the tab shown: the tabs take no tap till the module ends.
TEST_F(EctypePanelTest, TheTabsKeepStillWhileAGuideModuleRuns) {
    auto panel = open();
    std::size_t asked = sent("RAID_STARS").size();
    GuideManager::inst().isGuide = true;
    tap(skin(panel)->part<Clip>("tapBtn_2"));
    settle();
    EXPECT_EQ(sent("RAID_STARS").size(), asked);
    EXPECT_EQ(panel->currentRaidType, EctypePanel::NORMAL);
    EXPECT_EQ(skin(panel)->part<Clip>("tapBtn_2")->currentFrame(), CustomTab::NORMAL);
    EXPECT_EQ(skin(panel)->part<Clip>("tapBtn_1")->currentFrame(), CustomTab::SELECTED);

    // Besides showing that the tab works again, this clears a flag shared through the singleton,
    // which would otherwise stay set after this test.
    GuideManager::inst().isGuide = false;
    tap(skin(panel)->part<Clip>("tapBtn_2"));
    settle();
    EXPECT_EQ(sent("RAID_STARS").back()["cfgRaidId"], Value(3001));
    EXPECT_EQ(panel->currentRaidType, EctypePanel::ELITE);
}

TEST_F(EctypePanelTest, ALockedMissionsDialogAsksItsCountAndASweepShowsItsResultOverTheScreen) {
    auto panel = open();
    // Seal 2 is 200103, locked with no mission cleared and a hero of level 5. The 3 in its texts
    // is the gateway's count, and the 5 its challengeNum.
    auto dialog = tapMission(panel, 2);
    ASSERT_TRUE(dialog) << "a locked mission opens all the same";
    EXPECT_EQ(sent("RAID_COUNT_NUM").back()["cfgRaidMissionId"], Value(200103));
    EXPECT_EQ(text(dialog, "fbName"), "<古道>");
    EXPECT_EQ(text(dialog, "level"), "20");
    EXPECT_EQ(text(dialog, "num"), "3");
    EXPECT_EQ(text(dialog, "des"), "今日可挑战次数3/5");

    tap(part(dialog, "downFtBtn"));
    settle();
    EXPECT_EQ(sent("MOP_UP").back()["cfgRaidMissionId"], Value(200103));
    EXPECT_EQ(sent("MOP_UP").back()["account"], Value(3)) << "the count last heard";
    EXPECT_FALSE(panel->dialog());
    auto result = panel->childAt(panel->numChildren() - 1).as<EctypeMopUpPanel>();
    EXPECT_TRUE(result) << "the sweep result lies over the screen";
}

TEST_F(EctypePanelTest, DropsComeInPagesOfFourToTwoPagesWithTheirNamesEscaped) {
    RoleData::inst().missionId = 200101;
    auto panel = open();
    // Mission 200102 drops nine things: 10001, 10002, 10009 and 3101 fill page one, 3102 to 3105
    // page two, and 3106 would need a third. The first slot's frame 2 is the quality of 10001.
    auto dialog = tapMission(panel, 1);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(part(dialog, "right")->visible());
    EXPECT_EQ(part(dialog, "grid1")->part<Clip>("quality")->currentFrame(), 2);
    EXPECT_TRUE(dialog->childAt(1).as<Clip>()->part<TextField>("name2")->htmlText().find("&lt;b&gt;") !=
                std::string::npos);
    EXPECT_EQ(part(dialog, "grid3")->part<Container>("topLayer")->numChildren(), 1) << "a fragment's badge";
    look("missionDialog");
    tap(part(dialog, "right"));
    tap(part(dialog, "right"));
    EXPECT_EQ(dialog->page(), 1) << "no third page";
    // Page two: equipment 3102, then 3103 to 3105 that no table holds; the ninth drop, 3106, never shows.
    EXPECT_EQ(part(dialog, "grid1")->part<Container>("sp")->numChildren(), 1);
    EXPECT_EQ(part(dialog, "grid2")->part<Container>("sp")->numChildren(), 0);
    EXPECT_FALSE(part(dialog, "grid2")->part<Clip>("quality")->visible());
    tap(part(dialog, "left"));
    tap(part(dialog, "left"));
    EXPECT_EQ(dialog->page(), 0);

    // A mission without drops hides the list.
    tap(part(dialog, "closeBtn"));
    EXPECT_FALSE(panel->dialog());
    // Seal 0 is 200101, whose reward lists hold just a 0, which counts as no drop.
    auto bare = tapMission(panel, 0);
    EXPECT_FALSE(part(bare, "list")->visible());
}

TEST_F(EctypePanelTest, AFightIsLetInFirstThenAskedAndTheScreenReopensOnItsChapterAndTabOnce) {
    RoleData::inst().missionId = 200101;
    RoleData::inst().raidCount = 4;
    auto panel = open();
    tap(skin(panel)->part<Clip>("tapBtn_2"));
    settle();
    auto dialog = tapMission(panel, 0);
    tap(part(dialog, "handFtBtn"));
    settle();
    EXPECT_EQ(sent("ENTER_RAID").back()["cfgRaidMissionId"], Value(300101));
    Value battle = sent("BATTLE").back();
    EXPECT_EQ(battle["battleType"], Value(2)) << "the manual fight is stepped";
    EXPECT_EQ(battle["type"], Value(10));
    EXPECT_EQ(battle["idx"], Value(0));
    EXPECT_EQ(main->currentEctypeID, 300101);
    EXPECT_EQ(RoleData::inst().raidCount, 5);
    EXPECT_FALSE(panel->parent()) << "the screen closes for the battle";

    // After the battle the screen opens on the chapter and tab of the fight, and the next time by the rule.
    RoleData::inst().missionId = 200103;
    HeroDataNew::inst().setLevel(30);
    auto again = open();
    EXPECT_EQ(again->currentRaidId, 2001);
    EXPECT_EQ(again->currentRaidType, EctypePanel::ELITE);
    tap(skin(again)->part<Clip>("closeBtn"));
    EXPECT_FALSE(again->parent());
    // The kept chapter was spent by the opening above; the tab is set back by hand, and the rule
    // then gives 2002.
    UIManager::inst().currentChooseRaidType = EctypePanel::NORMAL;
    EXPECT_EQ(open()->currentRaidId, 2002);

    auto autoDialog = tapMission(main->ectypePanel(), 0);
    tap(part(autoDialog, "selfFtBtn"));
    settle();
    EXPECT_EQ(sent("BATTLE").back()["battleType"], Value(1)) << "the auto fight is the server's record";
}
