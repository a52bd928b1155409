#pragma once

// Private to the platform: the painter that display objects draw their own content with.

#include <QPainter>

/// What `paintContent` draws on: a painter already set to the object's space, alpha and clip.
class Canvas {
public:
    explicit Canvas(QPainter& painter) : painter_(painter) {}
    QPainter& painter() const { return painter_; }

private:
    QPainter& painter_;
};
