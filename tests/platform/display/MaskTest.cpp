/*
 * Masks a red square in many ways and checks that painting and hit testing agree on the columns
 * left showing. Each row of a table builds its own mask and names the range expected on the stage,
 * and one test runs them through the same probes. Further tests cover children under a masked
 * parent and masks that would form a loop.
 */
#include <functional>

#include "PaintFixture.h"
#include "platform/display/Picture.h"

namespace {
// A red square of 100 × 100 inside a holder; each case masks it so that only the stage's columns [from, to) show.
struct MaskCase {
    const char* name;
    // Called once the holder and the masked square are on the stage, so it may move both as well
    // as set the mask.
    std::function<void(Sprite& holder, Sprite& masked)> setUp;
    int from, to;
};

// Blue, so that a mask painted by mistake would show against the red square.
Ref<Shape> maskBox(double width, double alpha = 1) {
    auto shape = make<Shape>();
    shape->graphics().beginFill(0x0000ff, alpha);
    shape->graphics().drawRect(0, 0, width, 100);
    return shape;
}

// Not a plain fill, so it is painted into a layer instead of becoming a clip path. Only its pixels' alpha, not its
// bounds, limits it to `width`.
Ref<Picture> maskPicture(int width) {
    // The block stays 100 wide and clear beyond `width`, so a mask taken from its bounds would let
    // the whole square show.
    auto pixels = make<Pixels>(100, 100, true, 0);
    pixels->fillRect({0, 0, static_cast<double>(width), 100}, 0xff0000ff);
    return make<Picture>(pixels);
}

const MaskCase maskCases[] = {
    {"a sibling", [](Sprite& holder, Sprite& masked) { masked.setMask(holder.addChild(maskBox(50))); }, 0, 50},
    {"its own child", [](Sprite&, Sprite& masked) { masked.setMask(masked.addChild(maskBox(50))); }, 0, 50},
    {"alpha 0 and hidden",
     [](Sprite& holder, Sprite& masked) {
         // Neither the fill's alpha, the object's alpha nor its visibility weakens the mask; its
         // geometry alone counts here.
         auto mask = holder.addChild(maskBox(50, 0));
         mask->setAlpha(0);
         mask->setVisible(false);
         masked.setMask(mask);
     },
     0, 50},
    {"scaled by width",
     [](Sprite& holder, Sprite& masked) {
         auto mask = holder.addChild(maskBox(100));
         // Halves the scale of a shape 100 wide, so the mask's own transform has to be applied to
         // get 50 columns.
         mask->setWidth(50);
         masked.setMask(mask);
     },
     0, 50},
    {"on no display list",
     [](Sprite& holder, Sprite& masked) {
         // The two moves cancel out and leave the square at 0 to 100 on the stage. The mask still
         // shows 20 to 70, so a mask without a parent is placed in the coordinates of the masked
         // object's parent.
         holder.setX(20);
         masked.setX(-20);
         masked.setMask(maskBox(50));
     },
     20, 70},
    {"a picture", [](Sprite& holder, Sprite& masked) { masked.setMask(holder.addChild(maskPicture(50))); }, 0, 50},
    {"a picture child of a moved parent",
     [](Sprite&, Sprite& masked) {
         // The offsets of parent and mask add up: 10 + 20 gives 30, and 50 columns from there end
         // at 80. The square itself covers 10 to 110.
         masked.setX(10);
         auto mask = masked.addChild(maskPicture(50));
         mask->setX(20);
         masked.setMask(mask);
     },
     30, 80},
    {"a drawing with a line",
     [](Sprite& holder, Sprite& masked) {
         auto mask = holder.addChild(maskBox(50));
         mask->graphics().lineStyle(0, 0x00ff00);
         mask->graphics().drawRect(10, 10, 20, 20);
         masked.setMask(mask);
     },
     0, 50},
    {"then removed",
     [](Sprite&, Sprite& masked) {
         // With the mask gone the square shows in full, and the probe at 105 is white because the
         // square ends at 100.
         masked.setMask(maskBox(50));
         masked.setMask(nullptr);
     },
     0, 100},
};
}  // namespace

class Masks : public PaintFixture {};

TEST_F(Masks, ShowOnlyWhatTheMaskShapeCoversInPaintAndInHitTesting) {
    for (const auto& c : maskCases) {
        SCOPED_TRACE(c.name);
        stage->removeChildren();
        auto holder = stage->addChild(make<Sprite>());
        auto masked = holder->addChild(make<Sprite>());
        masked->graphics().beginFill(0xff0000);
        masked->graphics().drawRect(0, 0, 100, 100);
        c.setUp(*holder, *masked);

        EXPECT_EQ(paintedAt(c.from + 5, 50), red);
        EXPECT_EQ(paintedAt(c.to - 5, 50), red) << "the mask itself was painted";
        if (c.from > 0) {
            EXPECT_EQ(paintedAt(c.from - 5, 50), white);
        }
        EXPECT_EQ(paintedAt(c.to + 5, 50), white);

        // The mask often lies above the square, yet the tap goes to the square: a mask takes no
        // hits itself.
        EXPECT_EQ(stage->hitTarget({c.from + 5.0, 50}), masked.get());
        EXPECT_EQ(stage->hitTarget({c.to + 5.0, 50}), stage.get());
        EXPECT_TRUE(masked->hitTestPoint({c.to - 5.0, 50}));
        EXPECT_FALSE(masked->hitTestPoint({c.to + 5.0, 50}));
    }
}

TEST_F(Masks, AParentsMaskHidesItsChildrenAndShowsInVisibleBounds) {
    auto masked = stage->addChild(make<Sprite>());
    auto child = masked->addChild(box(0, 0, 100, 100));
    masked->setMask(stage->addChild(maskBox(50)));

    EXPECT_EQ(paintedAt(75, 50), white);
    EXPECT_FALSE(child->hitTestPoint({75, 50}));
    EXPECT_TRUE(child->hitTestPoint({25, 50}));
    // Visible bounds are cut to the mask, while the width below stays that of the content.
    EXPECT_EQ(masked->visibleBounds(), (Rect{0, 0, 50, 100}));
    EXPECT_EQ(masked->width(), 100) << "a mask does not change the measured size";
}

TEST_F(Masks, AMaskThatWouldMaskItselfOrAnAncestorIsRefused) {
    auto a = stage->addChild(make<Sprite>());
    auto b = stage->addChild(make<Sprite>());
    auto inner = a->addChild(make<Sprite>());
    a->setMask(b);
    // b already masks a, so this would close a circle. An object's own child may mask it, but not
    // the object itself or, as for `inner`, its parent.
    EXPECT_THROW(b->setMask(a), std::logic_error);
    EXPECT_THROW(a->setMask(a), std::logic_error);
    EXPECT_THROW(inner->setMask(a), std::logic_error);
    EXPECT_EQ(inner->mask(), nullptr);
}
