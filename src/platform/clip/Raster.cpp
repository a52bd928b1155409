/*
 * Paints a display object into an off-screen image and copies its pixels into a plain array, whose
 * alpha bytes the counting methods then read.
 */
#include "Raster.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "../display/DisplayObject.h"
#include "../display/FrameGate.h"
#include "../display/Renderer.h"

Raster Raster::of(const DisplayObject& object, double scale) {
    Rect b = object.bounds();
    // Sizes round up, so 10.2 units at scale 2 take 21 pixels, and empty bounds still give a
    // one-pixel picture.
    int w = std::max(1, int(std::ceil(b.width * scale))), h = std::max(1, int(std::ceil(b.height * scale)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Bounds may start anywhere, even below zero; this brings their top left to the origin.
        painter.translate(-b.x, -b.y);
        FrameGate::AtOnce now;
        Renderer::paintInside(object, painter);
    }
    Raster r{w, h, {}};
    r.pixels.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::copy(line, line + w, r.pixels.begin() + size_t(y) * w);
    }
    return r;
}

int Raster::partlyCovered() const {
    return int(std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) {
        std::uint32_t a = p >> 24;
        return a > 0 && a < 255;
    }));
}

int Raster::solid() const {
    return int(std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 255; }));
}
