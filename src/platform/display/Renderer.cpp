#include "Renderer.h"

#include "Canvas.h"
#include "Container.h"

namespace {
QTransform toQt(const Matrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }
}  // namespace

void Renderer::paint(const DisplayObject& object, QPainter& painter) {
    if (!object.visible() || object.alpha() <= 0 || object.isMask()) return;
    painter.save();
    painter.setTransform(toQt(object.matrix()), true);
    painter.setOpacity(painter.opacity() * object.alpha());
    if (const auto& scroll = object.scrollRect()) {
        painter.setClipRect(QRectF(0, 0, scroll->width, scroll->height), Qt::IntersectClip);
        painter.translate(-scroll->x, -scroll->y);
    }
    paintInside(object, painter);
    painter.restore();
}

void Renderer::paintInside(const DisplayObject& object, QPainter& painter) {
    Canvas canvas(painter);
    object.paintContent(canvas);
    if (auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children()) paint(*child, painter);
}
