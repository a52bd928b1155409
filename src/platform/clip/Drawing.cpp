#include "Drawing.h"

#include <cmath>

namespace {
// The same scale as the frame before, give or take what arithmetic leaves.
bool same(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b)); }
}  // namespace

Drawing::Drawing(Ref<Artwork> art, bool hitBox) : art_(std::move(art)), hitBox_(hitBox) {
    if (!art_) throw MissingError("a drawing without its art");
    art_->watch(*this);
}

Drawing::~Drawing() = default;

Ref<Drawing> Drawing::fromSvg(const std::string& svg, bool hitBox) { return make<Drawing>(make<Artwork>(svg), hitBox); }

Rect Drawing::box() const { return art_->box(); }

Rect Drawing::contentBounds() const { return art_->box(); }

void Drawing::paintContent(Canvas& canvas) const { art_->paint(canvas, showing_); }

bool Drawing::hitContent(Point local) const { return hitBox_ ? art_->box().contains(local) : art_->paintedAt(local); }

// A drawing that was not in the frame before comes anew, and stays so until its picture is there. One whose scale
// changed from the frame before and the frame before that is moving; a scale that changed once has simply moved.
bool Drawing::prepareContent(const Matrix& device, std::uint64_t frame) {
    double scaleX = std::hypot(device.a, device.b), scaleY = std::hypot(device.c, device.d);
    bool shownBefore = frame_ != 0 && frame == frame_ + 1;
    bool changed = shownBefore && !(same(scaleX, scaleX_) && same(scaleY, scaleY_));
    if (!shownBefore || (showing_ == Artwork::Showing::anew && !ready_ && !changed))
        showing_ = Artwork::Showing::anew;
    else if (changed && changedBefore_)
        showing_ = Artwork::Showing::moving;
    else
        showing_ = Artwork::Showing::still;
    frame_ = frame;
    scaleX_ = scaleX, scaleY_ = scaleY;
    changedBefore_ = changed;
    ready_ = art_->prepare(device, showing_);
    return ready_;
}
