#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../core/Geometry.h"
#include "../core/Object.h"

class Canvas;
class Drawing;

/// One SVG drawing, parsed once and shared by every `Drawing` that shows it. It keeps a few pictures of itself
/// rasterised at the scales it was last shown at, so that a battle full of the same figure rasterises it once.
/// Once workers run (`RasterWorkers`), the pictures are made off the event thread and arrive a frame or so later;
/// the drawings that show it are then marked for a new frame. A large picture that has gone unshown for a second
/// belongs to a screen that is covered or gone: it is let go, and rasterised again should the screen come back.
class Artwork : public Object {
public:
    /// `box` is the drawing's viewBox; an empty one is read from the SVG. Throws `std::runtime_error` for SVG
    /// that does not parse.
    explicit Artwork(const std::string& svg, Rect box = {});
    ~Artwork() override;

    /// How a drawing is being shown, as it tells from frame to frame.
    enum class Showing {
        /// For the first time, or again after frames away: it waits for a picture of its own scale.
        anew,
        /// At the scale of the frame before: a picture of its own scale is made, what is kept stands in meanwhile.
        still,
        /// At a scale that changes from frame to frame: it is drawn scaled from the largest picture it reached,
        /// or a half or a quarter of it when shown much smaller, so that an animated scale rasterises a few times.
        moving,
    };
    struct Scale {
        double x = 1, y = 1;
        friend bool operator==(const Scale&, const Scale&) = default;
    };

    Rect box() const { return box_; }
    /// Readies a picture for painting the drawing through `device` (its transform to the device's pixels): true
    /// when it can be painted as it is shown now, false while the picture it waits for is being made.
    bool prepare(const Matrix& device, Showing showing);
    /// Paints the drawing into its box from the picture that suits the canvas's scale on the device: at whole device
    /// pixels when the picture lands pixel for pixel (mirrored or not), smoothed when it is really scaled or turned.
    void paint(Canvas& canvas, Showing showing = Showing::still) const;
    /// Whether the drawing has paint at the point of its own space.
    bool paintedAt(Point local) const;

    /// How many times the drawing was rasterised for painting, for a look at the cost.
    int rasterisations() const { return rasterisations_; }
    /// The scales of the pictures it keeps, the one used last at the end.
    std::vector<Scale> pictures() const;
    /// Whether it keeps any picture of itself.
    bool holdsPictures() const;
    /// Whether a picture of it is being made on a worker.
    bool making() const;

    /// The drawing is marked for a new frame whenever a picture arrives.
    void watch(Drawing& view);

private:
    struct Pictures;
    friend class LargePictures;
    friend class RasterWorkers;

    /// Takes the pictures the workers have finished; tells the drawings when any arrived.
    void collect();
    void ask(Scale want, Showing showing);
    void seen() const;
    void watchIfLarge() const;
    void dropPictures() const;

    Rect box_;
    std::unique_ptr<Pictures> pictures_;
    mutable int rasterisations_ = 0;
    mutable std::int64_t lastShown_ = 0;
    mutable std::int64_t sweepAsked_;
    mutable bool watched_ = false;
};
