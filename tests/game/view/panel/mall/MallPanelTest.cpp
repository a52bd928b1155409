/*
 * Opens the mall panel over a small shop table and reads back its rows, then walks a three-step
 * guide through it. The fixture loads its tables before any panel exists, and the tests reach the
 * panel through UIManager's open slot. Clicks move the guide on, while direct calls to
 * mallGuideBtn ask for a target that may not be on show.
 */
#include "../../guide/GuideFixture.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/view/panel/mall/MallBuyAlert.h"
#include "game/view/panel/mall/MallPanel.h"
#include "platform/clip/Clip.h"

namespace {
// The first tab sells a pill and two rows that cannot be drawn; the yuanbao tab sells nothing.
constexpr const char* SHOP = R"([
  {"recordId": 1, "type": 1, "value": 999, "price": 5, "sellType": 4, "number": 1},
  {"recordId": 2, "type": 7, "value": 10001, "price": 5, "sellType": 4, "number": 1},
  {"recordId": 3, "type": 1, "value": 10001, "price": 10, "sellType": 4, "number": 5}
])";
constexpr const char* ITEMS = R"([{"cfgItemId": 10001, "name": "回春丹", "icon": 10001, "quality": 2, "type": 8}])";
// Tab names in the guide and parts of the skin are numbered apart: the step for mall_type3 lights
// the part type2.
constexpr const char* STEPS = R"([
  {"id": 1, "panelName": "mallPanel", "buttonName": "mall_type3", "type": 1},
  {"id": 2, "panelName": "mallPanel", "buttonName": "buyBtn", "type": 1},
  {"id": 3, "panelName": "mallPanel", "buttonName": "mallOkBtn", "type": 1}
])";
constexpr const char* MODULES = R"([{"id": 1, "terms": 1, "terms_num": 0, "step": [1, 2, 3]}])";
}  // namespace

/// The mall in the world map's panel slot, with goods and guide tables of the test's own.
class MallPanelTest : public GuideFixture {
protected:
    MallPanelTest() {
        tables({{"cfg_shop", Json::parse(SHOP).value},
                {"cfg_item", Json::parse(ITEMS).value},
                {"cfg_guide", Json::parse(MODULES).value},
                {"cfg_newbie_guide", Json::parse(STEPS).value}});
    }
    // Empty when no panel is open or the open one is not a mall, which is how the toggle test sees
    // the mall closed.
    static Ref<MallPanel> mall() { return UIManager::inst().getCurOpenPanel().as<MallPanel>(); }
};

TEST_F(MallPanelTest, TheMallButtonTogglesTheMallWhoseRowsWithoutGoodsAreLeftOut) {
    click(hud("mallBtn"));
    ASSERT_TRUE(mall());
    EXPECT_EQ(mall()->type(), MallPanel::MALL);
    // Of the three goods, 999 is in no item table and kind 7 is unknown, so only the row for 10001
    // remains.
    ASSERT_EQ(mall()->list()->content().size(), 1u) << "a missing item and an unknown kind are skipped";
    click(hud("mallBtn"));
    EXPECT_FALSE(mall());
}

// The guide's steps light what is there and nothing when it is not: no first row, no dialog.
TEST_F(MallPanelTest, TheGuideLightsOnlyWhatTheMallShows) {
    turn([] { UIManager::inst().openPanelInMain<MallPanel>(false, MallPanel::mall()); });
    auto panel = mall();
    ASSERT_TRUE(panel);
    start(1);
    EXPECT_TRUE(lit(panel->skin()->part<DisplayObject>("type2")));
    click(panel->skin()->part<DisplayObject>("type2"));
    EXPECT_EQ(guide().currentGuideId_In, 2);
    EXPECT_TRUE(panel->list()->content().empty());
    EXPECT_TRUE(shades().empty()) << "no first row to light";
    // Asked for out of turn, since the guide stands at step 2. The buy dialog opens only with a
    // row's buyBtn.
    turn([&] { panel->mallGuideBtn(GuideManager::mallOkBtn); });
    EXPECT_TRUE(shades().empty()) << "no dialog to light";

    click(panel->skin()->part<DisplayObject>("type1"));
    EXPECT_EQ(guide().currentGuideId_In, 3);
    turn([&] { panel->mallGuideBtn(GuideManager::buyBtn); });
    auto first = panel->list()->content().front().as<Clip>();
    EXPECT_TRUE(lit(first->part<DisplayObject>("buyBtn")));
    // The last child is drawn on top, so the lit button inside the list is not covered by the
    // shade.
    EXPECT_EQ(panel->skin()->childIndex(panel->list().get()), panel->skin()->numChildren() - 1)
        << "the list lies over the extra shade";
    click(first->part<DisplayObject>("buyBtn"));
    ASSERT_TRUE(panel->buyAlert());
    turn([&] { panel->mallGuideBtn(GuideManager::mallOkBtn); });
    EXPECT_TRUE(lit(panel->buyAlert()->okBtn()));
}
