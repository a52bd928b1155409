#include "Journey.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/GuideRequest.h"
#include "game/view/Main.h"
#include "game/view/guide/GuidePanel.h"
#include "game/view/guide/GuideStoryPanel.h"
#include "game/view/panel/ectype/AlertPanel.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "platform/clip/Clip.h"

namespace {

// A warrior who has just come into the game: no guide module done, no mission cleared.
constexpr const char* NEW_HERO = R"({
  "roleData": {"roleId": 700010, "name": "青衣", "sex": 1, "guideId": 0, "missionId": 0},
  "hero": {"heroId": 9, "job": 1001, "level": 1, "experience": 0}
})";

// A story longer than this is not one the guide tells.
constexpr int MOST_LINES = 20;

}  // namespace

// A new hero is led from his first story to his first guided battle, one lit control at a time.
class GuideJourney : public Journey {
protected:
    GuideJourney() {
        state(NEW_HERO);
        play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn");
        settle();  // the first story's report
        play().tap("NoticePanel/okBtn").wait(300);
    }

    static Ref<Main> main() { return Main::instance(); }
    static GuideManager& guide() { return GuideManager::inst(); }
    /// Reads the story to its end, a tap a line.
    void readStory() {
        play().until([] { return bool(main()->story()); }, "a story");
        settle();
        Ref<GuideStoryPanel> told = main()->story();
        for (int line = 0; line < MOST_LINES && told->parent(); ++line) play().tap("guideStoryPanel").wait(100);
        EXPECT_FALSE(told->parent()) << "the story ends";
    }
    void tapLit(const DisplayObject& button) {
        ASSERT_TRUE(lit(button)) << button.name() << " at step " << guide().currentGuideId_In;
        play().tap(button);
    }

    /// Follows the guide from the first story to the mission dialog, whose manual fight it lights.
    Ref<DisplayObject> toTheManualFight() {
        shot("guideFirstStory.png");
        readStory();  // waking on the mountain
        readStory();  // the map, as the herb girl tells it
        EXPECT_EQ(guide().currentGuideId, 3);
        settle();
        EXPECT_NE(last("GUIDE").find(R"("guideId":2)"), std::string::npos) << "both stories are done for the server";

        // The dungeon city is lit, and the bottom bar shaded with the chat at rest.
        auto city = main()->midUI()->part<DisplayObject>("city_1003");
        EXPECT_FALSE(main()->chatSwitch());
        play().wait(500);
        shot("guideCity.png");
        tapLit(*city);
        play().until([] { return main()->ectypePanel() && !main()->ectypePanel()->missionIcons().empty(); },
                     "the dungeon's missions");
        settle();

        // Its first mission, then the dialog's manual fight.
        EXPECT_EQ(guide().currentGuideId_In, 14);
        tapLit(*main()->ectypePanel()->missionIcons().front());
        play().until([] { return bool(main()->ectypePanel()->dialog()); }, "the mission dialog");
        settle();
        EXPECT_EQ(guide().currentGuideId_In, 15);
        auto manual = main()->ectypePanel()->dialog()->childAt(1).as<Clip>()->part<DisplayObject>("handFtBtn");
        play().wait(300);
        shot("guideManualFight.png");
        return manual;
    }
};

TEST_F(GuideJourney, ANewHeroIsLedByLitControlsFromHisFirstStoryIntoHisFirstBattle) {
    tapLit(*toTheManualFight());

    // The battle opens with the guide's battle steps under way; its cards wait for the battle's loading.
    play().until([] { return bool(FightingManager::inst().panel()); }, "the battle");
    EXPECT_EQ(guide().currentGuideId_In, 73);
    EXPECT_TRUE(FightingManager::inst().isFightGuide);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The dialog's manual fight waits on the server letting the hero in. A refused or garbled answer is told, and the
// button is lit again for another tap, which goes into the battle.
TEST_F(GuideJourney, AFailedEntryToTheGuidedBattleIsToldAndItsButtonLitAgain) {
    Ref<DisplayObject> manual = toTheManualFight();
    next(R"({"command": "ENTER_RAID", "action": "refuse", "code": 1003})");
    next(R"({"command": "ENTER_RAID", "action": "garble"})");
    for (const char* told : {"参数错误", GuideRequest::FAILED}) {
        tapLit(*manual);
        play().untilText(told);
        settle();
        shot(std::string("guided-fight-failed-") + (told == GuideRequest::FAILED ? "garbled" : "refused") + ".png");
        EXPECT_FALSE(FightingManager::inst().panel()) << told;
        EXPECT_EQ(guide().currentGuideId_In, 15) << told;
    }
    tapLit(*manual);
    play().until([] { return bool(FightingManager::inst().panel()); }, "the battle");
    EXPECT_EQ(guide().currentGuideId_In, 73);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
