/*
 * Gives display tests a stage, a surface to paint it on and shapes to put there. Tests change the
 * stage and then ask for a pixel, which paints it afresh, so each reading shows the latest state.
 */
#pragma once

#include <cstdint>

#include "RuntimeTest.h"
#include "platform/display/Graphics.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

/// A small stage on a white offscreen surface, painted on demand.
class PaintFixture : public RuntimeTest {
protected:
    static constexpr std::uint32_t white = 0xffffffff;
    static constexpr std::uint32_t red = 0xffff0000;
    static constexpr std::uint32_t blue = 0xff0000ff;

    PaintFixture() { stage->resize(120, 100); }

    void TearDown() override {
        // Both references are dropped before the base class tears down what it set up.
        stage.reset();
        surface.reset();
        RuntimeTest::TearDown();
    }

    /// Paints the stage and reads one pixel of the result.
    std::uint32_t paintedAt(int x, int y) {
        surface->present(*stage);
        return surface->pixel(x, y);
    }

    // The place goes into the drawing, not into the object's position: x and y stay 0, and a later
    // setX shifts the whole drawing.
    static Ref<Shape> box(double x, double y, double w, double h, std::uint32_t rgb = 0xff0000, double alpha = 1) {
        auto shape = make<Shape>();
        shape->graphics().beginFill(rgb, alpha);
        shape->graphics().drawRect(x, y, w, h);
        return shape;
    }

    Ref<Stage> stage = make<Stage>();
    Ref<OffscreenSurface> surface = make<OffscreenSurface>();
};
