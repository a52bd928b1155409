#include "PackedPixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "PixelsAccess.h"

namespace {
constexpr int kColumnBits = 16;
constexpr std::uint32_t kLengthMask = (1u << kColumnBits) - 1;
// A premultiplied pixel that is wholly transparent is all zero.
constexpr std::uint32_t kClear = 0;

QRect pixelRect(const Rect& r) {
    return QRect(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)));
}
}  // namespace

PackedPixels::PackedPixels(const Pixels& source, const Rect& area) : density_(source.density()) {
    const QImage& image = PixelsAccess::image(source);
    const QRect from = pixelRect(area).intersected(image.rect());
    if (from.isEmpty()) throw std::invalid_argument("no pixel of the rectangle lies inside the block");
    width_ = from.width();
    height_ = from.height();
    transparent_ = image.hasAlphaChannel();
    rows_.reserve(static_cast<std::size_t>(height_) + 1);
    for (int y = from.top(); y <= from.bottom(); ++y) {
        rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)) + from.left();
        int x = 0;
        while (x < width_) {
            if (transparent_ && row[x] == kClear) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width_ && !(transparent_ && row[x] == kClear)) ++x;
            runs_.push_back(static_cast<std::uint32_t>(start) << kColumnBits | static_cast<std::uint32_t>(x - start));
            kept_.insert(kept_.end(), row + start, row + x);
        }
    }
    rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
    kept_.shrink_to_fit();
    runs_.shrink_to_fit();
}

PackedPixels::~PackedPixels() = default;

Ref<Pixels> PackedPixels::pixels() const {
    if (Ref<Pixels> shown = shown_.lock()) return shown;
    QImage image(width_, height_, transparent_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) throw std::invalid_argument("there is no memory for pixels of that size");
    const std::uint32_t* kept = kept_.data();
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        int x = 0;
        for (std::uint32_t r = rows_[y]; r < rows_[y + 1]; ++r) {
            const int start = static_cast<int>(runs_[r] >> kColumnBits);
            const int length = static_cast<int>(runs_[r] & kLengthMask);
            std::fill(row + x, row + start, kClear);
            std::memcpy(row + start, kept, static_cast<std::size_t>(length) * sizeof(std::uint32_t));
            kept += length;
            x = start + length;
        }
        std::fill(row + x, row + width_, kClear);
    }
    Ref<Pixels> pixels = PixelsAccess::adopt(std::move(image), density_);
    shown_ = pixels;
    return pixels;
}

bool PackedPixels::shows(const Pixels& pixels) const { return shown_.alive() && shown_.address() == &pixels; }

std::size_t PackedPixels::bytes() const { return (kept_.size() + runs_.size() + rows_.size()) * sizeof(std::uint32_t); }
