#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/SkillManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/guide/GuidePanel.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/panel/fightingMap/FightSkillBar.h"
#include "game/view/panel/fightingMap/FightingPanel.h"
#include "game/view/panel/skill/SkillPanelNew.h"
#include "game/view/panel/skill/skillTips.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

/// A swordsman of `level` who has learned every skill of his job, the first two set, with points to spend.
nlohmann::json swordsman(int level, int guideId, int experience = 0, int missionId = 200105, int points = 5) {
    nlohmann::json skills = nlohmann::json::array();
    for (int id : {2001, 2002, 2003, 2004, 2013, 2014, 2015, 2016, 2017, 2018, 2019})
        skills.push_back({{"cfgSkillId", id}, {"idx", id == 2001 ? 1 : id == 2002 ? 2 : 0}, {"level", 1}});
    return {{"roleData",
             {{"roleId", 700020},
              {"name", "青衣"},
              {"sex", 1},
              {"guideId", guideId},
              {"missionId", missionId},
              {"silver", 100000},
              {"skillPoint", points}}},
            {"hero", {{"heroId", 9}, {"job", 1001}, {"level", level}, {"experience", experience}}},
            {"skills", skills}};
}

constexpr const char* QUIT = "FightingPanelJiesuan/quitBtn";

}  // namespace

// The skill screen from the world map's skill button, against the practice gateway.
class SkillJourney : public BattleJourney {
protected:
    static Ref<SkillPanelNew> screen() { return UIManager::inst().getCurOpenPanel().as<SkillPanelNew>(); }
    static std::string text(const Ref<Clip>& clip, const char* name) { return clip->part<TextField>(name)->text(); }
    void tapCell(int n) {
        // The tip lies over the cells; a tap on it puts it away first.
        if (screen()->tip() && screen()->tip()->visible()) play().tap(*screen()->tip()->skin());
        play().tap(*screen()->cell(n)).wait(100);
    }
    // The panel's veil covers the skill button, so the screen closes by its own button.
    void closeScreen() {
        play().tap(*screen()->skin()->part<DisplayObject>("closeBtn")).wait(100);
        EXPECT_FALSE(screen());
    }
    void tapTip(const char* button) {
        play().tap(*screen()->tip()->skin()->part<Clip>(button));
        settle();
        play().wait(100);
    }
    /// From the world map into the first mission's battle, and the bar it offers.
    Ref<FightSkillBar> fight() {
        fightFirstMission();
        play().wait(1500);
        return battle()->skillBar();
    }
    void fightToTheEnd() {
        play().tap("FightingPanel/speedMc");
        play().until(QUIT).tap(QUIT).until("ectypePanelMc");
        settle();
        play().tap("ectypePanelMc/closeBtn").wait(500);
    }
};

