#include "GuideFixture.h"
#include "game/assets/IconLoader.h"
#include "game/manager/FightingManager.h"
#include "game/view/guide/FightingGuidePanel.h"
#include "platform/display/Stage.h"

namespace {

constexpr const char* MODULES = R"([
  {"id": 1, "terms": 1, "terms_num": 0, "step": [11, 12, 13, 14]}
])";

constexpr const char* STEPS = R"([
  {"id": 11, "panelName": "main", "buttonName": "bagBtn", "type": 1, "button": "打开行囊",
   "spirit": ["少侠初入江湖，先看看行囊里有些什么。"], "angle": 1, "angle_x": 430, "angle_y": 800},
  {"id": 12, "panelName": "main", "buttonName": "1004", "type": 1, "button": "擂台", "spirit": ["0"],
   "angle": 2, "angle_x": 120, "angle_y": 300},
  {"id": 13, "panelName": "main", "buttonName": "roleBtn", "type": 1},
  {"id": 14, "panelName": "main", "type": 2, "npcName": "掌门", "roleIconId": 2,
   "spirit": ["山下妖气渐重。", "#弟子愿往一探。", "去吧，多加小心。"]},
  {"id": 15, "panelName": "main", "type": 2, "npcName": "掌门", "spirit": ["", "不会说到这里。"]},
  {"id": 73, "panelName": "fightingPanel", "type": 3, "spirit": ["妖兵来袭，看好了。"]},
  {"id": 74, "panelName": "fightingPanel", "type": 3, "spirit": ["0"]},
  {"id": 77, "panelName": "fightingPanel", "type": 3, "spirit": ["点选一个技能。"]},
  {"id": 21, "type": 1, "button": "左", "angle": 1, "angle_x": 100, "angle_y": 200},
  {"id": 22, "type": 1, "button": "右", "angle": 2, "angle_x": 100, "angle_y": 200},
  {"id": 23, "type": 1, "button": "上", "angle": 3, "angle_x": 100, "angle_y": 200}
])";

// The arrow's picture is 132 by 84 and nods by up to 10 towards what it points at.
constexpr double ARROW_LENGTH = 132;
constexpr double ARROW_THICKNESS = 84;
constexpr double NOD = 10;

}  // namespace

class GuideOverlaysTest : public GuideFixture {
protected:
    GuideOverlaysTest() { guides(MODULES, STEPS); }

    DisplayObject* hitAt(const Ref<DisplayObject>& target) const { return stage->hitTarget(middle(*target)); }
    static bool within(const DisplayObject* hit, const Ref<DisplayObject>& target) {
        for (auto* at = hit; at; at = at->parent())
            if (at == target.get()) return true;
        return false;
    }
    Ref<FightingGuidePanel> card() const {
        for (const auto& child : main->children())
            if (auto found = child.as<FightingGuidePanel>(); found && found->parent()) return found;
        return {};
    }
};

TEST_F(GuideOverlaysTest, AHighlightLeavesOnlyItsButtonToTap) {
    start(1);
    ASSERT_EQ(shades().size(), 1u);
    EXPECT_TRUE(lit(hud("bagBtn")));
    EXPECT_EQ(shades()[0]->x(), -640);
    EXPECT_EQ(shades()[0]->y(), -960);
    // The arrow and the bubble only point and talk: the button takes its own taps, and everything else the shade.
    EXPECT_TRUE(within(hitAt(hud("bagBtn")), hud("bagBtn")));
    for (const char* other : {"socialBtn", "chatBtn"}) EXPECT_TRUE(within(hitAt(hud(other)), shades()[0])) << other;
    EXPECT_TRUE(within(hitAt(map("city_1003")), shades()[0])) << "the map lies below the HUD's shade";

    ASSERT_TRUE(arrow() && arrow()->arrow());
    EXPECT_EQ(arrow()->arrow()->x(), 430);
    EXPECT_EQ(arrow()->arrow()->y(), 800);
    EXPECT_EQ(arrow()->arrow()->part<TextField>("guideArrowsText")->text(), "打开行囊");
    ASSERT_TRUE(bubble());
    EXPECT_EQ(bubble()->part<TextField>("talkText")->text(), "少侠初入江湖，先看看行囊里有些什么。");
    EXPECT_NEAR(bubble()->x() + bubble()->width() / 2, 320, 0.5);
    EXPECT_NEAR(bubble()->y() + bubble()->height() / 2, 510, 0.5);
    shot("guideHighlight");

    // Tapping the lit button opens the bag and moves the guide on.
    tap(middle(*hud("bagBtn")));
    EXPECT_TRUE(UIManager::inst().getCurOpenPanel());
    EXPECT_EQ(guide().currentGuideId_In, 12);
}

