#include "Pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "../core/Runtime.h"
#include "FilterEffects.h"
#include "FrameGate.h"
#include "Picture.h"
#include "PixelsAccess.h"
#include "Renderer.h"

namespace {
// Far more than any picture of the game; beyond it an image would not fit in memory anyway.
constexpr int largestSide = 16384;

QImage::Format formatFor(bool transparent) {
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

QRect pixelRect(const Rect& r) {
    return QRect(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)));
}

QRgb* row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
const QRgb* row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

// How the pixel is kept: premultiplied, or with its alpha forced to opaque.
QRgb stored(const QImage& image, std::uint32_t argb) {
    if (!image.hasAlphaChannel()) return argb | 0xff000000u;
    return qPremultiply(argb);
}

bool opaqueColour(std::uint32_t argb) { return (argb >> 24) == 0xff; }

// A colour matrix whose alpha row gives each pixel its own alpha back leaves an opaque picture opaque.
bool keepsAlpha(const ColorMatrixFilter& filter) {
    const auto& m = filter.m;
    return m[15] == 0 && m[16] == 0 && m[17] == 0 && m[18] == 1 && m[19] == 0;
}

class ScreenDensity : public Object {
public:
    double density = 0;
};
}  // namespace

struct Pixels::Store {
    QImage image;
    bool disposed = false;
    // Every pixel's alpha is 0xff; always so for a picture without alpha.
    bool opaque = false;
    std::vector<Weak<Picture>> views;
    // The picture at the smaller size it was last painted at, and the state of the picture it was made from.
    QImage resampled;
    qint64 resampledFrom = 0;
};

Pixels::Pixels(int width, int height, bool transparent, std::uint32_t fill, double density)
    : store_(std::make_unique<Store>()), density_(density > 0 ? density : 1) {
    if (width <= 0 || height <= 0 || width > largestSide || height > largestSide)
        throw std::invalid_argument("pixels need a size between 1 and 16384 on each side");
    store_->image = QImage(width, height, formatFor(transparent));
    if (store_->image.isNull()) throw std::invalid_argument("there is no memory for pixels of that size");
    store_->image.fill(stored(store_->image, fill));
    store_->opaque = !transparent || opaqueColour(fill);
}

Pixels::Pixels(std::unique_ptr<Store> store, double density)
    : store_(std::move(store)), density_(density > 0 ? density : 1) {}

Pixels::~Pixels() = default;

Pixels::Store& Pixels::store() const {
    if (store_->disposed) throw MissingError("the pixels were disposed");
    return *store_;
}

int Pixels::width() const { return store_->image.width(); }
int Pixels::height() const { return store_->image.height(); }
bool Pixels::transparent() const { return store_->image.hasAlphaChannel(); }
bool Pixels::disposed() const { return store_->disposed; }
bool Pixels::opaque() const { return !store_->disposed && store_->opaque; }

std::uint32_t Pixels::getPixel32(int x, int y) const {
    const QImage& image = store().image;
    if (!image.rect().contains(x, y)) return 0;
    QRgb kept = row(image, y)[x];
    return image.hasAlphaChannel() ? qUnpremultiply(kept) : kept | 0xff000000u;
}

void Pixels::setPixel32(int x, int y, std::uint32_t argb) {
    QImage& image = store().image;
    if (!image.rect().contains(x, y)) return;
    row(image, y)[x] = stored(image, argb);
    if (!opaqueColour(argb)) store_->opaque = !image.hasAlphaChannel();
    touched();
}

void Pixels::fillRect(const Rect& r, std::uint32_t argb) {
    QImage& image = store().image;
    QRect area = pixelRect(r).intersected(image.rect());
    if (area.isEmpty()) return;
    QRgb value = stored(image, argb);
    for (int y = area.top(); y <= area.bottom(); ++y) std::fill_n(row(image, y) + area.left(), area.width(), value);
    if (!opaqueColour(argb)) store_->opaque = !image.hasAlphaChannel();
    touched();
}

