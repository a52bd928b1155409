#pragma once

#include "DisplayObject.h"
#include "Pixels.h"

/// Shows a block of pixels at its design size. Pictures that share one block show the same pixels. Taps count
/// anywhere inside its bounds, transparent pixels included.
class Picture : public DisplayObject {
public:
    /// Smoothing is on unless asked otherwise, so that a picture stays clean at any scale of the window.
    explicit Picture(Ref<Pixels> pixels = {}, bool smoothing = true);

    const Ref<Pixels>& pixels() const { return pixels_; }
    void setPixels(Ref<Pixels> pixels);
    /// Filters the pixels when the picture is painted larger or smaller than its own; off, they stay blocks.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);
    /// Whether it shows pixels that are all opaque: nothing under it shows through, nor takes its taps.
    bool opaque() const;

protected:
    Rect contentBounds() const override;
    Rect opaqueContent() const override;
    void paintContent(Canvas& canvas) const override;
    bool hitContent(Point local) const override;
    /// As a mask, a picture cuts by its pixels' alpha.
    bool maskContent(Point local) const override;

private:
    Ref<Pixels> pixels_;
    bool smoothing_;
};
