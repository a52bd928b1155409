#pragma once

#include <cstdint>

#include "platform/display/Container.h"

class Clip;

/// The guide's light shade: a faint veil far wider than the screen that takes every tap on it, so that only the
/// control raised above it, and whatever lies in layers above its parent, can be used.
class GuidePanel : public Sprite {
public:
    GuidePanel();

    /// Shows the arrow of a guide step inside the shade, where the step puts it on the screen when the shade lies
    /// at its usual offset; the button's box takes no part. Without the step's row the shade has no arrow.
    void setArrowsInfo(std::int32_t guideCfgId, double btnX = 0, double btnY = 0, double btnWidth = 0,
                       double btnHeight = 0);
    const Ref<Clip>& arrow() const { return arrow_; }

    /// Where the shade goes in a parent so that it covers the whole screen around the parent's origin.
    static constexpr double OFFSET_X = -640;
    static constexpr double OFFSET_Y = -960;

private:
    Ref<Clip> skin_;
    Ref<Clip> arrow_;
};
