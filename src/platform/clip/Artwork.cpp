#include "Artwork.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "../core/Runtime.h"
#include "../display/Canvas.h"
#include "../display/FrameGate.h"
#include "../time/Clock.h"
#include "Drawing.h"
#include "RasterJob_p.h"
#include "RasterWorkers.h"

namespace {
using Scale = Artwork::Scale;
using Showing = Artwork::Showing;

// A picture painted at up to this much off its scale still looks sharp; past it, it is rasterised again.
constexpr double kScaleSlack = 0.04;
// Scales remembered per drawing: a figure on the field, in a portrait and in a tip; or the few a moving one needs.
constexpr size_t kPicturesKept = 4;
// No picture is larger than this on a side, however far a drawing is blown up.
constexpr double kLargestSide = 4096;

// A drawing whose scale changes from frame to frame (a wing that beats) is drawn scaled down from a picture up to
// this many times its size; smoothing a picture down further would leave its edges ragged.
constexpr double kMovingShrink = 2;
// Below that it gets a picture of a half or a quarter of the largest it reached, never smaller: what is shown that
// small is a sliver on its way through.
constexpr double kMovingSmallest = 4;
// One that outgrows its pictures gets one this much larger than it shows, so that a drawing growing into its place
// is rasterised once or twice and not at every step.
constexpr double kGrowRoom = 1.25;

// Pictures from this size up are let go when unseen; smaller ones (icons, frames of small clips) stay, as painting
// them again and again would cost more than they hold.
constexpr qsizetype kLargePicture = 256 * 1024;
// How long a large picture may go unshown, and how often that is looked at.
constexpr std::int64_t kUnseenMs = 1000;
constexpr std::int64_t kSweepEveryMs = 500;

bool near(double a, double b) { return std::abs(a / b - 1) <= kScaleSlack; }

std::int64_t now() { return Runtime::exists() ? Runtime::current().clock().now() : 0; }

// Whether a picture asked for now is made on a worker: not in a one-off paint, which waits for nothing.
bool onWorkers() {
    return Runtime::exists() && Runtime::current().hasSingle<RasterWorkers>() && RasterWorkers::current().running() &&
           !FrameGate::atOnce();
}

// The scale to rasterise at for a device scale, kept within the largest side.
Scale fitted(const Rect& box, Scale s) {
    double fit = std::min({1.0, kLargestSide / (box.width * s.x), kLargestSide / (box.height * s.y)});
    return {s.x * fit, s.y * fit};
}

// The scales of a transform to the device along the drawing's own axes; false when it shows nothing.
bool wanted(const Rect& box, double scaleX, double scaleY, Scale& want) {
    if (box.isEmpty() || !(scaleX > 0) || !(scaleY > 0)) return false;
    want = fitted(box, {scaleX, scaleY});
    return true;
}

// Whether a picture of scale `have` may be painted for one shown at `want`.
bool serves(Scale have, Scale want, Showing showing, Scale largest) {
    if (near(have.x, want.x) && near(have.y, want.y)) return true;
    if (showing != Showing::moving) return false;
    auto axis = [](double h, double w, double l) {
        return h >= w * (1 - kScaleSlack) &&
               (h <= w * kMovingShrink * (1 + kScaleSlack) || h <= l / kMovingSmallest * (1 + kScaleSlack));
    };
    return axis(have.x, want.x, largest.x) && axis(have.y, want.y, largest.y);
}

// How far apart two scales look, a smaller picture counting double: blown up, it blurs.
double apart(Scale have, Scale want) {
    auto axis = [](double h, double w) {
        double d = std::log(h / w);
        return d < 0 ? -2 * d : d;
    };
    return axis(have.x, want.x) + axis(have.y, want.y);
}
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
            if (now - art->lastShown_ < kUnseenMs) return false;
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
        Scale scale;
        QImage image;
    };

    QByteArray svg;
    // The event thread's own; each worker reads the SVG into one of its own.
    QSvgRenderer renderer;
    std::vector<Picture> kept;  // the most recently used last
    std::vector<std::shared_ptr<RasterJob>> making;
    std::vector<Weak<Drawing>> views;
    QImage hitMask;  // at one pixel a unit, made at the first hit test

    Scale largest() const {
        Scale l{0, 0};
        for (const auto& p : kept) l = {std::max(l.x, p.scale.x), std::max(l.y, p.scale.y)};
        for (const auto& job : making) l = {std::max(l.x, job->scaleX), std::max(l.y, job->scaleY)};
        return l;
    }

    // The kept picture to paint from: for a drawing held still the nearest of those close enough, for a moving one
    // the least shrunk of those that serve.
    Picture* pick(Scale want, Showing showing) {
        Scale l = largest();
        Picture* best = nullptr;
        double bestScore = 0;
        for (auto& p : kept) {
            if (!serves(p.scale, want, showing, l)) continue;
            double score = showing == Showing::moving ? p.scale.x * p.scale.y : apart(p.scale, want);
            if (!best || score <= bestScore) best = &p, bestScore = score;
        }
        return best;
    }

    // What stands in while the picture that serves is being made: the nearest kept.
    Picture* standIn(Scale want) {
        Picture* best = nullptr;
        for (auto& p : kept)
            if (!best || apart(p.scale, want) <= apart(best->scale, want)) best = &p;
        return best;
    }

    bool awaited(Scale want, Showing showing) const {
        Scale l = largest();
        return std::any_of(making.begin(), making.end(), [&](const auto& job) {
            return serves({job->scaleX, job->scaleY}, want, showing, l);
        });
    }

    // The scale to rasterise at: the one shown, unless the drawing moves (see the constants above).
    Scale target(const Rect& box, Scale want, Showing showing) const {
        if (showing != Showing::moving) return want;
        Scale l = largest();
        auto axis = [](double w, double l) {
            if (!(l > 0) || w > l * (1 + kScaleSlack)) return w * kGrowRoom;
            double t = l;
            while (t > w * kMovingShrink && t > l / kMovingSmallest * (1 + kScaleSlack)) t /= 2;
            return t;
        };
        Scale t = fitted(box, {axis(want.x, l.x), axis(want.y, l.y)});
        return serves(t, want, showing, {std::max(l.x, t.x), std::max(l.y, t.y)}) ? t : want;
    }

    // The least recently used goes to make room, but never the largest: a moving drawing is drawn from it.
    Picture& keep(Scale scale, QImage image) {
        if (kept.size() == kPicturesKept) {
            auto area = [](const Picture& p) { return p.scale.x * p.scale.y; };
            auto largest = std::max_element(kept.begin(), kept.end(),
                                            [&](const Picture& a, const Picture& b) { return area(a) < area(b); });
            kept.erase(largest == kept.begin() ? kept.begin() + 1 : kept.begin());
        }
        kept.push_back({scale, std::move(image)});
        return kept.back();
    }

    Picture& use(Picture* p) {
        auto at = kept.begin() + (p - kept.data());
        std::rotate(at, at + 1, kept.end());
        return kept.back();
    }
};

