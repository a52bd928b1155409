/*
 * Creates its drawing on first request; until then the shape reports a default Rect, paints
 * nothing and takes no hits.
 */
#include "Shape.h"

#include "Graphics.h"

// Defined here, where Graphics is complete, because the unique_ptr must be able to delete it.
Shape::Shape() = default;
Shape::~Shape() = default;

Graphics& Shape::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(*this);
    return *graphics_;
}

Rect Shape::contentBounds() const { return graphics_ ? graphics_->bounds() : Rect{}; }

Rect Shape::opaqueContent() const { return graphics_ ? graphics_->opaqueRect() : Rect{}; }

void Shape::paintContent(Canvas& canvas) const {
    if (graphics_) graphics_->paint(canvas);
}

bool Shape::hitContent(Point local) const { return graphics_ && graphics_->hit(local); }
