#pragma once

// Private to the platform: the painter that display objects draw their own content with.

#include <QPainter>

/// What `paintContent` draws on: a painter already set to the object's space, alpha and clip.
class Canvas {
public:
    explicit Canvas(QPainter& painter, bool shapeOnly = false) : painter_(painter), shapeOnly_(shapeOnly) {}
    QPainter& painter() const { return painter_; }
    /// Painting a mask: only the shape counts, so vector fills draw opaque whatever their alpha.
    bool shapeOnly() const { return shapeOnly_; }

private:
    QPainter& painter_;
    bool shapeOnly_;
};