void Pixels::copyPixels(const Pixels& source, const Rect& sourceRect, Point dest) {
    QImage& image = store().image;
    QRect from = pixelRect(sourceRect).intersected(source.store().image.rect());
    if (from.isEmpty()) return;
    // A copy first: the source may be this very block, overlapping itself.
    QImage part = source.store().image.copy(from);
    QPoint to(static_cast<int>(std::lround(dest.x)) + from.x() - pixelRect(sourceRect).x(),
              static_cast<int>(std::lround(dest.y)) + from.y() - pixelRect(sourceRect).y());
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, part);
    painter.end();
    if (!source.opaque()) store_->opaque = !image.hasAlphaChannel();
    touched();
}

void Pixels::applyColorMatrix(const Rect& r, const ColorMatrixFilter& filter) {
    QImage& image = store().image;
    QRect area = pixelRect(r).intersected(image.rect());
    if (area.isEmpty()) return;
    FilterEffects::colorMatrix(image, area, filter);
    if (!keepsAlpha(filter)) store_->opaque = !image.hasAlphaChannel();
    touched();
}

Ref<Pixels> Pixels::clone() const {
    auto copy = std::make_unique<Store>();
    copy->image = store().image.copy();
    copy->opaque = store_->opaque;
    return make<Pixels>(std::move(copy), density_);
}

void Pixels::dispose() {
    if (store_->disposed) return;
    store_->disposed = true;
    store_->opaque = false;
    store_->image = QImage();
    store_->resampled = QImage();
    touched();
}

void Pixels::touched() {
    std::erase_if(store_->views, [](const Weak<Picture>& w) { return !w.alive(); });
    for (const auto& w : store_->views)
        if (auto view = w.lock(); view && view->pixels().get() == this) view->changed();
}

void Pixels::watch(Picture& view) {
    for (const auto& w : store_->views)
        if (w.address() == &view && w.alive()) return;
    store_->views.emplace_back(&view);
}

Ref<Pixels> PixelsAccess::adopt(QImage image, double density, std::optional<bool> opaque) {
    if (image.isNull()) throw std::invalid_argument("an empty picture cannot become pixels");
    auto store = std::make_unique<Pixels::Store>();
    // In place where the two forms allow it: a decoded picture held twice over is a large part of a battle's load.
    const QImage::Format format = formatFor(image.hasAlphaChannel());
    store->image = std::move(image).convertToFormat(format);
    store->opaque = opaque ? *opaque : allOpaque(store->image);
    return make<Pixels>(std::move(store), density);
}

bool PixelsAccess::allOpaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = row(argb, y);
        // Art with a clear edge gives itself away at its first pixel.
        if (std::any_of(line, line + argb.width(), [](QRgb p) { return qAlpha(p) != 0xff; })) return false;
    }
    return true;
}

const QImage& PixelsAccess::image(const Pixels& pixels) { return pixels.store().image; }

const QImage& PixelsAccess::resampled(const Pixels& pixels, QSize size) {
    Pixels::Store& store = pixels.store();
    // Every write to the picture changes its cache key, so a stale copy is never shown.
    if (store.resampled.size() != size || store.resampledFrom != store.image.cacheKey()) {
        store.resampled = store.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        store.resampledFrom = store.image.cacheKey();
    }
    return store.resampled;
}

// What is painted over the pixels only blends into them: an opaque block stays opaque.
void Pixels::draw(const DisplayObject& source, Point offset) {
    QImage& image = store().image;
    touched();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(density_, density_);
    painter.translate(offset.x, offset.y);
    FrameGate::AtOnce now;
    Renderer::paintInside(source, painter);
}

QImage& PixelsAccess::edit(Pixels& pixels) {
    QImage& image = pixels.store().image;
    // Whatever is written may leave a pixel clear.
    pixels.store_->opaque = !image.hasAlphaChannel();
    pixels.touched();
    return image;
}

double Pixels::screenDensity() { return Runtime::exists() ? Runtime::current().single<ScreenDensity>().density : 0; }

void Pixels::setScreenDensity(double density) {
    Runtime::current().single<ScreenDensity>().density = std::isfinite(density) && density > 0 ? density : 0;
}
