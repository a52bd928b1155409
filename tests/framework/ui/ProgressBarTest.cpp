/*
 * Checks how a progress ratio becomes the geometry of the bar's mask, at once or through a tween.
 * Tests make a bar over a 200 by 100 skin, set its progress and compare the mask's rectangle; the
 * tween tests also let frames pass.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "framework/ui/controls/ProgressBar.h"

class Progress : public SkinFixture {
protected:
    Progress() { skin("bar", rect("track", 0, 0, 200, 100)); }

    Ref<ProgressBar> bar(const std::string& align) {
        target = Library::current().create("t/bar");
        return make<ProgressBar>(target, align);
    }
    Rect shown(const Ref<ProgressBar>& b) const {
        const auto& m = b->mask();
        return {m->x(), m->y(), m->width(), m->height()};
    }

    // The skin under the bar made last; each call of bar() puts a new one here.
    Ref<Clip> target;
};

TEST_F(Progress, TheMaskShrinksFromTheSideTheBarGrowsFrom) {
    struct Case {
        const char* align;
        double ratio;
        Rect mask;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Right at 0.25 leaves 50 of 200, so the mask starts at 150. Buttom at 0.3 keeps 30 of 100
    // from y 70. Ratios are held to 0 to 1, NaN counts as 0, and an unknown side such as middle
    // leaves the full mask whatever the ratio.
    for (const Case& c : {Case{"left", 0.25, {0, 0, 50, 100}}, Case{"right", 0.25, {150, 0, 50, 100}},
                          Case{"top", 0.3, {0, 0, 200, 30}}, Case{"buttom", 0.3, {0, 70, 200, 30}},
                          Case{"left", 1.5, {0, 0, 200, 100}}, Case{"left", -2, {0, 0, 0, 100}},
                          Case{"right", nan, {200, 0, 0, 100}}, Case{"middle", 0.5, {0, 0, 200, 100}}}) {
        auto b = bar(c.align);
        b->setProgress(c.ratio);
        Rect m = shown(b);
        EXPECT_DOUBLE_EQ(m.x, c.mask.x) << c.align << " " << c.ratio;
        EXPECT_DOUBLE_EQ(m.y, c.mask.y) << c.align << " " << c.ratio;
        EXPECT_DOUBLE_EQ(m.width, c.mask.width) << c.align << " " << c.ratio;
        EXPECT_DOUBLE_EQ(m.height, c.mask.height) << c.align << " " << c.ratio;
        // Comparisons with NaN are false, so this also fails if a NaN is kept as the progress.
        EXPECT_GE(b->progress(), 0);
        EXPECT_LE(b->progress(), 1);
    }
}

TEST_F(Progress, ATweenTakesItsShareOfTheWholeBarsTime) {
    auto b = bar("left");
    b->tween = true;
    b->setProgress(0.2);
    // A whole bar takes 5 seconds of 30 frames. From full to 0.2 is 0.8 of it, 120 frames, with
    // two to spare.
    frames(5 * 30 * 0.8 + 2);
    EXPECT_NEAR(shown(b).width, 40, 0.01);
    b->setProgress(0.7);
    frames(30);  // a second of the 2.5 it takes
    EXPECT_GT(shown(b).width, 40);
    EXPECT_LT(shown(b).width, 135);
    // From 0.2 to 0.7 takes 75 frames; 30 + 50 = 80 have passed by now.
    frames(50);
    EXPECT_NEAR(shown(b).width, 140, 0.01);
    EXPECT_DOUBLE_EQ(b->progress(), 0.7);

    b->reset();
    EXPECT_DOUBLE_EQ(shown(b).width, 200);
    EXPECT_DOUBLE_EQ(b->progress(), 1);
    frames(5);
    EXPECT_DOUBLE_EQ(shown(b).width, 200) << "no tween left to shrink it again";
}

TEST_F(Progress, OnlyAContainerCanBeABar) {
    try {
        make<ProgressBar>(make<Shape>());
        // Reached only if the constructor accepts a Shape, which has no children.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "the progress bar must be a DisplayObjectContainer!");
    }
}
