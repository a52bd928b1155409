/*
 * Compares two ways of painting the stage: present(), which skips what opaque objects hide, and
 * presentWhole(), which leaves nothing out. Probes count their paints to show whether something
 * was skipped, while differences() compares the two surfaces pixel by pixel to show that skipping
 * changed nothing. Further tests cover partly hidden objects, and hidden ones that keep ticking
 * and come back unchanged.
 */
#include <functional>
#include <string>
#include <vector>

#include "PaintFixture.h"
#include "platform/display/Picture.h"
#include "platform/events/Event.h"

namespace {

constexpr std::uint32_t green = 0xff00ff00;

/// A translucent fill that counts how often it is painted and how often it hears the frame tick.
class Probe : public Sprite {
public:
    Probe(Rect box, std::uint32_t rgb) {
        // The alpha of 0.9 keeps the probe from being a cover itself, so what it lies over is
        // still painted.
        graphics().beginFill(rgb, 0.9);
        graphics().drawRect(box.x, box.y, box.width, box.height);
        on(Event::ENTER_FRAME, this, &Probe::tick);
    }
    void tick() { ++ticks; }
    // Mutable so that painting, which is const, can count, and so that paintedInAFrame can reset
    // it through a const reference.
    mutable int paints = 0;
    int ticks = 0;

protected:
    void paintContent(Canvas& canvas) const override {
        ++paints;
        Sprite::paintContent(canvas);
    }
};

Ref<Picture> picture(int width, int height, std::uint32_t argb = 0xff0000ff, bool transparent = false) {
    return make<Picture>(make<Pixels>(width, height, transparent, argb));
}

}  // namespace

/// Painting a frame leaves out what an opaque object above hides; the frame comes out the same as the stage
/// painted whole, every object of it.
class Covers : public PaintFixture {
protected:
    /// Paints the stage both ways and says where they differ, if they do.
    std::string differences() {
        surface->present(*stage);
        // A fresh surface, so nothing of the frame just presented can leak into the reference.
        auto whole = make<OffscreenSurface>(1, white);
        whole->presentWhole(*stage);
        // Counts the differing pixels but keeps only the first position, going row by row from the
        // top. An empty result means the two frames agree, and any other text tells a failing
        // check where to look.
        int count = 0;
        std::string first;
        for (int y = 0; y < surface->height(); ++y)
            for (int x = 0; x < surface->width(); ++x)
                if (surface->pixel(x, y) != whole->pixel(x, y) && count++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y);
        return count ? std::to_string(count) + " pixels, the first at " + first : "";
    }

    bool paintedInAFrame(const Probe& probe) {
        // Paints counted in earlier frames are cleared, so the answer is about this one frame.
        probe.paints = 0;
        surface->present(*stage);
        return probe.paints > 0;
    }

    std::vector<std::uint32_t> frame() const {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < surface->height(); ++y)
            for (int x = 0; x < surface->width(); ++x) pixels.push_back(surface->pixel(x, y));
        return pixels;
    }
};