// A city's step shades the bottom bar as well, and the chat rests until the guide lights something else.
TEST_F(GuideOverlaysTest, TheExtraShadeCoversTheBottomBarAndRestsTheChat) {
    start(1);
    EXPECT_TRUE(main->chatSwitch());
    advance();
    EXPECT_TRUE(lit(map("city_1004")));
    EXPECT_FALSE(bubble()) << "\"0\" is no line";
    EXPECT_FALSE(main->chatSwitch());
    ASSERT_EQ(shades().size(), 2u);
    auto extra = shades()[0]->parent() == main->frontUI().get() ? shades()[0] : shades()[1];
    EXPECT_EQ(extra->parent(), main->frontUI().get());
    EXPECT_EQ(extra->y(), 800);
    EXPECT_TRUE(within(hitAt(hud("chatBtn")), extra));

    // The arrow of an angle-2 step is turned round about its own box, at the same place.
    auto picture = arrow()->arrow()->part<DisplayObject>("_display");
    EXPECT_EQ(arrow()->arrow()->x(), 120);
    EXPECT_EQ(arrow()->arrow()->y(), 300);
    EXPECT_EQ(picture->scaleX(), -1);
    EXPECT_NEAR(picture->x(), picture->width(), 0.5);
    shot("guideCity");

    advance();  // the head: a new extra shade in place of the old one
    EXPECT_EQ(shades().size(), 2u);
    EXPECT_FALSE(main->chatSwitch());
    turn([&] { main->guide(hud("bagBtn")); });
    EXPECT_TRUE(main->chatSwitch()) << "a highlight without the extra shade frees the chat";
    EXPECT_EQ(shades().size(), 1u);
}

// At the step's place, the tip lies on the middle of the box's left edge, of its right edge when turned round, and
// of its top edge when turned up, with the caption under the turned arrow then.
TEST_F(GuideOverlaysTest, AnArrowsTipIsWhereItsStepPointsHoweverItIsTurned) {
    struct Case {
        int step;
        Point tip;
    };
    for (auto [step, tip] :
         {Case{21, {100, 242}}, Case{22, {100 + ARROW_LENGTH, 242}}, Case{23, {100 + ARROW_THICKNESS / 2, 200}}}) {
        auto panel = make<ArrowsPanel>();
        turn([&] {
            app->addChild(panel);
            panel->setArrowsInfo(step);
        });
        Point at = app->globalToLocal(ArrowsPanel::tipOf(*panel->arrow()));
        EXPECT_LE(std::hypot(at.x - tip.x, at.y - tip.y), NOD)
            << "step " << step << " points at " << at.x << "," << at.y;
        Rect picture = panel->arrow()->part<DisplayObject>("_display")->bounds(app.get());
        Rect caption = panel->arrow()->part<DisplayObject>("guideArrowsText")->bounds(app.get());
        EXPECT_GE(caption.y, picture.bottom()) << "the caption covers the arrow of step " << step;
        if (step == 23) {
            EXPECT_NEAR(caption.x + caption.width / 2, picture.x + picture.width / 2, 0.5);
        }
        turn([&] { panel->removeFromParent(); });
    }
}

