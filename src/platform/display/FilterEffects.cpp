/*
 * Recolours pixels through a matrix and builds glows by blurring a layer's alpha. For a glow, the
 * alpha is copied into a float plane, box blurred along rows and columns, tinted into a halo image
 * and composed with the layer. `reach` uses the same radius and pass count as the blur, so the
 * margin it reports follows any change to either.
 */
#include "FilterEffects.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Two box blurs in a row come close enough to a gaussian for a halo, at a fraction of its cost.
constexpr int blurPasses = 2;

// The window is 2 * radius + 1 pixels wide. Blur 6 at scale 1 gives 2.5, rounded to 3, so a window
// of 7; blur 0 gives radius 0, which skips that direction.
int blurRadius(double blur, double scale) { return std::max(0, static_cast<int>(std::lround((blur * scale - 1) / 2))); }

int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// One line of a box blur over `count` values `step` apart; what lies beyond the ends reads as `outside`.
void blurLine(float* values, int count, int step, int radius, float outside, std::vector<float>& sums) {
    sums.assign(count + 2 * radius + 1, 0);
    for (int i = 0; i < count + 2 * radius; ++i) {
        int at = i - radius;
        float v = at < 0 || at >= count ? outside : values[at * step];
        sums[i + 1] = sums[i] + v;
    }
    float width = static_cast<float>(2 * radius + 1);
    for (int i = 0; i < count; ++i) values[i * step] = (sums[i + 2 * radius + 1] - sums[i]) / width;
}

void boxBlur(std::vector<float>& plane, int width, int height, int rx, int ry, float outside) {
    std::vector<float> sums;
    for (int pass = 0; pass < blurPasses; ++pass) {
        if (rx > 0)
            for (int y = 0; y < height; ++y) blurLine(plane.data() + y * width, width, 1, rx, outside, sums);
        // Columns are lines whose values lie `width` apart.
        if (ry > 0)
            for (int x = 0; x < width; ++x) blurLine(plane.data() + x, height, width, ry, outside, sums);
    }
}

std::vector<float> alphaPlane(const QImage& layer) {
    std::vector<float> plane(static_cast<size_t>(layer.width()) * layer.height());
    for (int y = 0; y < layer.height(); ++y) {
        // Reading rows as `QRgb` needs a layer of 32-bit pixels.
        auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) plane[y * layer.width() + x] = qAlpha(row[x]) / 255.0f;
    }
    return plane;
}

// The halo's own pixels: its colour at the coverage the blur gave, strengthened. An inner halo shown alone keeps to
// the shape; otherwise composing it onto the shape does that.
QImage halo(const std::vector<float>& blurred, const std::vector<float>& shape, const QImage& layer,
            const GlowFilter& filter) {
    QImage out(layer.size(), QImage::Format_ARGB32_Premultiplied);
    QColor tint = QColor::fromRgb(filter.color & 0xffffff);
    double opacity = std::clamp(filter.alpha, 0.0, 1.0);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            size_t i = static_cast<size_t>(y) * out.width() + x;
            // Strength is clamped before opacity, so a strong halo still tops out at the filter's
            // alpha. Coverage 0.25 at strength 2 and alpha 1 gives 0.5, stored as 128.
            double a = std::clamp(blurred[i] * filter.strength, 0.0, 1.0) * opacity;
            if (filter.inner && filter.knockout) a *= shape[i];
            // The colour is multiplied by `a` because the format is premultiplied.
            row[x] =
                qRgba(channel(tint.red() * a), channel(tint.green() * a), channel(tint.blue() * a), channel(a * 255));
        }
    }
    return out;
}
}  // namespace

void FilterEffects::colorMatrix(QImage& image, const QRect& area, const ColorMatrixFilter& filter) {
    const auto& m = filter.m;
    bool opaque = !image.hasAlphaChannel();
    // `QRect::bottom()` and `right()` are inclusive. `area` is not clipped here, so it must lie
    // within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // The matrix works on straight colour, so premultiplied pixels are divided out first
            // and multiplied again afterwards. An opaque picture's fourth byte is not real alpha
            // and is read as 255.
            QRgb p = opaque ? row[x] | 0xff000000u : qUnpremultiply(row[x]);
            double r = qRed(p), g = qGreen(p), b = qBlue(p), a = qAlpha(p);
            int nr = channel(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
            int ng = channel(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
            int nb = channel(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
            int na = opaque ? 255 : channel(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
            row[x] = opaque ? qRgb(nr, ng, nb) : qPremultiply(qRgba(nr, ng, nb, na));
        }
    }
}

void FilterEffects::glow(QImage& layer, const GlowFilter& filter, double scale) {
    std::vector<float> shape = alphaPlane(layer);
    // An inner glow grows from the edges inwards: it blurs what lies outside the shape.
    std::vector<float> source = shape;
    if (filter.inner)
        for (float& v : source) v = 1 - v;
    // Beyond the layer counts as outside the shape: 0 for an outer glow, 1 for the inverted plane
    // of an inner one, so a shape touching the layer's edge glows there too.
    boxBlur(source, layer.width(), layer.height(), blurRadius(filter.blurX, scale), blurRadius(filter.blurY, scale),
            filter.inner ? 1.0f : 0.0f);
    QImage glow = halo(source, shape, layer, filter);
    if (filter.inner && filter.knockout) {
        layer = glow;
        return;
    }
    if (filter.inner) {
        QPainter p(&layer);
        // Keeps the layer's alpha, so the halo shows only where the shape is.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.drawImage(0, 0, glow);
        return;
    }
    // Here the layer is drawn onto the halo: over it normally, or cutting its shape out for a
    // knockout. The halo is no larger than the layer, so the margin must already be in the layer.
    QPainter p(&glow);
    p.setCompositionMode(filter.knockout ? QPainter::CompositionMode_DestinationOut
                                         : QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, layer);
    p.end();
    layer = glow;
}

int FilterEffects::reach(const std::vector<Filter>& filters, double scale) {
    int reach = 0;
    for (const auto& filter : filters) {
        if (auto* glow = std::get_if<GlowFilter>(&filter); glow && !glow->inner)
            reach += blurPasses * std::max(blurRadius(glow->blurX, scale), blurRadius(glow->blurY, scale)) + 1;
    }
    return reach;
}
