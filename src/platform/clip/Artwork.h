#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "../core/Geometry.h"
#include "../core/Object.h"

class Canvas;

/// One SVG drawing, parsed once and shared by every `Drawing` that shows it. It keeps a few pictures of itself
/// rasterised at the scales it was last painted at, so that a battle full of the same figure rasterises it once.
/// A large picture that has gone unpainted for a second belongs to a screen that is covered or gone: it is let
/// go, and rasterised again should the screen come back.
class Artwork : public Object {
public:
    /// `box` is the drawing's viewBox; an empty one is read from the SVG. Throws `std::runtime_error` for SVG
    /// that does not parse.
    explicit Artwork(const std::string& svg, Rect box = {});
    ~Artwork() override;

    Rect box() const { return box_; }
    /// Paints the drawing into its box, sharp at the scale the canvas has on the device.
    void paint(Canvas& canvas) const;
    /// Whether the drawing has paint at the point of its own space.
    bool paintedAt(Point local) const;

    /// How many times the drawing was rasterised for painting, for a look at the cost.
    int rasterisations() const { return rasterisations_; }

    /// Whether it keeps any picture of itself.
    bool holdsPictures() const;

private:
    struct Pictures;
    void watchIfLarge(std::int64_t now) const;
    void dropPictures() const;

    Rect box_;
    std::unique_ptr<Pictures> pictures_;
    mutable int rasterisations_ = 0;
    mutable std::int64_t lastPainted_ = 0;
    mutable bool watched_ = false;
    friend class LargePictures;
};
