#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Surface.h"

/// Frames painted into a picture of memory, for tests and the headless driver. The picture is the stage's size
/// times `scale`, so a test can check how sharp the stage comes out on a larger device.
class OffscreenSurface : public Surface {
public:
    explicit OffscreenSurface(double scale = 1, std::uint32_t background = 0xffffffff);
    ~OffscreenSurface() override;

    void present(const Stage& stage) override;
    /// Paints the stage as `present` does, but every object of it over the background, what opaque objects hide
    /// included: the same picture, unless painting only what shows leaves out something that shows.
    void presentWhole(const Stage& stage);
    /// How many frames were presented.
    int frames() const { return frames_; }
    double scale() const override { return scale_; }

    /// The last frame, in device pixels (0 × 0 before the first).
    int width() const;
    int height() const;
    /// A pixel of the last frame in device pixels, as 0xAARRGGBB; 0 outside it.
    std::uint32_t pixel(int x, int y) const;
    /// Writes the last frame as a PNG; false when it could not.
    bool save(const std::string& path) const;

private:
    struct Frame;

    double scale_;
    std::uint32_t background_;
    int frames_ = 0;
    std::unique_ptr<Frame> frame_;
};