TEST_F(GuideOverlaysTest, EachQuitTakesAwayItsOwnOverlays) {
    start(1);
    turn([&] { main->quitTalk(); });
    EXPECT_FALSE(bubble());
    EXPECT_TRUE(arrow());
    EXPECT_EQ(shades().size(), 1u);
    turn([&] { main->quitGuide(); });
    EXPECT_FALSE(arrow());
    EXPECT_TRUE(shades().empty());

    advance();
    turn([&] { main->fightingGuide(74); });
    ASSERT_TRUE(card());
    turn([&] { main->removeAllGuide(); });
    EXPECT_FALSE(card());
    EXPECT_TRUE(shades().empty()) << "the extra shade goes too";
    EXPECT_FALSE(arrow());
    EXPECT_TRUE(main->chatSwitch());
}

// The guide coming to rest frees the bottom bar: the extra shade goes with the last step's overlays.
TEST_F(GuideOverlaysTest, TheGuideAtRestLeavesNoShade) {
    start(1);
    advance();
    ASSERT_FALSE(main->chatSwitch());
    turn([&] { guide().isGuide = false; });
    advance();
    EXPECT_TRUE(shades().empty());
    EXPECT_TRUE(main->chatSwitch());
}

// The character speaks first, the hero's own line ("#") brings his portrait to the front, and the tap after the
// last line ends the story and moves the guide on.
TEST_F(GuideOverlaysTest, AStoryTakesTurnsAndItsEndMovesTheGuideOn) {
    turn([&] { main->storyTalk(14); });
    auto told = story();
    ASSERT_TRUE(told);
    auto box = told->childAt(told->numChildren() - 2).as<Clip>()->part<Clip>("box");
    auto name = [&] { return box->part<TextField>("nameText")->text(); };
    auto talk = [&] { return box->part<TextField>("talkText")->text(); };
    auto front = [&] { return told->childAt(told->numChildren() - 1).as<IconLoader>()->url(); };
    EXPECT_EQ(name(), "掌门:");
    EXPECT_EQ(talk(), "山下妖气渐重。");
    EXPECT_EQ(front(), "assets/head/npc/2.png");
    shot("guideStory");

    click(told);
    EXPECT_EQ(name(), "青衣:");
    EXPECT_EQ(talk(), "弟子愿往一探。");
    EXPECT_EQ(front(), "assets/head/big/1001/1.png");
    click(told);
    EXPECT_EQ(name(), "掌门:");

    start(1);  // a module, so that the story's end has somewhere to go
    int before = guide().currentGuideId_In;
    click(told);
    EXPECT_FALSE(story());
    EXPECT_FALSE(told->parent());
    EXPECT_EQ(guide().currentGuideId_In, before + 1);
    EXPECT_TRUE(told->childAt(0).as<IconLoader>()->url().empty()) << "both portraits are let go";

    // A story whose first line is empty ends at once.
    int now = guide().currentGuideId_In;
    turn([&] { main->storyTalk(15); });
    EXPECT_FALSE(story());
    EXPECT_EQ(guide().currentGuideId_In, now + 1);
}

TEST_F(GuideOverlaysTest, BattleCardsGoOnTheBattleOrTheGuideWhenTapped) {
    start(1);
    // The opening card covers the whole screen; a tap anywhere moves the guide on.
    turn([&] { main->fightingGuide(73); });
    ASSERT_TRUE(card());
    EXPECT_TRUE(within(stage->hitTarget({20, 20}), card()));
    EXPECT_TRUE(within(stage->hitTarget({620, 940}), card()));
    shot("guideCard");
    tap({20, 20});
    EXPECT_FALSE(card());
    EXPECT_EQ(guide().currentGuideId_In, 12);

    // The skill card waits for the battle to take it away.
    turn([&] { main->fightingGuide(77); });
    tap(middle(*card()));
    EXPECT_TRUE(card());
    turn([&] { main->closeFightingGuide(); });
    EXPECT_FALSE(card());

    // Any other card shows its line as it stands and lets the battle go on; beside it the map takes the tap.
    turn([&] { main->fightingGuide(74); });
    auto shown = card();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(within(stage->hitTarget({10, 10}), shown));
    tap(middle(*shown));
    EXPECT_FALSE(card());
    EXPECT_EQ(guide().currentGuideId_In, 12) << "the battle goes on, not the guide";
}
