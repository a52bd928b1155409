/*
 * Compares what is painted, measured and hit when parts of the stage are clear, hidden or cut off
 * by a scroll rectangle. Where nothing else takes the point, the stage itself is the target.
 */
#include "PaintFixture.h"

class HitsAndScrolling : public PaintFixture {};

TEST_F(HitsAndScrolling, InvisibleFillsCatchTapsButHiddenAndScrolledAwayPartsDoNot) {
    auto clear = stage->addChild(box(0, 0, 20, 20, 0x000000, 0));
    auto hidden = stage->addChild(box(30, 0, 20, 20));
    hidden->setVisible(false);
    auto hiddenHolder = stage->addChild(make<Sprite>());
    auto inHidden = hiddenHolder->addChild(box(60, 0, 20, 20));
    hiddenHolder->setVisible(false);

    EXPECT_EQ(stage->hitTarget({10, 10}), clear.get());
    EXPECT_EQ(paintedAt(10, 10), white);
    EXPECT_EQ(stage->hitTarget({40, 10}), stage.get());
    EXPECT_EQ(stage->hitTarget({70, 10}), stage.get());
    // The box itself is visible; its hidden parent is enough to make the direct test fail too.
    EXPECT_FALSE(inHidden->hitTestPoint({70, 10}));
}

// Content from 0 to 100 scrolled so that 40..70 shows at the object's origin, which is at x 10.
TEST_F(HitsAndScrolling, AScrolledObjectShowsMeasuresAndHitsOnlyItsScrollRectangle) {
    auto view = stage->addChild(make<Sprite>());
    auto content = view->addChild(box(0, 0, 100, 20));
    content->graphics().beginFill(0x0000ff);
    content->graphics().drawRect(45, 0, 10, 20);
    view->setX(10);
    view->setScrollRect(Rect{40, 0, 30, 20});
    view->setScaleX(2);

    // 30 columns of the scroll rectangle at scale 2, not the 100 of the content.
    EXPECT_EQ(view->width(), 60);
    EXPECT_EQ(view->height(), 20);
    EXPECT_EQ(view->bounds(stage.get()), (Rect{10, 0, 60, 20}));
    EXPECT_EQ(stage->bounds(), (Rect{10, 0, 60, 20})) << "a parent measures its scrolled child by what shows";

    EXPECT_EQ(paintedAt(25, 10), blue) << "content at 45..55 lands at 10 + 2 * (5..15)";
    EXPECT_EQ(paintedAt(15, 10), red);
    // Stage x 75 is content column 40 + (75 - 10) / 2 = 72.5, which has a fill but lies past the
    // rectangle's end at 70.
    EXPECT_EQ(paintedAt(75, 10), white);
    EXPECT_EQ(stage->hitTarget({25, 10}), content.get());
    EXPECT_EQ(stage->hitTarget({75, 10}), stage.get());
    EXPECT_FALSE(content->hitTestPoint({75, 10}));
    // The scroll offset counts in conversions as well: 10 + 2 * (45 - 40) = 20.
    EXPECT_EQ(content->localToGlobal({45, 0}), (Point{20, 0}));
}
