#pragma once

// Private to the platform: the filters, run over a layer of premultiplied device pixels.

#include <QImage>
#include <vector>

#include "Filter.h"

class FilterEffects {
public:
    /// In place over `area`; an opaque picture keeps its alpha.
    static void colorMatrix(QImage& image, const QRect& area, const ColorMatrixFilter& filter);
    /// `scale` is device pixels to a design pixel: a blur measured in design pixels looks the same at any size.
    static void glow(QImage& layer, const GlowFilter& filter, double scale);
    /// How far, in device pixels, the filters may paint beyond what they are given.
    static int reach(const std::vector<Filter>& filters, double scale);
};