TEST_F(SkillJourney, TheSkillButtonTogglesTheScreenWhoseUpgradesUsesAndTakeOutsReachTheBattle) {
    enter(swordsman(39, GUIDE_DONE));
    play().tap("skillBtn").until("skillPanelNew");
    ASSERT_TRUE(screen());
    for (int n : {4, 8}) EXPECT_TRUE(screen()->slot(n)->part<DisplayObject>("lock")->visible()) << n;
    EXPECT_FALSE(screen()->cell(12)->visible()) << "eleven skills";
    play().wait(1500);
    shot("skills.png");

    // Two upgrades take the third skill to the top.
    tapCell(3);
    EXPECT_EQ(text(screen()->tip()->skin(), "skillNum"), "1");
    play().wait(500);
    shot("skill-tip.png");
    tapTip("skillUpBtn");
    EXPECT_EQ(text(screen()->cell(3), "level"), "2");
    EXPECT_EQ(text(screen()->skin(), "skill_nun"), "4");
    tapCell(3);
    tapTip("skillUpBtn");
    tapCell(3);
    EXPECT_EQ(text(screen()->tip()->skin(), "level"), "3");
    EXPECT_EQ(text(screen()->tip()->skin(), "skillNum"), "满级");
    EXPECT_EQ(RoleData::inst().skillPoint, 2);

    // Used, it fills the group's first free slot; pressed and let go, the first slot's skill comes out.
    tapTip("useBtn");
    EXPECT_NE(last("SKILL_SET").find(R"("skillIndex":3)"), std::string::npos) << last("SKILL_SET");
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_3"], 2003);
    play().tap(*screen()->slot(1));
    settle();
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_1"], 0);
    tapCell(8);
    tapTip("useBtn");
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_5"], 2016) << "a passive skill goes to its own group";
    play().wait(1000);
    shot("skills-placed.png");

    // Reopened, at once, before the pictures have come: a press still takes the skill out.
    closeScreen();
    play().tap("skillBtn");
    ASSERT_TRUE(screen());
    play().tap(*screen()->slot(5));
    settle();
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_5"], 0);
    EXPECT_EQ(SkillManager::inst().skillIdArr, (std::vector<std::int32_t>{2002, 2003}));
    closeScreen();

    auto bar = fight();
    EXPECT_TRUE(bar->slotPicture(2003)) << "the skill used is offered";
    EXPECT_FALSE(bar->slotPicture(2001)) << "the skill taken out is not";
    fightToTheEnd();
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The server has the last word on a slot: a reply placing nowhere is no success, and one placing a skill over
// another leaves that one out of the next battle.
TEST_F(SkillJourney, ScriptedPlacingsAndRefusalsAreTakenAsTheServerSays) {
    enter(swordsman(40, GUIDE_DONE));
    play().tap("skillBtn").until("skillPanelNew");
    for (int n : {4, 8}) EXPECT_FALSE(screen()->slot(n)->part<DisplayObject>("lock")->visible()) << n;

    next(R"({"command": "SKILL_SET", "action": "reply", "data": {"cfgSkillId": 2003, "idx": 0}})");
    tapCell(3);
    tapTip("useBtn");
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_3"], 0);

    next(R"({"command": "SKILL_SET", "action": "reply", "data": {"cfgSkillId": 2003, "idx": 1}})");
    tapCell(3);
    tapTip("useBtn");
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_1"], 2003);
    EXPECT_EQ(SkillManager::inst().skillDic.at(2001)->idx, 0) << "the skill it displaced leaves the preset";

    next(R"({"command": "SKILL_UP", "action": "refuse", "code": 1100})");
    tapCell(1);
    tapTip("skillUpBtn");
    play().untilText("技能点不足");
    EXPECT_EQ(text(screen()->cell(1), "level"), "1");
    next(R"({"command": "SKILL_DWON", "action": "garble"})");
    play().tap(*screen()->slot(2));
    settle();
    EXPECT_EQ(SkillPanelNew::skill_IdDic()["skill_2"], 2002) << "a garbled answer takes nothing out";
    closeScreen();

    auto bar = fight();
    EXPECT_TRUE(bar->slotPicture(2003));
    EXPECT_FALSE(bar->slotPicture(2001)) << "not in the preset on the client";
    fightToTheEnd();
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The skill guide starts at level 3, which the second mission brings a new hero to, and is played by its lit
// controls to its end.
TEST_F(SkillJourney, ANewHeroIsLedThroughTheSkillScreenAtLevelThree) {
    enter(swordsman(2, 4, 240, 200102, 2));
    ASSERT_FALSE(GuideManager::inst().isGuide);
    fight();
    play().tap("FightingPanel/speedMc");
    play().until([] { return HeroDataNew::inst().level() == 3; }, "level 3");
    play().until([] { return GuideManager::inst().currentGuideId_In == 101; }, "the skill guide");
    play().wait(500);
    shot("guide-skill-button.png");
    tapLit(*Main::instance()->frontUI()->part<DisplayObject>("skillBtn"));
    play().until("skillPanelNew").wait(500);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 102);
    tapLit(*screen()->cell(1));
    play().wait(300);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 103);
    settle();
    EXPECT_NE(last("GUIDE").find(R"("guideId":10)"), std::string::npos) << "the module is done for the server";
    shot("guide-skill-upgrade.png");
    tapLit(*screen()->tip()->skin()->part<DisplayObject>("skillUpBtn"));
    settle();
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 104);
    EXPECT_FALSE(screen()->tip()->parent()) << "a guided upgrade takes the tip away";
    play().wait(300);
    shot("guide-skill-close.png");
    tapLit(*screen()->skin()->part<DisplayObject>("closeBtn"));
    play().wait(300);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(GuideManager::inst().isGuide);
    EXPECT_EQ(RoleData::inst().skillPoint, 2 + 1 - 1) << "the mission's point, less the upgrade's";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Random play over a hero a mission short of the skill guide, with the gateway misbehaving now and then, finds
// its way back to the world map.
TEST_F(SkillJourney, RandomPlayOverAHeroNearTheSkillGuideEndsOnTheMap) {
    state(swordsman(2, 4, 240, 200102, 2).dump());
    faults(7);
    play().monkey(7, 200);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(SkillJourney, OpeningAndClosingTheScreenTwoHundredTimesLeavesNothingAlive) {
    enter(swordsman(39, GUIDE_DONE));
    expectRoundsLeaveNothing([&] {
        play().tap("skillBtn");
        closeScreen();
    });
}
