#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "platform/clip/Artwork.h"
#include "platform/clip/Drawing.h"
#include "platform/clip/Raster.h"
#include "platform/display/FramePump.h"
#include "platform/display/Graphics.h"
#include "platform/display/OffscreenSurface.h"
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

namespace {
Matrix scaled(double x, double y) { return {x, 0, 0, y, 0, 0}; }
}  // namespace

// Which kept picture a drawing is painted from, kept at twice its size: the one it has when close enough, a larger
// one only while its scale moves, and a new one otherwise.
TEST_F(Drawings, AKeptPictureServesWhatItSuitsAndAMovingScaleOnlyAFewLevels) {
    using Showing = Artwork::Showing;
    struct Case {
        const char* what;
        Matrix device;
        Showing showing;
        int made;
        Artwork::Scale from;
    };
    const Case cases[] = {
        {"the same scale", scaled(2, 2), Showing::still, 0, {2, 2}},
        {"slightly off", scaled(2.05, 1.97), Showing::still, 0, {2, 2}},
        {"mirrored", scaled(-2, 2), Showing::still, 0, {2, 2}},
        {"turned", {0, 2, -2, 0, 0, 0}, Showing::still, 0, {2, 2}},
        {"smaller, held still", scaled(1.5, 1.5), Showing::anew, 1, {1.5, 1.5}},
        {"smaller, moving", scaled(1.5, 1.5), Showing::moving, 0, {2, 2}},
        {"much smaller, moving", scaled(2, 0.7), Showing::moving, 1, {2, 1}},
        {"a sliver, moving", scaled(2, 0.05), Showing::moving, 1, {2, 0.5}},
        {"larger, held still", scaled(3, 3), Showing::still, 1, {3, 3}},
        {"larger, moving", scaled(3, 2), Showing::moving, 1, {3.75, 2}},
    };
    for (const Case& c : cases) {
        auto art = make<Artwork>(disc());
        ASSERT_TRUE(art->prepare(scaled(2, 2), Showing::anew));
        ASSERT_TRUE(art->prepare(c.device, c.showing)) << c.what;
        EXPECT_EQ(art->rasterisations(), 1 + c.made) << c.what;
        Artwork::Scale from = art->pictures().back();
        EXPECT_NEAR(from.x, c.from.x, 1e-9) << c.what;
        EXPECT_NEAR(from.y, c.from.y, 1e-9) << c.what;
    }
}

// Where the picture lands pixel for pixel it is copied at whole device pixels: the drawing on the screen is its
// picture, mirrored as placed, wherever its place falls between two pixels.
TEST_F(Drawings, APictureThatLandsPixelForPixelIsCopiedAtWholeDevicePixels) {
    auto art = make<Artwork>(disc());
    Raster alone = Raster::of(*make<Drawing>(art), 2);
    auto scene = make<Sprite>();
    scene->graphics().beginFill(0x000000, 1);
    scene->graphics().drawRect(0, 0, 1, 1);  // the scene's bounds start at the origin
    scene->addChild(make<Drawing>(art))->setPosition(10.3, 20.7);
    auto mirrored = scene->addChild(make<Drawing>(art));
    mirrored->setPosition(110.3, 20.7);
    mirrored->setScaleX(-1);
    Raster shown = Raster::of(*scene, 2);
    EXPECT_EQ(art->rasterisations(), 1);
    int differ = 0;
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x) {
            std::uint32_t want = alone.pixels[size_t(y) * alone.width + x];
            differ += shown.pixels[size_t(41 + y) * shown.width + 21 + x] != want;
            differ += shown.pixels[size_t(41 + y) * shown.width + 220 - x] != want;
        }
    EXPECT_EQ(differ, 0);
}

// The title's crane beats its two wings, one drawing shown twice: their scales go from 0.85 and 1 to below nothing
// and back every 24 frames.
TEST_F(Drawings, ADrawingAtAChangingScaleIsRasterisedAFewTimesNotAtEveryFrame) {
    auto stage = make<Stage>();
    stage->resize(200, 200);
    auto art = make<Artwork>(disc());
    auto near = stage->addChild(make<Drawing>(art));
    auto far = stage->addChild(make<Drawing>(art));
    auto surface = make<OffscreenSurface>(2);
    auto pump = make<FramePump>(stage, surface);
    pump->start();
    for (int frame = 0; frame < 150; ++frame) {
        double beat = std::cos(frame * 2 * std::numbers::pi / 24);
        near->setScaleY(0.15 + 0.85 * beat);
        far->setScaleY(0.125 + 0.725 * beat);
        step(kFrameMs);
    }
    EXPECT_GE(surface->frames(), 140);
    EXPECT_LE(art->rasterisations(), 6);
    // Once a wing holds still it is painted from a picture of its own scale, though nothing else changes.
    near->setScaleY(0.3);
    far->setScaleY(0.3);
    step(5 * kFrameMs);
    EXPECT_EQ(art->pictures().back(), (Artwork::Scale{2, 0.6}));
    int frames = surface->frames();
    step(5 * kFrameMs);
    EXPECT_EQ(surface->frames(), frames) << "and then left alone";
    pump->stop();
}
