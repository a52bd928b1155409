/*
 * Exercises blocks of pixels and the pictures that show them: writing, copying, recolouring,
 * disposal, density and the knowledge of being opaque. Several pictures can share one block, so a
 * change to it shows in each of them. The later tests compare whole rasters with the device, pixel
 * by pixel, at densities of 2 and 1.5.
 */
#include <functional>

#include "PaintFixture.h"
#include "platform/display/Picture.h"

class PixelsAndPictures : public PaintFixture {};

TEST_F(PixelsAndPictures, KeepWhatIsWrittenAndAnswerZeroOutside) {
    auto see = make<Pixels>(4, 4, true, 0x80336699);
    see->setPixel32(1, 1, 0xff112233);
    // A write outside the block is ignored, just as a read outside gives 0.
    see->setPixel32(9, 9, 0xff112233);
    EXPECT_EQ(see->getPixel32(1, 1), 0xff112233u);
    EXPECT_EQ(see->getPixel32(0, 0) >> 24, 0x80u);
    EXPECT_EQ(see->getPixel32(-1, 0), 0u);

    auto opaque = make<Pixels>(2, 2, false, 0x00123456);
    opaque->setPixel32(0, 0, 0x00abcdef);
    EXPECT_FALSE(opaque->transparent());
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xffabcdefu) << "an opaque block keeps every alpha at 0xff";
    EXPECT_EQ(opaque->getPixel32(1, 1), 0xff123456u);
    EXPECT_THROW(make<Pixels>(0, 3), std::invalid_argument);
}

TEST_F(PixelsAndPictures, CopyPixelsReplacesClipsAtTheEdgesAndCopiesWithinOneBlock) {
    auto source = make<Pixels>(4, 4, true, 0);
    source->fillRect({0, 0, 2, 2}, 0xff00ff00);
    auto target = make<Pixels>(4, 4, true, 0xffffffff);

    // Clipping cuts the rectangle to source 0..2 and moves the destination along by the same
    // amount. Source (0, 0) therefore lands on (3, 3), and (2, 2), which would have come from (-1,
    // -1), keeps its white.
    target->copyPixels(*source, {-1, -1, 3, 3}, {2, 2});
    EXPECT_EQ(target->getPixel32(3, 3), 0xff00ff00u) << "the part of the rectangle inside the source lands offset";
    EXPECT_EQ(target->getPixel32(2, 2), 0xffffffffu);
    target->copyPixels(*source, {2, 2, 2, 2}, {0, 0});
    EXPECT_EQ(target->getPixel32(0, 0), 0u) << "transparent source pixels replace, they do not blend";

    // The two areas overlap at (2, 2): it is the source of (1, 1) and also receives the green of
    // (3, 3).
    target->copyPixels(*target, {2, 2, 2, 2}, {1, 1});
    EXPECT_EQ(target->getPixel32(2, 2), 0xff00ff00u) << "a copy within one block reads it before writing";
}

