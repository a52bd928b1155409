#pragma once

#include <string>
#include <vector>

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
    /// Fetches pictures ahead into the load queue, which keeps them: a number made later shows them at once.
    static void fetchAhead(const std::vector<std::string>& paths);

private:
    void onTick(TimerEvent& e);

    Ref<Timer> timer_;
};
