#include "PackedPixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "PixelsAccess.h"

namespace {
// A step is its kind in the top two bits and a count of pixels in the other fourteen.
enum Kind : std::uint16_t { CLEAR = 0, COPY = 1, RUN = 2 };
constexpr int kCountBits = 14;
constexpr int kMostInAStep = (1 << kCountBits) - 1;
constexpr std::uint16_t kCountMask = kMostInAStep;
// Shorter runs of one colour are copied: a run's step and colour weigh as much as two copied pixels.
constexpr int kShortestRun = 3;
// A premultiplied pixel that is wholly transparent is all zero.
constexpr std::uint32_t kClear = 0;

QRect pixelRect(const Rect& r) {
    return QRect(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)));
}

/// Cuts a row into steps, handing each to `take(kind, count, first pixel)`; a step longer than one can count is
/// handed over in parts.
template <class Take>
void cutRow(const std::uint32_t* row, int width, bool transparent, Take&& take) {
    auto clearAt = [&](int x) { return transparent && row[x] == kClear; };
    auto runAt = [&](int x) { return x + kShortestRun <= width && row[x + 1] == row[x] && row[x + 2] == row[x]; };
    auto hand = [&](Kind kind, int from, int to) {
        for (int at = from; at < to; at += kMostInAStep) take(kind, std::min(kMostInAStep, to - at), row + at);
    };
    int x = 0;
    while (x < width) {
        const int start = x;
        if (clearAt(x)) {
            while (x < width && clearAt(x)) ++x;
            hand(CLEAR, start, x);
        } else if (runAt(x)) {
            while (x < width && row[x] == row[start]) ++x;
            hand(RUN, start, x);
        } else {
            while (x < width && !clearAt(x) && !runAt(x)) ++x;
            hand(COPY, start, x);
        }
    }
}
}  // namespace

PackedPixels::PackedPixels(const Pixels& source, const Rect& area) : density_(source.density()) {
    const QImage& image = PixelsAccess::image(source);
    const QRect from = pixelRect(area).intersected(image.rect());
    if (from.isEmpty()) throw std::invalid_argument("no pixel of the rectangle lies inside the block");
    width_ = from.width();
    height_ = from.height();
    transparent_ = image.hasAlphaChannel();
    auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)) + from.left(); };
    // Measured first, so that each list is made once at its size: a battle packs hundreds of frames at its start.
    std::size_t steps = 0, colours = 0;
    for (int y = from.top(); y <= from.bottom(); ++y)
        cutRow(row(y), width_, transparent_, [&](Kind kind, int count, const std::uint32_t*) {
            ++steps;
            colours += kind == COPY ? count : kind == RUN ? 1 : 0;
        });
    steps_.reserve(steps);
    colours_.reserve(colours);
    for (int y = from.top(); y <= from.bottom(); ++y)
        cutRow(row(y), width_, transparent_, [&](Kind kind, int count, const std::uint32_t* first) {
            steps_.push_back(static_cast<std::uint16_t>(kind << kCountBits | count));
            if (kind == COPY) colours_.insert(colours_.end(), first, first + count);
            if (kind == RUN) colours_.push_back(*first);
        });
}

PackedPixels::~PackedPixels() = default;

Ref<Pixels> PackedPixels::pixels() const {
    if (Ref<Pixels> shown = shown_.lock()) return shown;
    QImage image(width_, height_, transparent_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) throw std::invalid_argument("there is no memory for pixels of that size");
    const std::uint16_t* step = steps_.data();
    const std::uint32_t* colour = colours_.data();
    for (int y = 0; y < height_; ++y) {
        auto* at = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        auto* const end = at + width_;
        while (at < end) {
            const int count = *step & kCountMask;
            switch (*step++ >> kCountBits) {
                case CLEAR: std::fill_n(at, count, kClear); break;
                case COPY:
                    std::memcpy(at, colour, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
                    colour += count;
                    break;
                default: std::fill_n(at, count, *colour++); break;
            }
            at += count;
        }
    }
    Ref<Pixels> pixels = PixelsAccess::adopt(std::move(image), density_);
    shown_ = pixels;
    return pixels;
}

bool PackedPixels::shows(const Pixels& pixels) const { return shown_.alive() && shown_.address() == &pixels; }

std::size_t PackedPixels::bytes() const {
    return steps_.size() * sizeof(std::uint16_t) + colours_.size() * sizeof(std::uint32_t);
}
