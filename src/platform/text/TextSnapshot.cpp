/*
 * Renders a display object into an off-screen image, copies the pixels into a plain vector and
 * answers questions from that copy, so a snapshot keeps no tie to the object or to Qt's image.
 */
#include "TextSnapshot.h"

#include <QImage>
#include <QPainter>

#include "../display/Renderer.h"

TextSnapshot TextSnapshot::of(const DisplayObject& object, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter, and with it the painting, before the rows are read.
        QPainter painter(&image);
        Renderer::paint(object, painter);
    }
    TextSnapshot shot;
    shot.width_ = width;
    shot.height_ = height;
    shot.pixels_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        shot.pixels_.insert(shot.pixels_.end(), row, row + width);
    }
    return shot;
}

std::uint32_t TextSnapshot::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Rect TextSnapshot::ink(int alpha) const {
    // Right and bottom start at -1, below any real coordinate, so a right still negative means no
    // pixel passed. Both edges are inclusive, hence the +1: ink in columns 3 to 5 gives x 3, width
    // 3.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (static_cast<int>(pixel(x, y) >> 24) > alpha) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}
