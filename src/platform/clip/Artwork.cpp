#include "Artwork.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "../core/Runtime.h"
#include "../display/Canvas.h"
#include "../time/Clock.h"

namespace {
// A picture painted at up to this much off its scale still looks sharp; past it, it is rasterised again.
constexpr double kScaleSlack = 0.04;
// Scales remembered per drawing: a figure on the field, in a portrait and in a tip.
constexpr size_t kPicturesKept = 4;
// No picture is larger than this on a side, however far a drawing is blown up.
constexpr double kLargestSide = 4096;

// Pictures from this size up are let go when unseen; smaller ones (icons, frames of small clips) stay, as painting
// them again and again would cost more than they hold.
constexpr qsizetype kLargePicture = 256 * 1024;
// How long a large picture may go unpainted, and how often that is looked at.
constexpr std::int64_t kUnseenMs = 1000;
constexpr std::int64_t kSweepEveryMs = 500;

bool near(double a, double b) { return std::abs(a / b - 1) <= kScaleSlack; }

std::int64_t now() { return Runtime::exists() ? Runtime::current().clock().now() : 0; }
}  // namespace

/// The drawings that keep large pictures, looked over now and then while painting goes on.
class LargePictures : public Object {
public:
    void watch(const Artwork& art) { held_.emplace_back(const_cast<Artwork*>(&art)); }

    void sweep(std::int64_t now) {
        if (now - swept_ < kSweepEveryMs) return;
        swept_ = now;
        std::erase_if(held_, [now](const Weak<Artwork>& weak) {
            Ref<Artwork> art = weak.lock();
            if (!art) return true;
            if (now - art->lastPainted_ < kUnseenMs) return false;
            art->dropPictures();
            return true;
        });
    }

private:
    std::vector<Weak<Artwork>> held_;
    std::int64_t swept_ = 0;
};

struct Artwork::Pictures {
    struct Picture {
        double scaleX, scaleY;
        QImage image;
    };

    QSvgRenderer renderer;
    std::vector<Picture> kept;  // the most recently used last
    QImage hitMask;             // at one pixel a unit, made at the first hit test

    QImage rasterise(const Rect& box, double scaleX, double scaleY) {
        int w = std::max(1, int(std::ceil(box.width * scaleX)));
        int h = std::max(1, int(std::ceil(box.height * scaleY)));
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, box.width * scaleX, box.height * scaleY));
        return image;
    }
};

Artwork::Artwork(const std::string& svg, Rect box) : box_(box), pictures_(std::make_unique<Pictures>()) {
    if (!pictures_->renderer.load(QByteArray::fromStdString(svg)) || !pictures_->renderer.isValid())
        throw std::runtime_error("the SVG of a drawing does not parse");
    if (box_.isEmpty()) {
        QRectF v = pictures_->renderer.viewBoxF();
        box_ = {v.x(), v.y(), v.width(), v.height()};
    }
    // Stretch the drawing to its box, whatever proportions its SVG claims: the baker writes the viewBox, so the two
    // agree.
    pictures_->renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

Artwork::~Artwork() = default;

void Artwork::paint(Canvas& canvas) const {
    if (box_.isEmpty()) return;
    QPainter& painter = canvas.painter();
    QTransform device = painter.deviceTransform();
    double scaleX = std::hypot(device.m11(), device.m12());
    double scaleY = std::hypot(device.m21(), device.m22());
    if (scaleX <= 0 || scaleY <= 0) return;
    double fit = std::min({1.0, kLargestSide / (box_.width * scaleX), kLargestSide / (box_.height * scaleY)});
    scaleX *= fit, scaleY *= fit;

    auto& kept = pictures_->kept;
    auto found = std::find_if(kept.begin(), kept.end(),
                              [&](const auto& p) { return near(p.scaleX, scaleX) && near(p.scaleY, scaleY); });
    if (found == kept.end()) {
        if (kept.size() == kPicturesKept) kept.erase(kept.begin());
        kept.push_back({scaleX, scaleY, pictures_->rasterise(box_, scaleX, scaleY)});
        ++rasterisations_;
        found = kept.end() - 1;
    } else if (found != kept.end() - 1) {
        std::rotate(found, found + 1, kept.end());
        found = kept.end() - 1;
    }
    const auto& picture = *found;
    lastPainted_ = now();
    watchIfLarge(lastPainted_);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(box_.x, box_.y, box_.width, box_.height), picture.image,
                      QRectF(0, 0, box_.width * picture.scaleX, box_.height * picture.scaleY));
    painter.restore();
}

bool Artwork::holdsPictures() const { return !pictures_->kept.empty(); }

void Artwork::watchIfLarge(std::int64_t now) const {
    if (!Runtime::exists()) return;
    LargePictures& large = Runtime::current().single<LargePictures>();
    if (!watched_ && pictures_->kept.back().image.sizeInBytes() >= kLargePicture) {
        watched_ = true;
        large.watch(*this);
    }
    large.sweep(now);
}

void Artwork::dropPictures() const {
    pictures_->kept.clear();
    watched_ = false;
}

bool Artwork::paintedAt(Point local) const {
    if (!box_.contains(local)) return false;
    QImage& mask = pictures_->hitMask;
    if (mask.isNull()) mask = pictures_->rasterise(box_, 1, 1);
    int px = int(std::floor(local.x - box_.x)), py = int(std::floor(local.y - box_.y));
    if (px < 0 || py < 0 || px >= mask.width() || py >= mask.height()) return false;
    return qAlpha(mask.pixel(px, py)) > 0;
}