TEST_F(PixelsAndPictures, AColourMatrixInPlaceChangesEveryPictureOfThePixels) {
    auto pixels = make<Pixels>(20, 20, true, 0xffff0000);
    auto left = stage->addChild(make<Picture>(pixels));
    auto right = stage->addChild(make<Picture>(pixels));
    right->setX(50);
    EXPECT_EQ(paintedAt(10, 10), red);
    // Settles the frame, so that the dirty flag checked below comes from the change to the pixels.
    stage->painted();

    // Red and blue change places, in the left half of the block only.
    ColorMatrixFilter swap{{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
    pixels->applyColorMatrix({0, 0, 10, 20}, swap);
    EXPECT_TRUE(stage->frameDirty()) << "the stage does not know the pixels changed";
    EXPECT_EQ(paintedAt(5, 10), blue);
    EXPECT_EQ(paintedAt(55, 10), blue);
    // Column 15 of the right picture, outside the ten columns that were recoloured.
    EXPECT_EQ(paintedAt(65, 10), red);

    auto copy = pixels->clone();
    copy->fillRect({0, 0, 20, 20}, 0xff000000);
    EXPECT_EQ(pixels->getPixel32(15, 0), red) << "a clone has pixels of its own";
}

TEST_F(PixelsAndPictures, APictureIsMeasuredAndHitInDesignPixelsByItsBounds) {
    // Density 2 makes 40 x 20 pixels measure 20 x 10. Placed at 10, 10 the picture ends at x 30,
    // so a tap at 31 misses it.
    auto pixels = make<Pixels>(40, 20, true, 0, 2);
    auto picture = stage->addChild(make<Picture>(pixels));
    picture->setPosition(10, 10);
    EXPECT_EQ(picture->width(), 20);
    EXPECT_EQ(picture->height(), 10);
    EXPECT_EQ(stage->hitTarget({15, 15}), picture.get()) << "transparent pixels of a picture still take taps";
    EXPECT_EQ(stage->hitTarget({31, 15}), stage.get());

    // The picture stays on the stage but measures nothing, takes no taps and paints nothing.
    // Reading the block itself throws.
    pixels->dispose();
    EXPECT_EQ(picture->width(), 0);
    EXPECT_EQ(stage->hitTarget({15, 15}), stage.get());
    EXPECT_THROW(pixels->getPixel32(0, 0), MissingError);
    EXPECT_EQ(paintedAt(15, 15), white);
}

// A picture baked at twice its design size comes out pixel for pixel on a device of twice the stage's size.
TEST_F(PixelsAndPictures, ADenseLargePictureIsSharpOnALargeDevice) {
    // A chequerboard of single pixels: any smoothing or shift by one would change the colours
    // compared below.
    auto pixels = make<Pixels>(8, 8, false, 0xffffffff, 2);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2) pixels->setPixel32(x, y, 0xff000000);
    auto picture = stage->addChild(make<Picture>(pixels));
    // Design position 10 is device pixel 20 at scale 2, and the 8 pixels cover 4 design units,
    // again 8 on the device.
    picture->setPosition(10, 10);
    auto large = make<OffscreenSurface>(2);
    large->present(*stage);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(large->pixel(20 + x, 20 + y), pixels->getPixel32(x, y)) << x << "," << y;
    EXPECT_EQ(large->width(), 240);
}

// Whatever lies under an opaque picture need not be painted, so a block knows it is opaque only while no write
// can have left a pixel clear.
TEST_F(PixelsAndPictures, ABlockKnowsItIsOpaqueUntilAWriteMayHaveLeftAPixelClear) {
    // Has an alpha channel but starts opaque, so each case can show whether its one change loses
    // that.
    auto solid = [] { return make<Pixels>(4, 4, true, 0xff336699); };
    struct Case {
        const char* what;
        std::function<Ref<Pixels>()> make;
        bool opaque;
    } cases[] = {
        {"a block without alpha", [] { return make<Pixels>(4, 4, false, 0x00123456); }, true},
        {"one with alpha filled opaque", solid, true},
        {"one filled half clear", [] { return make<Pixels>(4, 4, true, 0x80336699); }, false},
        {"an opaque pixel written",
         [&] {
             auto p = solid();
             p->setPixel32(1, 1, 0xff000000);
             return p;
         },
         true},
        {"a clear pixel written",
         [&] {
             auto p = solid();
             p->setPixel32(1, 1, 0x00000000);
             return p;
         },
         false},
        {"made opaque again, which is not looked at",
         [&] {
             // Every pixel ends up opaque, yet the answer stays false: an opaque fill does not win
             // back what the clear write lost.
             auto p = solid();
             p->setPixel32(1, 1, 0);
             p->fillRect({0, 0, 4, 4}, 0xffffffff);
             return p;
         },
         false},
        {"a clear pixel written without alpha",
         [] {
             // Without an alpha channel the 0 is stored as opaque black, so no write can leave a
             // clear pixel.
             auto p = make<Pixels>(4, 4, false);
             p->fillRect({0, 0, 2, 2}, 0);
             return p;
         },
         true},
        {"recoloured",
         [&] {
             auto p = solid();
             // The matrix swaps red and blue, and its last row passes alpha on unchanged.
             p->applyColorMatrix({0, 0, 4, 4},
                                 ColorMatrixFilter{{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}});
             return p;
         },
         true},
        {"faded by a colour matrix",
         [&] {
             auto p = solid();
             ColorMatrixFilter fade;
             // Index 18 is 3 * 5 + 3, the share of the source's alpha in the new alpha. Fading a
             // single pixel is enough to lose the opaque state.
             fade.m[18] = 0.5;
             p->applyColorMatrix({0, 0, 1, 1}, fade);
             return p;
         },
         false},
        {"a clear block copied in",
         [&] {
             auto p = solid();
             p->copyPixels(*make<Pixels>(2, 2, true, 0), {0, 0, 2, 2}, {0, 0});
             return p;
         },
         false},
        {"an opaque block copied in",
         [&] {
             auto p = solid();
             // The source has no alpha channel, so nothing clear can come across.
             p->copyPixels(*make<Pixels>(2, 2, false), {0, 0, 2, 2}, {0, 0});
             return p;
         },
         true},
        {"painted over",
         [&] {
             auto p = solid();
             auto veil = make<Shape>();
             // Half-clear paint over opaque pixels leaves them opaque: 0.5 + 1 * 0.5 = 1.
             veil->graphics().beginFill(0, 0.5);
             veil->graphics().drawRect(0, 0, 4, 4);
             p->draw(*veil);
             return p;
         },
         true},
        {"cloned", [&] { return solid()->clone(); }, true},
        {"disposed",
         [&] {
             auto p = solid();
             p->dispose();
             return p;
         },
         false},
    };
    for (const Case& c : cases) {
        Ref<Pixels> pixels = c.make();
        EXPECT_EQ(pixels->opaque(), c.opaque) << c.what;
        // The picture must give the same answer as its block, since painting may skip what lies
        // beneath it.
        EXPECT_EQ(make<Picture>(pixels)->opaque(), c.opaque) << c.what;
    }
}

// A raster that lands on the device pixel for pixel is copied onto whole pixels, wherever between two pixels the
// picture stands and however it is mirrored: every pixel of it comes out as it is, none blended with its neighbour.
TEST_F(PixelsAndPictures, ARasterThatMatchesTheDeviceIsCopiedOntoWholePixels) {
    // 6 pixels at density 1.5 are 4 design units wide, and the surface has the same scale, so one
    // pixel of the block meets one of the device.
    auto pixels = make<Pixels>(6, 4, false, 0xffffffff, 1.5);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            if ((x + y) % 2) pixels->setPixel32(x, y, 0xff000000 | (x * 40 << 16) | (y * 60));
    // The odd pixels differ by column and row, so a shifted or mirrored copy cannot pass for the
    // right one.
    auto picture = stage->addChild(make<Picture>(pixels));
    auto large = make<OffscreenSurface>(1.5);
    struct Case {
        double x, scaleX;
        int left;
        bool mirrored;
    } cases[] = {{10, 1, 15, false}, {10.2, 1, 15, false}, {10.4, 1, 16, false}, {20, -1, 24, true}};
    // Left edges are rounded to the nearest device pixel: 10.2 * 1.5 = 15.3 gives 15, and 10.4 *
    // 1.5 = 15.6 gives 16. Mirrored at 20, the picture covers 16 to 20, so it starts at 24 and
    // shows column 5 first.
    for (const Case& c : cases) {
        picture->setX(c.x);
        picture->setScaleX(c.scaleX);
        large->present(*stage);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(large->pixel(c.left + x, y), pixels->getPixel32(c.mirrored ? 5 - x : x, y))
                    << "at " << c.x << ": " << x << "," << y;
    }
}
