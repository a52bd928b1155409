#pragma once

#include <cstdint>

#include "platform/display/Container.h"

class FtUnit;

/// The dash trail: plays once where it is placed, announcing each frame and its end.
class MoveEffect : public Sprite {
public:
    MoveEffect();

    std::int32_t attickId = 0;
    std::int32_t targetId = 0;
    std::int32_t action = 0;
    bool isPoint = false;
    std::int32_t rolePointX = 0;
    std::int32_t rolePointY = 0;

    static constexpr const char* MoveEffect_EVENTA = "MoveEffect_EVENTA";
    static constexpr const char* MOVEFRAM = "MOVEFRAM";
    static constexpr const char* TRAIL = "10000001";

private:
    void onFrame();

    Ref<FtUnit> sprite_;
    bool ended_ = false;
};
