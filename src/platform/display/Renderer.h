#pragma once

// Private to the platform: paints a display tree with a painter.

#include <QPainter>

class DisplayObject;

class Renderer {
public:
    /// Paints `root` and what it holds in the painter's current space (the root's own transform included).
    static void paint(const DisplayObject& root, QPainter& painter);
    /// Paints the object's content and children only, in its own space.
    static void paintInside(const DisplayObject& object, QPainter& painter);
};
