#pragma once

#include "platform/display/Container.h"

class Clip;

/// The guide's light shade: a faint veil far wider than the screen that takes every tap on it, so that only the
/// control raised above it, and whatever lies in layers above its parent, can be used.
class GuidePanel : public Sprite {
public:
    GuidePanel();

    /// Where the shade goes in a parent so that it covers the whole screen around the parent's origin.
    static constexpr double OFFSET_X = -640;
    static constexpr double OFFSET_Y = -960;

private:
    Ref<Clip> skin_;
};
