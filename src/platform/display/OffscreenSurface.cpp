/*
 * Paints the stage into an image in memory that is kept from frame to frame. Both ways of
 * presenting get the image from `frameFor` and scale the painter, so the renderer works in stage
 * units.
 */
#include "OffscreenSurface.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "Renderer.h"
#include "Stage.h"

struct OffscreenSurface::Frame {
    QImage image;

    // The picture at the stage's size; what it held before stays until painted over.
    QImage& frameFor(const Stage& stage, double scale, std::uint32_t background) {
        // Rounded up, so that a part of a pixel at the edge still has room: 101 at scale 1.5 is
        // 151.5, so 152.
        int w = static_cast<int>(std::ceil(stage.stageWidth() * scale));
        int h = static_cast<int>(std::ceil(stage.stageHeight() * scale));
        if (image.size() != QSize(w, h)) {
            image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor::fromRgba(background));
        }
        return image;
    }
};

// A scale of zero, below zero or NaN becomes 1.
OffscreenSurface::OffscreenSurface(double scale, std::uint32_t background)
    : scale_(scale > 0 ? scale : 1), background_(background), frame_(std::make_unique<Frame>()) {}

OffscreenSurface::~OffscreenSurface() = default;

void OffscreenSurface::present(const Stage& stage) {
    QPainter painter(&frame_->frameFor(stage, scale_, background_));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale_, scale_);
    Renderer::paintFrame(stage, painter, QColor::fromRgba(background_));
    ++frames_;
}

void OffscreenSurface::presentWhole(const Stage& stage) {
    QImage& image = frame_->frameFor(stage, scale_, background_);
    // Wipes the last frame, which `frameFor` leaves in place when the size is unchanged.
    image.fill(QColor::fromRgba(background_));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale_, scale_);
    Renderer::paint(stage, painter);
    ++frames_;
}

int OffscreenSurface::width() const { return frame_->image.width(); }
int OffscreenSurface::height() const { return frame_->image.height(); }

std::uint32_t OffscreenSurface::pixel(int x, int y) const {
    // Before the first frame the image is null and its rectangle contains no point, so this
    // answers 0 then too.
    if (!frame_->image.rect().contains(x, y)) return 0;
    return frame_->image.pixel(x, y);
}

bool OffscreenSurface::save(const std::string& path) const {
    return !frame_->image.isNull() && frame_->image.save(QString::fromStdString(path), "PNG");
}
