#pragma once

#include <cstdint>
#include <optional>

#include "../core/Geometry.h"

class DisplayObject;
class Stage;

/// What an object readying its content for a frame is told, and may answer.
struct FrameReadying {
    /// Counts the frames readied, so that an object can tell the frame right after the one it was in from one it
    /// comes back in.
    std::uint64_t frame = 0;
    /// Set by an object that wants the next frame readied too, whether or not anything changes: one whose scale was
    /// moving watches for it to come to rest.
    bool again = false;
};

/// Whether a frame with something new is shown now: the one place that the window's loop and the offscreen pump
/// both ask. It readies what the frame will paint (the pictures of drawings, which workers make off the event
/// thread). While any of that is still on its way the frame is held back and the last one stays on the screen, for
/// at most `kHoldLimitMs`; after that frames are shown with what has come, and the rest appears as it arrives.
class FrameGate {
public:
    /// Long enough for the pictures of any screen to be made, short enough that a slow one does not look hung.
    static constexpr std::int64_t kHoldLimitMs = 400;

    /// Readies the stage's frame and says whether to paint it now; `deviceScale` is the device's pixels to one of
    /// the stage's. For a tick whose frame changed the stage, or when `again` asks for it.
    bool ready(Stage& stage, double deviceScale);
    /// Whether the next tick readies a frame even when the stage did not change.
    bool again() const { return again_; }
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
    static bool prepare(DisplayObject& object, const Matrix& outer, FrameReadying& frame);

    std::optional<std::int64_t> heldSince_;
    bool again_ = false;
};
