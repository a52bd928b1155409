#pragma once

#include <cstdint>

#include "platform/display/Container.h"

class Timer;

/// A floating HP change over a unit: the sign and the digits rise, settle and go.
class HpNumber : public Sprite {
public:
    HpNumber(std::int32_t amount, bool plus);

    static constexpr int TICK_MS = 30;
    static constexpr int TICKS = 20;
    static constexpr double DIGIT_WIDTH = 27;
    static constexpr int SIGN = 1001;

protected:
    HpNumber() = default;
    void startFloating();

private:
    void tick();

    Ref<Timer> timer_;
};
