#pragma once

#include <cstdint>
#include <optional>

#include "../core/Geometry.h"

class DisplayObject;
class Stage;

/// Whether a frame with something new is shown now: the one place that the window's loop and the offscreen pump
/// both ask. It readies what the frame will paint (the pictures of drawings, which workers make off the event
/// thread). While any of that is still on its way the frame is held back and the last one stays on the screen, for
/// at most `kHoldLimitMs`; after that frames are shown with what has come, and the rest appears as it arrives.
class FrameGate {
public:
    /// Long enough for the pictures of any screen to be made, short enough that a slow one does not look hung.
    static constexpr std::int64_t kHoldLimitMs = 400;

    /// For a stage that has something new to paint; `deviceScale` is the device's pixels to one of the stage's.
    bool ready(Stage& stage, double deviceScale);
    /// Whether a frame is being held back now.
    bool holding() const { return heldSince_.has_value(); }

    /// While one lives, paints are one-offs that wait for nothing (a clip's frame drawn into pixels, a picture of an
    /// object for a check): what they need is made at once, on the event thread.
    class AtOnce {
    public:
        AtOnce();
        ~AtOnce();
        AtOnce(const AtOnce&) = delete;
        AtOnce& operator=(const AtOnce&) = delete;
    };
    static bool atOnce();

private:
    static bool prepare(DisplayObject& object, const Matrix& outer, std::uint64_t frame);

    std::optional<std::int64_t> heldSince_;
};
