#pragma once

// Private to the platform: paints a display tree with a painter.

#include <QPainter>
#include <QPainterPath>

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

private:
    Renderer(double deviceScale, bool shapes, int depth) : scale_(deviceScale), shapes_(shapes), depth_(depth) {}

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
};
