#pragma once

#include <string>
#include <vector>

#include "Fingers.h"
#include "RuntimeTest.h"
#include "game/events/CustomEvent.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Settings.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"

/// Hears the events of a widget and the clips a tab strip calls back with.
class Heard : public Object {
public:
    void event(Event& e) { types.push_back(e.type()); }
    void custom(CustomEvent& e) { data.push_back(e.data), skins.push_back(e.skin()); }
    void tab(const Ref<Clip>& clip) { tabs.push_back(clip); }

    std::vector<std::string> types;
    std::vector<Value> data;
    std::vector<Ref<DisplayObject>> skins;
    std::vector<Ref<Clip>> tabs;
};

/// A design-sized stage with the baked art at hand, a finger to touch it with, and a picture of the stage on
/// request when TAVRIN_SHOTS names a folder.
class ControlsTest : public RuntimeTest, public Fingers<ControlsTest> {
    friend class Fingers<ControlsTest>;

protected:
    ControlsTest() {
        Library::current().setRoot(TAVRIN_ASSETS);
        stage->resize(640, 960);
    }
    void TearDown() override {
        heard.reset();
        surface.reset();
        stage.reset();
        RuntimeTest::TearDown();
    }

    void shot(const std::string& name) {
        auto folder = Settings::get("TAVRIN_SHOTS");
        if (!folder) return;
        surface->present(*stage);
        EXPECT_TRUE(surface->save(*folder + "/" + name + ".png"));
    }

    Ref<Stage> stage = make<Stage>();
    Ref<Heard> heard = make<Heard>();
    Ref<OffscreenSurface> surface = make<OffscreenSurface>(1, 0xff0e1e20);
};
