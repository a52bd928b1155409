#pragma once

// Private to the platform: paints a display tree with a painter.

#include <QPainter>
#include <QPainterPath>
#include <vector>

class DisplayObject;

/// Paints objects in order, each in its parent's space. An object with filters, or with a mask that is more than
/// plain fills, is painted into a layer of device pixels first; a mask of plain fills becomes a clip path.
class Renderer {
public:
    /// Paints `root` and what it holds in the painter's current space (the root's own transform included). The
    /// painter's scale at this point is taken as the device's, for blurs measured in design pixels.
    static void paint(const DisplayObject& root, QPainter& painter);
    /// Paints the object's content and children only, in its own space.
    static void paintInside(const DisplayObject& object, QPainter& painter);
    /// Paints a whole frame of `root` over the painter's device, within its clip, as `paint` would over a device
    /// filled with `background`; but what an opaque object hides is not painted (see `covers`), and only what no
    /// such object hides is filled.
    static void paintFrame(const DisplayObject& root, QPainter& painter, const QColor& background);

private:
    /// An object that paints a rectangle of whole device pixels opaque: whatever was painted before it there is
    /// hidden.
    struct Cover {
        const DisplayObject* object;
        QRect pixels;
    };

    Renderer(double deviceScale, bool shapes, int depth) : scale_(deviceScale), shapes_(shapes), depth_(depth) {}

    /// The covers of `root` painted with `space` onto `frame` (device pixels), in painting order: each hides a
    /// good part of the frame that no later one hides already. An object covers only when nothing between it and
    /// the root can let through what is under it: all are shown whole (alpha 1, no filter, mask or scroll
    /// rectangle) and none is turned.
    static std::vector<Cover> covers(const DisplayObject& root, const QTransform& space, const QRect& frame);

    static void findCovers(const DisplayObject& object, const QTransform& parent, const QRect& frame,
                           std::vector<Cover>& found);
    /// Paints the stretch of the painting order from `from` (the start when null) up to `until` (the end).
    static void paintStretch(const DisplayObject& root, QPainter& painter, double scale, const DisplayObject* from,
                             const DisplayObject* until);
    void lead(const DisplayObject& object, QPainter& painter) const;

    void object(const DisplayObject& object, QPainter& painter, bool maskRoot = false) const;
    void placed(const DisplayObject& object, QPainter& painter, bool withAlpha) const;
    void inside(const DisplayObject& object, QPainter& painter) const;
    void layered(const DisplayObject& object, QPainter& painter) const;
    QRect layerArea(const DisplayObject& object, const QPainter& painter) const;
    void applyMask(const DisplayObject& object, QImage& layer, const QTransform& toLayer) const;

    /// The object's painted box in its parent's space.
    static QRectF placedBounds(const DisplayObject& object);
    static bool plainFills(const DisplayObject& object);
    static QPainterPath outline(const DisplayObject& object);

    double scale_;
    // Painting a mask: only shapes count, not alpha.
    bool shapes_;
    // Layers within layers; a mask that leads back to an ancestor stops here.
    int depth_;
    // Painting a stretch of a frame: what comes before `from_` is passed over (its ancestors only lead the way to
    // it), and the painting ends at `until_`.
    const DisplayObject* from_ = nullptr;
    const DisplayObject* until_ = nullptr;
    mutable bool started_ = true;
    mutable bool stopped_ = false;
};
