/*
 * Checks how the message box, the shade and the town call into the guide. The first test lights a
 * control directly, the second places a bare shade and reads its arrow back in screen coordinates,
 * and the third runs a module and follows its current step through the town.
 */
#include "GuideFixture.h"
#include "game/view/compement/Alert.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* STEPS = R"([
  {"id": 21, "panelName": "main", "type": 1, "button": "确定", "angle": 1, "angle_x": 300, "angle_y": 500},
  {"id": 22, "panelName": "main", "type": 1, "button": "返回", "angle": 2, "angle_x": 40, "angle_y": 60},
  {"id": 31, "panelName": "composePanel", "type": 1}, {"id": 32, "panelName": "composePanel", "type": 1},
  {"id": 33, "panelName": "composePanel", "type": 1}, {"id": 34, "panelName": "composePanel", "type": 1}
])";
constexpr const char* MODULES = R"([{"id": 1, "terms": 1, "terms_num": 0, "step": [31, 32, 33, 34]}])";
}  // namespace

class GuideHooksTest : public GuideFixture {
protected:
    // Each test loads fresh tables, because a running module takes its steps out of the table's
    // own rows.
    GuideHooksTest() { guides(MODULES, STEPS); }
};

TEST_F(GuideHooksTest, TheMessageBoxLightsItsOkButtonOnlyByThatName) {
    turn([] { Alert::guide("okBtn"); });
    EXPECT_TRUE(shades().empty()) << "no box yet";
    turn([] { Alert::show("确定删除好友？", Alert::NOTICE); });
    turn([] { Alert::guide("closeBtn"); });
    EXPECT_TRUE(shades().empty());
    turn([] { Alert::guide("okBtn"); });
    EXPECT_TRUE(lit(Alert::okBtn()));
}

TEST_F(GuideHooksTest, TheShadesOwnArrowStandsWhereTheStepSaysOnTheScreen) {
    struct Case {
        int step;
        double x, y, captionX, pictureScale;
    };
    // The shade stands at its offset, so the arrow matches the row's angle_x and angle_y on the
    // screen only if that offset is cancelled out.
    auto shade = make<GuidePanel>();
    shade->setPosition(GuidePanel::OFFSET_X, GuidePanel::OFFSET_Y);
    app->addChild(shade);
    for (const Case& c : {Case{21, 300, 500, 20, 1}, Case{22, 40, 60, 65, -1}}) {
        shade->setArrowsInfo(c.step, 1, 2, 3, 4);
        ASSERT_TRUE(shade->arrow());
        EXPECT_EQ(shade->arrow()->localToGlobal({0, 0}).x, c.x) << c.step;
        EXPECT_EQ(shade->arrow()->localToGlobal({0, 0}).y, c.y) << c.step;
        EXPECT_EQ(shade->arrow()->part<TextField>("guideArrowsText")->x(), c.captionX) << c.step;
        EXPECT_EQ(shade->arrow()->part<DisplayObject>("_display")->scaleX(), c.pictureScale) << c.step;
    }
    EXPECT_EQ(shade->numChildren(), 2) << "one arrow at a time";
    // No row has id 99, so the arrow of step 22 goes and none replaces it.
    shade->setArrowsInfo(99);
    EXPECT_FALSE(shade->arrow());
}

TEST_F(GuideHooksTest, TheTownMovesTheGuideOnWhenEnteredAndFromItsForgeAndWayOut) {
    // Four steps allow three moves, 31 to 34, with the module still on a step at the end.
    start(1);
    EXPECT_EQ(guide().currentGuideId_In, 31);
    turn([&] { main->gotoTown(1002); });
    EXPECT_EQ(guide().currentGuideId_In, 32);
    click(main->midUI()->part<DisplayObject>("forgeBtn"));
    EXPECT_EQ(guide().currentGuideId_In, 33);
    click(main->midUI()->part<DisplayObject>("yewaiBtn"));
    EXPECT_EQ(guide().currentGuideId_In, 34);
    EXPECT_TRUE(main->midUI()->findPart<DisplayObject>("city_1003")) << "the map is back before the guide moves";
}
