#pragma once

#include "platform/display/Container.h"

class Timer;
class TimerEvent;

/// A battle number or text that jumps up, drops back a little and settles, then takes itself off the screen.
class FloatUp : public Sprite {
public:
    static constexpr int TICK_MS = 30;
    static constexpr int TICKS = 20;

    FloatUp();
    ~FloatUp() override;

    /// How far tick `n` (1 to `TICKS`) moves it down; a rise is negative.
    static double stepOf(int n);

private:
    void onTick(TimerEvent& e);

    Ref<Timer> timer_;
};
