/*
 * Runs a frame pump on simulated time and counts the frames that reach the surface. Stage changes
 * lead to a frame, while ticks alone do not.
 */
#include "PaintFixture.h"
#include "platform/display/FramePump.h"

namespace {
class TickCounter : public EventDispatcher {
public:
    void tick() { ++ticks; }
    int ticks = 0;
};
}  // namespace

class Frames : public PaintFixture {};

TEST_F(Frames, AreOnlyPaintedWhenSomethingChanged) {
    auto square = stage->addChild(box(0, 0, 10, 10));
    auto pump = make<FramePump>(stage, surface);
    pump->start();
    step(1000);
    EXPECT_EQ(surface->frames(), 1) << "the first frame, then nothing while nothing changes";

    square->setX(20);
    square->setY(20);
    step(1000);
    EXPECT_EQ(surface->frames(), 2) << "two changes between frames make one frame";
    EXPECT_EQ(surface->pixel(25, 25), red);

    auto counter = make<TickCounter>();
    square->on(Event::ENTER_FRAME, counter.get(), &TickCounter::tick);
    step(1000);
    EXPECT_EQ(counter->ticks, 30) << "thirty ticks a second";
    pump->stop();
    square->setX(0);
    step(1000);
    // Still 2: neither the thirty ticks before the stop nor the move after it made a frame.
    EXPECT_EQ(surface->frames(), 2);
}
