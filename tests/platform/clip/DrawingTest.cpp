#include <numbers>

#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "platform/clip/Artwork.h"
#include "platform/clip/Drawing.h"
#include "platform/clip/Raster.h"
#include "platform/display/Stage.h"

class Drawings : public ClipFixture {};

TEST_F(Drawings, ADrawingIsRasterisedAtTheDeviceScaleSoItsEdgesStaySharp) {
    auto drawing = Drawing::fromSvg(disc());
    EXPECT_EQ(drawing->bounds(), (Rect{0, 0, 40, 40}));
    Raster twice = Raster::of(*drawing, 2);
    ASSERT_EQ(twice.width, 80);
    // A sharp edge is about one device pixel wide all round: the disc's rim at twice the size is 2 pi 40 pixels
    // long. The disc rasterised at its own size and blown up would leave an edge some four pixels wide.
    const double rim = 2 * std::numbers::pi * 40;
    EXPECT_LT(twice.partlyCovered(), 1.5 * rim);
    EXPECT_GT(twice.solid(), 0.98 * std::numbers::pi * 39.5 * 39.5);
    EXPECT_EQ(twice.alphaAt(0, 0), 0);
    EXPECT_EQ(twice.alphaAt(40, 40), 255);
}

TEST_F(Drawings, AFigureShownManyTimesAtOneScaleIsRasterisedOnce) {
    auto art = make<Artwork>(disc());
    auto troop = make<Sprite>();
    for (int i = 0; i < 24; ++i) troop->addChild(make<Drawing>(art))->setX(i * 40);
    auto field = make<Sprite>();
    field->addChild(troop);
    Raster::of(*field, 2);
    Raster::of(*field, 2);
    EXPECT_EQ(art->rasterisations(), 1);
    troop->setScale(1.01);  // too little to see
    Raster::of(*field, 2);
    EXPECT_EQ(art->rasterisations(), 1);
    troop->setScale(3);
    Raster::of(*field, 2);
    EXPECT_EQ(art->rasterisations(), 2);
}

TEST_F(Drawings, TapsHitThePaintOrTheWholeBox) {
    auto stage = make<Stage>();
    auto shaped = stage->addChild(Drawing::fromSvg(disc()));
    auto boxed = stage->addChild(Drawing::fromSvg(disc(), true));
    boxed->setX(100);
    shaped->setScale(2);  // hit testing follows the transform
    EXPECT_TRUE(shaped->hitTestPoint({40, 40}));
    EXPECT_FALSE(shaped->hitTestPoint({4, 4})) << "a corner of the box has no paint";
    EXPECT_TRUE(boxed->hitTestPoint({102, 2}));
    EXPECT_EQ(stage->hitTarget({4, 4}), stage.get());
    EXPECT_EQ(stage->hitTarget({102, 2}), boxed.get());
}

// A drawing the size of the screen holds a screen's worth of pixels; the screen it is on may be covered for minutes.
TEST_F(Drawings, ALargePictureUnpaintedForASecondIsLetGoAndPaintedAgainWhenItComesBack) {
    auto backdrop = make<Artwork>(disc());
    auto badge = make<Artwork>(disc());
    auto busy = make<Artwork>(disc());
    // Each 640 × 640 pixels at twice the size: 1.6 MB.
    auto covered = make<Sprite>();
    covered->addChild(make<Drawing>(backdrop))->setScale(8);
    auto shown = make<Sprite>();
    shown->addChild(make<Drawing>(busy))->setScale(8);
    Raster::of(*covered, 2);
    Raster::of(*make<Drawing>(badge), 2);
    clock().advanceBy(600);
    Raster::of(*shown, 2);
    EXPECT_TRUE(backdrop->holdsPictures()) << "a moment out of sight is not yet long";
    clock().advanceBy(600);
    Raster::of(*shown, 2);
    EXPECT_FALSE(backdrop->holdsPictures());
    EXPECT_TRUE(busy->holdsPictures()) << "what is painted stays";
    EXPECT_TRUE(badge->holdsPictures()) << "small pictures stay";
    Raster::of(*covered, 2);
    EXPECT_EQ(backdrop->rasterisations(), 2);
}
