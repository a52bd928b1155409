#include "Picture.h"

#include "Canvas.h"
#include "PixelsAccess.h"

Picture::Picture(Ref<Pixels> pixels, bool smoothing) : smoothing_(smoothing) { setPixels(std::move(pixels)); }

void Picture::setPixels(Ref<Pixels> pixels) {
    if (pixels_ == pixels) return;
    pixels_ = std::move(pixels);
    if (pixels_) pixels_->watch(*this);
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

void Picture::paintContent(Canvas& canvas) const {
    Rect area = contentBounds();
    if (area.isEmpty()) return;
    QPainter& painter = canvas.painter();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
    painter.drawImage(QRectF(area.x, area.y, area.width, area.height), PixelsAccess::image(*pixels_));
    painter.restore();
}

bool Picture::hitContent(Point local) const { return contentBounds().contains(local); }
