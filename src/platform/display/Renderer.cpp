#include "Renderer.h"

#include <QRegion>
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "Canvas.h"
#include "Container.h"
#include "FilterEffects.h"
#include "Graphics.h"
#include "GraphicsAccess.h"
#include "Shape.h"

namespace {
constexpr int deepestLayer = 8;
// Each cover costs a pass over the painting order before it, so only a few that hide much are worth it.
constexpr std::size_t mostCovers = 4;
constexpr int coverShare = 4;  // a cover hides at least a quarter of the frame

QTransform toQt(const Matrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }
QRectF toQt(const Rect& r) { return QRectF(r.x, r.y, r.width, r.height); }

double deviceScale(const QPainter& painter) {
    double scale = std::sqrt(std::abs(painter.worldTransform().determinant()));
    return scale > 0 ? scale : 1;
}

// The whole device pixels inside the rectangle: those at its edges may be only partly painted.
QRect innerPixels(const QRectF& r) {
    constexpr double slack = 1e-6;
    int left = int(std::ceil(r.left() - slack)), top = int(std::ceil(r.top() - slack));
    int right = int(std::floor(r.right() + slack)), bottom = int(std::floor(r.bottom() + slack));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

qint64 pixelCount(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }
}  // namespace

void Renderer::paint(const DisplayObject& root, QPainter& painter) {
    Renderer(deviceScale(painter), false, 0).object(root, painter);
}

void Renderer::paintInside(const DisplayObject& object, QPainter& painter) {
    Renderer(deviceScale(painter), false, 0).inside(object, painter);
}

// The frame is painted in stretches of the painting order, one up to each cover and the last from the last
// cover on: each stretch only where no cover after it hides what it paints, one rectangle at a time (Qt draws a
// picture clipped to a rectangle pixel for pixel as it draws it whole, but not so through a clip of any other
// shape). The background goes only where no cover hides it.
void Renderer::paintFrame(const DisplayObject& root, QPainter& painter, const QColor& background) {
    const double scale = deviceScale(painter);
    const QTransform space = painter.worldTransform();
    QRect frame(0, 0, painter.device()->width(), painter.device()->height());
    if (painter.hasClipping()) frame &= space.mapRect(painter.clipBoundingRect()).toAlignedRect();
    const std::vector<Cover> found = covers(root, space, frame);
    const DisplayObject* from = nullptr;
    for (std::size_t i = 0; i <= found.size(); ++i) {
        const DisplayObject* until = i < found.size() ? found[i].object : nullptr;
        QRegion shown(frame);
        for (std::size_t later = i; later < found.size(); ++later) shown -= found[later].pixels;
        for (const QRect& part : shown) {
            painter.save();
            painter.resetTransform();
            if (until) painter.setClipRect(part, Qt::IntersectClip);
            if (i == 0) {
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.fillRect(part, background);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
            painter.setTransform(space);
            paintStretch(root, painter, scale, from, until);
            painter.restore();
        }
        from = until;
    }
}

void Renderer::paintStretch(const DisplayObject& root, QPainter& painter, double scale, const DisplayObject* from,
                            const DisplayObject* until) {
    Renderer stretch(scale, false, 0);
    stretch.from_ = from;
    stretch.until_ = until;
    stretch.started_ = from == nullptr;
    stretch.object(root, painter);
}

std::vector<Renderer::Cover> Renderer::covers(const DisplayObject& root, const QTransform& space, const QRect& frame) {
    std::vector<Cover> found;
    if (frame.isEmpty()) return found;
    findCovers(root, space, frame, found);
    // From the top down: a cover whose pixels later ones hide already saves nothing more.
    std::vector<Cover> kept;
    QRegion hidden;
    for (auto it = found.rbegin(); it != found.rend() && kept.size() < mostCovers; ++it) {
        if (QRegion(it->pixels).subtracted(hidden).isEmpty()) continue;
        kept.push_back(*it);
        hidden += it->pixels;
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

void Renderer::findCovers(const DisplayObject& object, const QTransform& parent, const QRect& frame,
                          std::vector<Cover>& found) {
    if (!object.visible() || object.isMask() || object.alpha() < 1) return;
    if (object.mask() || object.scrollRect() || !object.filters().empty()) return;
    const QTransform world = toQt(object.matrix()) * parent;
    if (world.type() > QTransform::TxScale) return;
    const Rect own = object.opaqueContent();
    if (!own.isEmpty()) {
        const QRect pixels = innerPixels(world.mapRect(toQt(own))) & frame;
        if (coverShare * pixelCount(pixels) >= pixelCount(frame)) found.push_back({&object, pixels});
    }
    if (auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children()) findCovers(*child, world, frame, found);
}

// An ancestor of where the stretch starts only leads the way there: its own drawing and its children before
// that lie under the cover.
void Renderer::lead(const DisplayObject& object, QPainter& painter) const {
    painter.save();
    painter.setTransform(toQt(object.matrix()), true);
    for (const auto& child : static_cast<const Container&>(object).children()) this->object(*child, painter);
    painter.restore();
}

void Renderer::object(const DisplayObject& object, QPainter& painter, bool maskRoot) const {
    if (stopped_) return;
    if (&object == until_) {
        stopped_ = true;
        return;
    }
    if (!started_) {
        if (&object != from_) {
            auto* container = dynamic_cast<const Container*>(&object);
            if (container && container->contains(from_)) lead(object, painter);
            return;
        }
        started_ = true;
    }
    if (!maskRoot && (!object.visible() || object.isMask())) return;
    if (!shapes_ && object.alpha() <= 0) return;
    if (depth_ > deepestLayer) return;
    painter.save();
    const DisplayObject* mask = object.mask().get();
    bool clipped = mask && plainFills(*mask);
    if (clipped) {
        QTransform frame = toQt(mask->placement()) * toQt(object.maskFrame());
        painter.setClipPath(frame.map(outline(*mask)), Qt::IntersectClip);
    }
    if ((mask && !clipped) || (!shapes_ && !object.filters().empty()))
        layered(object, painter);
    else
        placed(object, painter, true);
    painter.restore();
}

void Renderer::placed(const DisplayObject& object, QPainter& painter, bool withAlpha) const {
    painter.setTransform(toQt(object.matrix()), true);
    if (withAlpha && !shapes_) painter.setOpacity(painter.opacity() * object.alpha());
    if (const auto& scroll = object.scrollRect()) {
        painter.setClipRect(QRectF(0, 0, scroll->width, scroll->height), Qt::IntersectClip);
        painter.translate(-scroll->x, -scroll->y);
    }
    inside(object, painter);
}

void Renderer::inside(const DisplayObject& object, QPainter& painter) const {
    Canvas canvas(painter, shapes_);
    object.paintContent(canvas);
    if (auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children()) this->object(*child, painter);
}

// Filters see the object as a whole, its alpha aside; the mask then cuts the result, halo included.
void Renderer::layered(const DisplayObject& object, QPainter& painter) const {
    QRect area = layerArea(object, painter);
    if (area.isEmpty()) return;
    QTransform toLayer = painter.worldTransform() * QTransform::fromTranslate(-area.x(), -area.y());
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    Renderer nested(scale_, shapes_, depth_ + 1);
    {
        QPainter inLayer(&layer);
        inLayer.setRenderHints(painter.renderHints());
        inLayer.setTransform(toLayer);
        nested.placed(object, inLayer, false);
    }
    if (!shapes_) {
        for (const auto& filter : object.filters()) {
            if (auto* matrix = std::get_if<ColorMatrixFilter>(&filter))
                FilterEffects::colorMatrix(layer, layer.rect(), *matrix);
            if (auto* glow = std::get_if<GlowFilter>(&filter)) FilterEffects::glow(layer, *glow, scale_);
        }
    }
    if (object.mask() && !plainFills(*object.mask())) applyMask(object, layer, toLayer);
    painter.resetTransform();
    if (!shapes_) painter.setOpacity(painter.opacity() * object.alpha());
    painter.drawImage(area.topLeft(), layer);
}

// What of the device the object can reach: its bounds and its filters' halo, within the clip and the mask.
QRect Renderer::layerArea(const DisplayObject& object, const QPainter& painter) const {
    const QTransform& world = painter.worldTransform();
    int reach = shapes_ ? 0 : FilterEffects::reach(object.filters(), scale_);
    QRect area = world.mapRect(placedBounds(object)).toAlignedRect().adjusted(-reach, -reach, reach, reach);
    QRect limit(0, 0, painter.device()->width(), painter.device()->height());
    if (painter.hasClipping()) limit &= world.mapRect(painter.clipBoundingRect()).toAlignedRect();
    area &= limit.adjusted(-reach, -reach, reach, reach);
    if (const DisplayObject* mask = object.mask().get())
        area &= (world * toQt(object.maskFrame())).mapRect(placedBounds(*mask)).toAlignedRect();
    return area;
}

void Renderer::applyMask(const DisplayObject& object, QImage& layer, const QTransform& toLayer) const {
    QImage shape(layer.size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter inShape(&shape);
        inShape.setRenderHint(QPainter::Antialiasing);
        inShape.setRenderHint(QPainter::SmoothPixmapTransform);
        inShape.setTransform(toQt(object.maskFrame()) * toLayer);
        Renderer(scale_, true, depth_ + 1).object(*object.mask(), inShape, true);
    }
    QPainter cut(&layer);
    cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    cut.drawImage(0, 0, shape);
}

QRectF Renderer::placedBounds(const DisplayObject& object) { return toQt(object.placement().mapRect(object.bounds())); }

// Only our own plain drawings qualify: anything else may paint pixels that a path cannot tell.
bool Renderer::plainFills(const DisplayObject& object) {
    if (object.mask() || object.scrollRect() || !object.filters().empty()) return false;
    if (typeid(object) == typeid(Shape)) {
        const auto& graphics = static_cast<const Shape&>(object).graphics_;
        return !graphics || GraphicsAccess::onlyFills(*graphics);
    }
    if (typeid(object) != typeid(Sprite)) return false;
    const auto& sprite = static_cast<const Container&>(object);
    if (sprite.graphics_ && !GraphicsAccess::onlyFills(*sprite.graphics_)) return false;
    for (const auto& child : sprite.children())
        if (!child->isMask() && !plainFills(*child)) return false;
    return true;
}

QPainterPath Renderer::outline(const DisplayObject& object) {
    QPainterPath path;
    const Graphics* graphics = nullptr;
    if (typeid(object) == typeid(Shape)) graphics = static_cast<const Shape&>(object).graphics_.get();
    auto* container = dynamic_cast<const Container*>(&object);
    if (container) graphics = container->graphics_.get();
    if (graphics) path = GraphicsAccess::fillOutline(*graphics);
    if (!container) return path;
    for (const auto& child : container->children()) {
        if (child->isMask() || !child->visible()) continue;
        QPainterPath part = toQt(child->placement()).map(outline(*child));
        path = path.isEmpty() ? part : path.united(part);
    }
    return path;
}
