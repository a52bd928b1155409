#include "Drawing.h"

#include "Artwork.h"

Drawing::Drawing(Ref<Artwork> art, bool hitBox, Rect opaque) : art_(std::move(art)), hitBox_(hitBox) {
    if (!art_) throw MissingError("a drawing without its art");
    opaque_ = opaque.intersected(art_->box());
}

Drawing::~Drawing() = default;

Ref<Drawing> Drawing::fromSvg(const std::string& svg, bool hitBox) { return make<Drawing>(make<Artwork>(svg), hitBox); }

Rect Drawing::box() const { return art_->box(); }

Rect Drawing::contentBounds() const { return art_->box(); }

Rect Drawing::opaqueContent() const { return opaque_; }

void Drawing::paintContent(Canvas& canvas) const { art_->paint(canvas); }

bool Drawing::hitContent(Point local) const { return hitBox_ ? art_->box().contains(local) : art_->paintedAt(local); }
