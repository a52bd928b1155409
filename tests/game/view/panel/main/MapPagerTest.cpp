#include <gtest/gtest.h>

#include "../../../DocumentFixture.h"
#include "framework/ui/controls/MainContent.h"
#include "framework/ui/controls/PageIcon.h"
#include "game/view/panel/main/MapPager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/FrameTicks.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

/// The world map's own layer and the indicator's art, as the map would hold them.
class MapPagerTest : public DocumentFixture {
protected:
    MapPagerTest() {
        // The map as two pages: ground under the painted page and the one beside it.
        auto ground = make<Shape>();
        ground->graphics().beginFill(0x445566);
        ground->graphics().drawRect(0, 0, 640 + 840, 960);
        map->addChildAt(ground, 0);
        app->addChild(map);
        indicator->setPosition(320, 900);
        app->addChild(indicator);
        pager = make<MapPager>(map, indicator);
    }

    // A slow finger from one point to another, then lifted.
    void swipe(double fromX, double toX) {
        constexpr int steps = 10;
        turn([&] { stage->touchBegin(1, {fromX, 480}); });
        for (int i = 1; i <= steps; ++i) turn([&] { stage->touchMove(1, {fromX + (toX - fromX) * i / steps, 480}); });
        turn([&] { stage->touchEnd(1, {toX, 480}); });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            turn([] { FrameTicks::send(); });
            turn([&] { stage->frame(); });
        }
    }
    int lit() const {
        for (int i = 0; i < indicator->numChildren(); ++i)
            if (auto bead = indicator->childAt(i).as<Clip>(); bead && bead->currentFrame() == 2) return i;
        return -1;
    }

    Ref<Clip> map = Library::current().create("worldUI");
    Ref<Clip> indicator = Library::current().create("mapPages");
    Ref<MapPager> pager;
};

TEST_F(MapPagerTest, ASlideTurnsThePageTheIndicatorFollowsAndTheCitiesRestMeanwhile) {
    frames(1);
    int first = lit();
    EXPECT_EQ(pager->pages()->currentPage(), 1);

    swipe(600, 100);  // 500 pixels at the pager's pace moves the map 200: past the 80 that turn a slow page
    EXPECT_FALSE(map->mouseChildren()) << "a city could be tapped while the map slides";
    frames(60);
    EXPECT_EQ(pager->content()->currentPosi, 1);
    EXPECT_TRUE(map->mouseChildren());
    EXPECT_EQ(pager->pages()->currentPage(), 2);
    EXPECT_NE(lit(), first);
    EXPECT_NE(lit(), -1);

    swipe(100, 600);
    frames(60);
    EXPECT_EQ(pager->content()->currentPosi, 0);
    EXPECT_EQ(lit(), first);
    shot("mapPager");
}