namespace {
// Paints the picture into the box. One that lands pixel for pixel is placed at whole device pixels and copied,
// since smoothing it changes nothing to the eye and costs several times a plain copy.
void draw(QPainter& painter, const Rect& box, const QImage& image, Scale scale) {
    const QSizeF pixels(box.width * scale.x, box.height * scale.y);
    const QRectF design(box.x, box.y, box.width, box.height);
    painter.save();
    if (Canvas::pixelForPixel(painter, pixels, design.size())) {
        const QTransform device = painter.deviceTransform();
        const QRectF onDevice = device.mapRect(design);
        const bool flipX = device.m11() < 0, flipY = device.m22() < 0;
        QTransform place = QTransform::fromTranslate(std::round(flipX ? onDevice.right() : onDevice.left()),
                                                     std::round(flipY ? onDevice.bottom() : onDevice.top()));
        place.scale(flipX ? -1 : 1, flipY ? -1 : 1);
        // The painter's own step to the device (a screen's pixel ratio) stays: the world is what is left of it.
        const QTransform ratio = painter.worldTransform().inverted() * device;
        painter.setWorldTransform(place * ratio.inverted());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), image);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(design, image, QRectF(QPointF(0, 0), pixels));
    }
    painter.restore();
}
}  // namespace

Artwork::Artwork(const std::string& svg, Rect box)
    : box_(box), pictures_(std::make_unique<Pictures>()), sweepAsked_(-kSweepEveryMs) {
    pictures_->svg = QByteArray::fromStdString(svg);
    if (!pictures_->renderer.load(pictures_->svg) || !pictures_->renderer.isValid())
        throw std::runtime_error("the SVG of a drawing does not parse");
    if (box_.isEmpty()) {
        QRectF v = pictures_->renderer.viewBoxF();
        box_ = {v.x(), v.y(), v.width(), v.height()};
    }
    // Stretch the drawing to its box, whatever proportions its SVG claims: the baker writes the viewBox, so the two
    // agree.
    pictures_->renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

// A picture still being made for it is of use to nobody now: a worker that has not begun it skips it.
Artwork::~Artwork() {
    for (const auto& job : pictures_->making) job->dropped = true;
}

bool Artwork::prepare(const Matrix& device, Showing showing) {
    Scale want;
    if (!wanted(box_, std::hypot(device.a, device.b), std::hypot(device.c, device.d), want)) return true;
    collect();
    seen();
    if (Pictures::Picture* found = pictures_->pick(want, showing)) {
        pictures_->use(found);
        return true;
    }
    ask(want, showing);
    return pictures_->pick(want, showing) || (showing != Showing::anew && !pictures_->kept.empty());
}

void Artwork::paint(Canvas& canvas, Showing showing) const {
    QPainter& painter = canvas.painter();
    const QTransform device = painter.deviceTransform();
    Scale want;
    if (!wanted(box_, std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()), want)) return;
    Pictures& p = *pictures_;
    Pictures::Picture* found = p.pick(want, showing);
    if (!found) {
        // Not readied for this frame (painted outside the frames, or after the wait for it ran out).
        const_cast<Artwork*>(this)->ask(want, showing);
        found = p.pick(want, showing);
        if (!found) found = p.standIn(want);
        if (!found) return;
    }
    const Pictures::Picture& picture = p.use(found);
    seen();
    draw(painter, box_, picture.image, picture.scale);
}