// Under each candidate lies a probe over the whole stage; over it, a translucent veil that is always painted.
TEST_F(Covers, AnObjectHidesWhatIsUnderItOnlyWhenNothingCanLetItThrough) {
    // Each case fills an empty layer between the probe and the veil. The flag says only whether
    // the probe is skipped; the frame must match the whole painting either way.
    struct Case {
        const char* what;
        std::function<void(Sprite& layer)> place;
        bool hidesTheProbe;
    } cases[] = {
        {"an opaque picture over the stage", [](Sprite& l) { l.addChild(picture(120, 100)); }, true},
        {"a mirrored one",
         [](Sprite& l) {
             // Mirroring maps x 0..120 to -120..0; the shift by 120 brings the picture back over
             // the stage.
             auto p = l.addChild(picture(120, 100));
             p->setScaleX(-1);
             p->setX(120);
         },
         true},
        {"one of half the pixels scaled to the stage", [](Sprite& l) { l.addChild(picture(60, 50))->setScale(2); },
         true},
        {"a fill without alpha", [](Sprite& l) { l.addChild(box(0, 0, 120, 100, 0x00ff00)); }, true},
        {"a picture over the left half only", [](Sprite& l) { l.addChild(picture(60, 100)); }, false},
        {"one a fraction of a pixel off", [](Sprite& l) { l.addChild(picture(120, 100))->setX(0.5); }, false},
        {"a picture with one clear pixel",
         [](Sprite& l) {
             l.addChild(make<Picture>([] {
                 // One clear pixel among 12000 lets the probe show through, so the picture as a
                 // whole stops being a cover.
                 auto pixels = make<Pixels>(120, 100, true, 0xff0000ff);
                 pixels->setPixel32(60, 50, 0);
                 return pixels;
             }()));
         },
         false},
        {"an opaque picture nearly whole", [](Sprite& l) { l.addChild(picture(120, 100))->setAlpha(0.99); }, false},
        {"one under a faded parent",
         [](Sprite& l) {
             // The picture itself is opaque; the 0.5 comes from its parent, so the alpha of
             // ancestors has to count too.
             l.addChild(picture(120, 100));
             l.setAlpha(0.5);
         },
         false},
        {"one with a filter", [](Sprite& l) { l.addChild(picture(120, 100))->setFilters({ColorMatrixFilter{}}); },
         false},
        {"one turned",
         [](Sprite& l) {
             // The turned square's bounding box, roughly (-40, -90) to (233, 183), spans the
             // stage, but the square itself leaves the corner at (0, 0) bare. Going by bounds
             // alone would skip a probe that shows.
             auto p = l.addChild(picture(200, 200));
             p->setPosition(60, -90);
             p->setRotation(30);
         },
         false},
        {"one hidden", [](Sprite& l) { l.addChild(picture(120, 100))->setVisible(false); }, false},
        {"one masked",
         [](Sprite& l) {
             auto p = l.addChild(picture(120, 100));
             // The mask has the picture's own size and cuts nothing away, yet being masked is
             // enough to rule the picture out as a cover.
             p->setMask(l.addChild(box(0, 0, 120, 100)));
         },
         false},
        {"one in a scroll rectangle",
         [](Sprite& l) {
             l.addChild(picture(120, 100));
             l.setScrollRect(Rect{0, 0, 120, 100});
         },
         false},
        {"a fill of alpha 0.7", [](Sprite& l) { l.addChild(box(0, 0, 120, 100, 0x00ff00, 0.7)); }, false},
        {"a filled circle",
         [](Sprite& l) {
             // The circle reaches past the stage's corners, which lie 78 pixels from its centre
             // against a radius of 100. Even so it is not taken for a cover.
             auto round = l.addChild(make<Shape>());
             round->graphics().beginFill(0x00ff00);
             round->graphics().drawCircle(60, 50, 100);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage is emptied so that a cover from the case before cannot hide this probe.
        stage->removeChildren();
        auto probe = stage->addChild(make<Probe>(Rect{0, 0, 120, 100}, 0xff0000));
        auto layer = stage->addChild(make<Sprite>());
        c.place(*layer);
        stage->addChild(box(10, 10, 50, 50, 0xffffff, 0.5));
        EXPECT_EQ(paintedInAFrame(*probe), !c.hidesTheProbe);
        EXPECT_EQ(differences(), "");
    }
}

// A panel over a screen: under the panel only the screen's own veil is cut away, and a letterboxed design leaves
// the bars around it to be painted as they always were.
TEST_F(Covers, SeveralCoversEachHideTheirOwnPartAndTheBarsStayPainted) {
    // The design sits 10 pixels down. The probe starts at -10 inside it and so fills stage rows 0
    // to 99, while the 80-pixel picture covers rows 10 to 89, leaving a bar of 10 rows above and
    // below.
    auto design = stage->addChild(make<Sprite>());
    design->setPosition(0, 10);
    auto under = design->addChild(make<Probe>(Rect{0, -10, 120, 100}, 0xff0000));
    design->addChild(picture(120, 80));
    auto veil = design->addChild(make<Probe>(Rect{0, 0, 120, 80}, 0x000000));
    auto panel = design->addChild(make<Sprite>());
    panel->setPosition(20, 10);
    panel->addChild(box(0, 0, 80, 60, 0x00ff00));
    EXPECT_TRUE(paintedInAFrame(*under)) << "the probe reaches into the bars, where nothing covers it";
    EXPECT_TRUE(paintedInAFrame(*veil)) << "the veil shows around the panel";
    EXPECT_EQ(differences(), "");
    EXPECT_EQ(paintedAt(60, 40), green);

    // Stretched over the whole stage, the screen leaves no bars.
    design->setY(0);
    // 80 rows times 1.25 make 100, so the picture now reaches the stage's lower edge and hides the
    // probe entirely.
    design->setScaleY(1.25);
    EXPECT_FALSE(paintedInAFrame(*under));
    EXPECT_EQ(differences(), "");
}

TEST_F(Covers, WhatIsCoveredStillTicksTakesNoTapsAndShowsUnchangedWhenTheCoverGoes) {
    auto probe = stage->addChild(make<Probe>(Rect{0, 0, 120, 100}, 0xff0000));
    surface->present(*stage);
    const std::vector<std::uint32_t> before = frame();

    auto clear = stage->addChild(picture(120, 100, 0x80ffffff, true));
    EXPECT_EQ(stage->hitTarget({60, 50}), probe.get()) << "a picture one can see through lets taps through";
    auto cover = stage->addChild(picture(120, 100));
    EXPECT_EQ(stage->hitTarget({60, 50}), cover.get()) << "an opaque one keeps them";
    stage->painted();
    // Taken before time moves on, so a higher count later comes from ticks heard while the probe
    // is covered.
    const int ticks = probe->ticks;
    step(100);
    stage->frame();
    EXPECT_GT(probe->ticks, ticks);
    EXPECT_EQ(paintedAt(60, 50), 0xff0000ffu);

    // Marked as painted first, so that the dirty frame checked below is due to the pictures being
    // removed.
    stage->painted();
    cover->removeFromParent();
    clear->removeFromParent();
    EXPECT_TRUE(stage->frameDirty());
    surface->present(*stage);
    EXPECT_EQ(frame(), before);
}
