#include "Drawing.h"

#include <cmath>

#include "../display/FrameGate.h"

namespace {
// The same scale as the frame before, give or take what arithmetic leaves.
bool same(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b)); }
// Frames a moving scale must hold to count as at rest.
constexpr int kRestFrames = 2;
}  // namespace

Drawing::Drawing(Ref<Artwork> art, bool hitBox, Rect opaque) : art_(std::move(art)), hitBox_(hitBox) {
    if (!art_) throw MissingError("a drawing without its art");
    art_->watch(*this);
    opaque_ = opaque.intersected(art_->box());
}

Drawing::~Drawing() = default;

Ref<Drawing> Drawing::fromSvg(const std::string& svg, bool hitBox) { return make<Drawing>(make<Artwork>(svg), hitBox); }

Rect Drawing::box() const { return art_->box(); }

Rect Drawing::contentBounds() const { return art_->box(); }

// Where a rectangle short of the box falls inside the picture depends on the device's pixels, and the picture may be
// placed up to half a pixel off its box to land on whole ones: such a rectangle gives up a device pixel all round.
Rect Drawing::opaqueContent() const {
    if (opaque_.isEmpty() || opaque_ == art_->box()) return opaque_;
    if (!(scaleX_ > 0 && scaleY_ > 0)) return {};
    const double dx = 1 / scaleX_, dy = 1 / scaleY_;
    return {opaque_.x + dx, opaque_.y + dy, opaque_.width - 2 * dx, opaque_.height - 2 * dy};
}

void Drawing::paintContent(Canvas& canvas) const { art_->paint(canvas, showing_); }

bool Drawing::hitContent(Point local) const { return hitBox_ ? art_->box().contains(local) : art_->paintedAt(local); }

// A drawing that was not in the frame before comes anew, and stays so until its picture is there. One whose scale
// changes in two frames running is moving, and stays so until its scale has held for a few frames; then it asks
// for a picture of its own scale. A scale that changed once has simply moved, as when the window is resized.
bool Drawing::prepareContent(const Matrix& device, FrameReadying& frame) {
    double scaleX = std::hypot(device.a, device.b), scaleY = std::hypot(device.c, device.d);
    bool shownBefore = frame_ != 0 && frame.frame == frame_ + 1;
    bool rescaled = shownBefore && !(same(scaleX, scaleX_) && same(scaleY, scaleY_));
    if (!shownBefore) {
        showing_ = Artwork::Showing::anew;
        moving_ = false;
    } else if (rescaled) {
        moving_ = moving_ || rescaledBefore_;
        held_ = 0;
        showing_ = moving_ ? Artwork::Showing::moving : Artwork::Showing::still;
    } else if (moving_ && ++held_ >= kRestFrames) {
        // Painted from a picture of another scale until now: the frame changes with its own.
        moving_ = false;
        showing_ = Artwork::Showing::still;
        changed();
    } else if (!(showing_ == Artwork::Showing::anew && !ready_)) {
        showing_ = moving_ ? Artwork::Showing::moving : Artwork::Showing::still;
    }
    frame_ = frame.frame;
    scaleX_ = scaleX, scaleY_ = scaleY;
    rescaledBefore_ = rescaled;
    frame.again = frame.again || moving_;
    ready_ = art_->prepare(device, showing_);
    return ready_;
}