// Made at once while no workers run; else asked of them, unless a picture on its way will do.
void Artwork::ask(Scale want, Showing showing) {
    Pictures& p = *pictures_;
    Scale target = p.target(box_, want, showing);
    if (!onWorkers()) {
        ++rasterisations_;
        p.keep(target, RasterJob::rasterise(p.renderer, box_, target.x, target.y));
        watchIfLarge();
        return;
    }
    if (p.awaited(want, showing)) return;
    auto job = std::make_shared<RasterJob>();
    job->svg = p.svg;
    job->box = box_;
    job->scaleX = target.x, job->scaleY = target.y;
    p.making.push_back(job);
    ++rasterisations_;
    RasterWorkers::current().post(std::move(job), *this);
}

void Artwork::collect() {
    Pictures& p = *pictures_;
    if (p.making.empty()) return;
    bool arrived = false;
    std::erase_if(p.making, [&](const std::shared_ptr<RasterJob>& job) {
        if (!job->done.load(std::memory_order_acquire)) return false;
        p.keep({job->scaleX, job->scaleY}, std::move(job->image));
        arrived = true;
        return true;
    });
    if (!arrived) return;
    watchIfLarge();
    std::erase_if(p.views, [](const Weak<Drawing>& w) { return !w.alive(); });
    for (const auto& w : p.views)
        if (auto view = w.lock()) view->changed();
}

bool Artwork::making() const { return !pictures_->making.empty(); }

void Artwork::watch(Drawing& view) {
    auto& views = pictures_->views;
    std::erase_if(views, [](const Weak<Drawing>& w) { return !w.alive(); });
    views.emplace_back(&view);
}

std::vector<Artwork::Scale> Artwork::pictures() const {
    std::vector<Scale> scales;
    for (const auto& p : pictures_->kept) scales.push_back(p.scale);
    return scales;
}

bool Artwork::holdsPictures() const { return !pictures_->kept.empty(); }

// Each drawing shown asks for the sweep now and then, so that it goes on while anything is painted.
void Artwork::seen() const {
    lastShown_ = now();
    if (lastShown_ - sweepAsked_ < kSweepEveryMs || !Runtime::exists()) return;
    sweepAsked_ = lastShown_;
    Runtime::current().single<LargePictures>().sweep(lastShown_);
}

void Artwork::watchIfLarge() const {
    if (watched_ || !Runtime::exists()) return;
    if (std::none_of(pictures_->kept.begin(), pictures_->kept.end(),
                     [](const auto& p) { return p.image.sizeInBytes() >= kLargePicture; }))
        return;
    watched_ = true;
    Runtime::current().single<LargePictures>().watch(*this);
}

void Artwork::dropPictures() const {
    pictures_->kept.clear();
    watched_ = false;
}

bool Artwork::paintedAt(Point local) const {
    if (!box_.contains(local)) return false;
    QImage& mask = pictures_->hitMask;
    if (mask.isNull()) mask = RasterJob::rasterise(pictures_->renderer, box_, 1, 1);
    int px = int(std::floor(local.x - box_.x)), py = int(std::floor(local.y - box_.y));
    if (px < 0 || py < 0 || px >= mask.width() || py >= mask.height()) return false;
    return qAlpha(mask.pixel(px, py)) > 0;
}
