#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "platform/clip/Artwork.h"
#include "platform/clip/Drawing.h"
#include "platform/clip/RasterWorkers.h"
#include "platform/display/FrameGate.h"
#include "platform/display/FramePump.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Pixels.h"
#include "platform/display/Stage.h"

// The pictures of drawings made by a worker, as in the window, on a pump at 30 frames a second. The worker is held
// back where a test needs a picture to be still on its way.
class PicturesOnWorkers : public ClipFixture {
protected:
    PicturesOnWorkers() {
        stage->resize(120, 100);
        workers().start(1);
        pump->start();
        frame();
    }
    void TearDown() override {
        pump->stop();
        pump.reset();
        stage.reset();
        surface.reset();
        ClipFixture::TearDown();
    }

    static RasterWorkers& workers() { return RasterWorkers::current(); }
    /// One tick of the pump: its ticks fall a third of a millisecond apart from whole frames of the fixture.
    void frame() { step(kFrameMs + 1); }
    /// Lets the worker make what it was asked, then lets the event thread take it.
    void madeAndTaken() {
        workers().resume();
        workers().finish();
        frame();
    }
    Ref<Drawing> disc(double x, double y) {
        auto drawing = stage->addChild(make<Drawing>(make<Artwork>(ClipFixture::disc())));
        drawing->setPosition(x, y);
        return drawing;
    }
    bool goldAt(int x, int y) const { return surface->pixel(x, y) == 0xffd9b45f; }

    Ref<Stage> stage = make<Stage>();
    Ref<OffscreenSurface> surface = make<OffscreenSurface>();
    Ref<FramePump> pump = make<FramePump>(stage, surface);
};

TEST_F(PicturesOnWorkers, AScreenIsShownOnceItsDrawingsAreMadeAndWithoutThemAfterTheWait) {
    ASSERT_EQ(surface->frames(), 1);
    workers().pause();
    disc(0, 0);
    frame();
    frame();
    EXPECT_EQ(surface->frames(), 1) << "the last frame stays while the new one's picture is made";
    madeAndTaken();
    EXPECT_EQ(surface->frames(), 2);
    EXPECT_TRUE(goldAt(20, 20)) << "the frame shows with its drawing";

    workers().pause();
    auto late = disc(60, 0);
    step(FrameGate::kHoldLimitMs - kFrameMs);
    EXPECT_EQ(surface->frames(), 2);
    step(3 * kFrameMs);
    EXPECT_EQ(surface->frames(), 3) << "shown after the wait all the same";
    EXPECT_FALSE(goldAt(80, 20));
    EXPECT_TRUE(goldAt(20, 20));
    madeAndTaken();
    frame();
    EXPECT_EQ(surface->frames(), 4) << "the late picture calls for a frame of its own";
    EXPECT_TRUE(goldAt(80, 20));
    EXPECT_EQ(late->art()->rasterisations(), 1);
}

// A drawing already shown that changes its scale is painted from what is kept while its new picture is made: the
// screen goes on without waiting.
TEST_F(PicturesOnWorkers, ADrawingShownBeforeNeverHoldsAFrame) {
    auto drawing = disc(0, 0);
    frame();
    madeAndTaken();
    int shown = surface->frames();
    workers().pause();
    drawing->setScale(2);
    frame();
    EXPECT_EQ(surface->frames(), shown + 1);
    EXPECT_TRUE(goldAt(40, 40)) << "blown up from the kept picture";
    frame();
    madeAndTaken();
    EXPECT_EQ(drawing->art()->pictures().back(), (Artwork::Scale{2, 2}));
}

// The screen closes while its drawings are still being made: the worker skips the picture it has not begun and
// finishes the one it has, touching neither artwork, and what it made is let go with nobody to take it.
TEST_F(PicturesOnWorkers, AnArtworkDroppedWhileItsPictureIsMadeIsNeverTouchedAgain) {
    workers().pause();
    auto first = disc(0, 0);
    first->setScale(8);
    auto second = disc(60, 0);
    frame();
    ASSERT_TRUE(first->art()->making() && second->art()->making());
    Weak<Artwork> firstArt(first->art()), secondArt(second->art());
    workers().resume();
    turn([&] {
        first->removeFromParent();
        second->removeFromParent();
    });
    first.reset();
    second.reset();
    turn([] {});
    EXPECT_FALSE(firstArt.alive() || secondArt.alive());
    workers().finish();
    frame();
    frame();
    EXPECT_EQ(surface->pixel(20, 20), 0xffffffffu);
}

// A clip's frames drawn into pixels are pictures of their own, kept as drawn: they wait for no worker.
TEST_F(PicturesOnWorkers, ADrawingDrawnIntoPixelsIsRasterisedAtOnce) {
    workers().pause();
    auto pixels = make<Pixels>(40, 40, true, 0);
    pixels->draw(*make<Drawing>(make<Artwork>(ClipFixture::disc())));
    EXPECT_EQ(pixels->getPixel32(20, 20), 0xffd9b45fu);
}
