#pragma once

#include <string>

#include "RuntimeTest.h"
#include "framework/core/Kelvo.h"
#include "platform/clip/Library.h"
#include "platform/core/Settings.h"
#include "platform/display/FramePump.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"

/// A design-sized stage with a document object on it, the baked art at hand, and a picture of the stage on
/// request: written only when TAVRIN_SHOTS names a folder, for a person to look at.
class DocumentFixture : public RuntimeTest {
protected:
    // A tween starts on the frame tick after it was made, so a step lands this much later to cover it.
    static constexpr int FRAME = 34;

    DocumentFixture() {
        Library::current().setRoot(TAVRIN_ASSETS);
        stage->resize(640, 960);
        stage->addChild(app);
        Kelvo::init(*app, {}, {}, false, false);
    }

    void TearDown() override {
        pump.reset();
        surface.reset();
        app.reset();
        stage.reset();
        RuntimeTest::TearDown();
    }

    /// Runs the stage's frames from now on, as the window would, so that clips play.
    void runFrames() {
        pump = make<FramePump>(stage, surface);
        pump->start();
    }

    void shot(const std::string& name) {
        auto folder = Settings::get("TAVRIN_SHOTS");
        if (!folder) return;
        surface->present(*stage);
        EXPECT_TRUE(surface->save(*folder + "/" + name + ".png"));
    }

    Ref<Stage> stage = make<Stage>();
    Ref<Sprite> app = make<Sprite>();
    Ref<OffscreenSurface> surface = make<OffscreenSurface>(1, 0xff000000);
    Ref<FramePump> pump;
};
