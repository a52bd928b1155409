#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "../core/Geometry.h"
#include "../core/Object.h"
#include "Pixels.h"

/// A block of pixels kept small while nothing shows it: each row keeps a run of one colour as the colour and its
/// length, and leaves wholly transparent pixels out, which together shrink a battle figure's frame, flat colours
/// with clean edges on a clear ground, to a fifth. `pixels()` unpacks it into a block that every caller shares for
/// as long as one of them holds it, so a frame on screen is unpacked once however many sprites show it, and a frame
/// off screen holds nothing but its runs. Unpacked, the pixels are exactly those packed.
class PackedPixels : public Object {
public:
    /// Packs the rectangle of `source` (in its own pixels) that lies inside it, with the source's density. Throws
    /// std::invalid_argument when no pixel of the rectangle does.
    PackedPixels(const Pixels& source, const Rect& area);
    ~PackedPixels() override;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    double density() const { return density_; }

    /// The pixels: those handed out before while someone still holds them, or else unpacked now. They are for
    /// showing: a change to them lasts only as long as they are held.
    Ref<Pixels> pixels() const;
    /// Whether `pixels()` would hand out these without unpacking.
    bool shows(const Pixels& pixels) const;

    /// What the packed form holds, in bytes.
    std::size_t bytes() const;

private:
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    double density_ = 1;
    /// Row after row, what to do with the next pixels: its kind in the top bits and how many in the others.
    std::vector<std::uint16_t> steps_;
    /// The colours the steps take, one for each pixel copied and one for each run of one colour, in the source's
    /// own form.
    std::vector<std::uint32_t> colours_;
    mutable Weak<Pixels> shown_;
};
