#pragma once

// Private to the platform: the painter that display objects draw their own content with.

#include <QPainter>
#include <cmath>

/// What `paintContent` draws on: a painter already set to the object's space, alpha and clip.
class Canvas {
public:
    explicit Canvas(QPainter& painter, bool shapeOnly = false) : painter_(painter), shapeOnly_(shapeOnly) {}
    QPainter& painter() const { return painter_; }
    /// Painting a mask: only the shape counts, so vector fills draw opaque whatever their alpha.
    bool shapeOnly() const { return shapeOnly_; }

    /// Whether a picture of `pixels` shown over `design` lands on the device pixel for pixel, mirrored or not:
    /// smoothing it then changes nothing to the eye and costs several times a plain copy.
    static bool pixelForPixel(const QPainter& painter, QSizeF pixels, QSizeF design) {
        const QTransform device = painter.deviceTransform();
        if (device.type() > QTransform::TxScale || design.isEmpty()) return false;
        constexpr double slack = 1e-6;
        return std::abs(std::abs(device.m11()) * design.width() - pixels.width()) < slack * pixels.width() &&
               std::abs(std::abs(device.m22()) * design.height() - pixels.height()) < slack * pixels.height();
    }

private:
    QPainter& painter_;
    bool shapeOnly_;
};
