#include "Picture.h"

#include "Canvas.h"
#include "PixelsAccess.h"

namespace {

// Puts the painter on the device's pixels with the picture's corner on the whole pixel nearest to where it lands,
// mirrored as placed, for a raster of `size` device pixels. False when the picture is turned or sheared.
bool onDevicePixels(QPainter& painter, const QRectF& design, QSize size) {
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || !painter.worldTransform().isInvertible()) return false;
    const QRectF onDevice = device.mapRect(design);
    const bool flipX = device.m11() < 0, flipY = device.m22() < 0;
    QTransform place = QTransform::fromTranslate(qRound(onDevice.left()) + (flipX ? size.width() : 0),
                                                 qRound(onDevice.top()) + (flipY ? size.height() : 0));
    place.scale(flipX ? -1 : 1, flipY ? -1 : 1);
    // The painter's own scale to the device (a screen's pixel ratio) stays under the world transform.
    const QTransform toDevice = painter.worldTransform().inverted() * device;
    painter.setTransform(place * toDevice.inverted());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    return true;
}

// Art made for large screens, shown smaller than its pixels, is filtered down once for the size it lands at and then
// copied pixel for pixel (mirrored as placed), instead of being filtered again at every frame. False when the
// picture is not shown smaller, or is turned or sheared.
bool paintShrunk(QPainter& painter, const Pixels& pixels, const QRectF& design) {
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale) return false;
    const QRectF onDevice = device.mapRect(design);
    const QSize size(qRound(onDevice.width()), qRound(onDevice.height()));
    const QImage& image = PixelsAccess::image(pixels);
    if (size.isEmpty() || qint64(size.width()) * size.height() >= qint64(image.width()) * image.height()) return false;
    if (!onDevicePixels(painter, design, size)) return false;
    painter.drawImage(QPoint(0, 0), PixelsAccess::resampled(pixels, size));
    return true;
}

}  // namespace

Picture::Picture(Ref<Pixels> pixels, bool smoothing) : smoothing_(smoothing) { setPixels(std::move(pixels)); }

void Picture::setPixels(Ref<Pixels> pixels) {
    if (pixels_ == pixels) return;
    pixels_ = std::move(pixels);
    if (pixels_) pixels_->watch(*this);
    arrived();
    changed();
}

void Picture::setSmoothing(bool on) {
    if (smoothing_ == on) return;
    smoothing_ = on;
    changed();
}

Rect Picture::contentBounds() const {
    if (!pixels_ || pixels_->disposed()) return {};
    return {0, 0, pixels_->designWidth(), pixels_->designHeight()};
}

// A raster that lands on the device pixel for pixel is copied at whole pixels: scaling it to the same size would
// change nothing to the eye, and costs many times a copy.
void Picture::paintContent(Canvas& canvas) const {
    Rect area = contentBounds();
    if (area.isEmpty()) return;
    QPainter& painter = canvas.painter();
    const QRectF design(area.x, area.y, area.width, area.height);
    const QImage& image = PixelsAccess::image(*pixels_);
    painter.save();
    if (Canvas::pixelForPixel(painter, QSizeF(image.size()), design.size()) &&
        onDevicePixels(painter, design, image.size())) {
        painter.drawImage(QPoint(0, 0), image);
    } else if (!smoothing_ || !paintShrunk(painter, *pixels_, design)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
        painter.drawImage(design, image);
    }
    painter.restore();
}

bool Picture::opaque() const { return pixels_ && pixels_->opaque(); }

Rect Picture::opaqueContent() const { return opaque() ? contentBounds() : Rect{}; }

bool Picture::hitContent(Point local) const { return contentBounds().contains(local); }

bool Picture::maskContent(Point local) const {
    if (!contentBounds().contains(local)) return false;
    double density = pixels_->density();
    auto x = static_cast<int>(local.x * density), y = static_cast<int>(local.y * density);
    return (pixels_->getPixel32(x, y) >> 24) != 0;
}
