/*
 * Checks how filters change what is painted, by reading single pixels of the stage: the reach of a
 * glow around and inside a square, and a colour matrix on a group. Filters sit on the object, so
 * their result covers its children too.
 */
#include "PaintFixture.h"

namespace {
// True for pure green and for green mixed into red or white. White itself has equal red and green,
// so the bare background does not count.
bool greenish(std::uint32_t argb) {
    int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff;
    return g > r + 20;
}
}  // namespace

class Filters : public PaintFixture {
protected:
    // A red square from 40 to 60 with a green glow; the probe points are 3 pixels out, 2 in, and the middle.
    void glowing(bool inner, bool knockout) {
        stage->removeChildren();
        auto square = stage->addChild(box(40, 40, 20, 20));
        square->setFilters(
            {GlowFilter{.color = 0x00ff00, .blurX = 8, .blurY = 8, .inner = inner, .knockout = knockout}});
    }
};

TEST_F(Filters, AGlowShowsOutsideOrInsideTheShapeAndKnocksTheShapeOut) {
    struct Case {
        bool inner, knockout;
        bool outside, edge;
        std::uint32_t middle;
    } cases[] = {
        {false, false, true, false, red},
        {false, true, true, false, white},
        {true, false, false, true, red},
        {true, true, false, true, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "inner " << c.inner << ", knockout " << c.knockout);
        glowing(c.inner, c.knockout);
        EXPECT_EQ(greenish(paintedAt(37, 50)), c.outside);
        EXPECT_EQ(greenish(paintedAt(41, 50)), c.edge);
        EXPECT_EQ(paintedAt(50, 50), c.middle);
        EXPECT_EQ(paintedAt(10, 50), white);
    }
}

TEST_F(Filters, AColourMatrixOnAnObjectRecoloursItAndItsChildrenAsOne) {
    auto group = stage->addChild(make<Sprite>());
    group->addChild(box(0, 0, 20, 20));
    // Four rows of five, for red, green, blue and alpha. The first row takes the source's blue and
    // the third its red, so red 0xffff0000 comes out as blue.
    group->setFilters({ColorMatrixFilter{{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}}});
    EXPECT_EQ(paintedAt(10, 10), blue);
    // The offsets are in 0-255: a full offset on green lights it whatever the source.
    group->setFilters({ColorMatrixFilter{{1, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}}});
    EXPECT_EQ(paintedAt(10, 10), 0xffffff00u);
    group->setAlpha(0.5);
    // Yellow has no blue, so half of it over white leaves 255 / 2, rounded to 0x80.
    EXPECT_EQ((paintedAt(10, 10) & 0xff), 0x80u) << "the object's alpha applies to the filtered result";
}
