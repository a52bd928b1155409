#include "PictureDecode.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "../core/Runtime.h"
#include "../display/PixelsAccess.h"
#include "../net/Deliveries.h"

struct PictureDecode::Outcome {
    QImage image;
    double density = 1;
    bool opaque = false;
    std::string error;
};

namespace {
// The PNG text key that says how many pixels make one design pixel.
constexpr const char* densityKey = "density";

// A picture is shrunk only when that saves a good part of it; a few per cent would cost sharpness for nothing.
constexpr double kShrinkFrom = 1.1;

// Art for denser screens comes down to the screen's density: the pixels it loses would never be seen, and a
// background made at twice the size holds four times the memory.
void fitScreen(PictureDecode::Outcome& out, double screen) {
    const double target = std::max(1.0, screen);
    if (screen <= 0 || out.density < target * kShrinkFrom) return;
    const double ratio = target / out.density;
    const int w = std::max(1, int(std::lround(out.image.width() * ratio)));
    const int h = std::max(1, int(std::lround(out.image.height() * ratio)));
    out.density *= double(w) / out.image.width();
    out.image = out.image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Runs on a worker: it touches nothing but the bytes.
PictureDecode::Outcome decode(const QByteArray& bytes, double screen) {
    PictureDecode::Outcome out;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.read(&out.image)) {
        out.error = reader.errorString().toStdString();
        return out;
    }
    bool read = false;
    double density = out.image.text(densityKey).toDouble(&read);
    if (read && std::isfinite(density) && density > 0) out.density = density;
    fitScreen(out, screen);
    // The layout the pixels keep; converting here keeps the work off the event thread.
    out.image.convertTo(out.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    out.opaque = PixelsAccess::allOpaque(out.image);
    return out;
}
}  // namespace

PictureDecode::PictureDecode(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

PictureDecode& PictureDecode::onComplete(Callback<const Ref<Pixels>&> answer) {
    onComplete_ = std::move(answer);
    return *this;
}

PictureDecode& PictureDecode::onError(Callback<const std::string&> answer) {
    onError_ = std::move(answer);
    return *this;
}

void PictureDecode::start() {
    if (started_) throw std::logic_error("a picture is decoded once: " + name_);
    started_ = true;
    QByteArray bytes = QByteArray::fromStdString(bytes_);
    bytes_.clear();
    const double screen = Pixels::screenDensity();
    job_ = runInBackground<Outcome>(
        *QThreadPool::globalInstance(), [bytes, screen] { return decode(bytes, screen); },
        [self = Ref<PictureDecode>(this)](Outcome& outcome) { self->arrive(outcome); });
}

void PictureDecode::cancel() {
    if (!running()) return;
    Deliveries::drop(job_);
    end();
}

void PictureDecode::arrive(Outcome& outcome) {
    if (!running()) return;
    Callback<const Ref<Pixels>&> complete = onComplete_;
    Callback<const std::string&> failed = onError_;
    end();
    if (outcome.error.empty()) {
        complete(PixelsAccess::adopt(std::move(outcome.image), outcome.density, outcome.opaque));
    } else {
        trace("WARN:[picture] cannot decode " + name_ + ": " + outcome.error);
        failed(name_ + ": " + outcome.error);
    }
}

void PictureDecode::end() {
    job_ = 0;
    onComplete_.reset();
    onError_.reset();
}
