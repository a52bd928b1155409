#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "../core/Geometry.h"

class DisplayObject;
class Canvas;

/// A display object's own vector drawing: fills and lines, drawn in the order given. A fill of alpha 0 is
/// invisible but still takes taps.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    ~Graphics();

    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void endFill();
    /// A thickness of 0 draws a hairline; a negative one switches lines off.
    void lineStyle(double thickness = -1, std::uint32_t rgb = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    Rect bounds() const;
    /// The largest rectangle that a fill without alpha paints whole, or an empty one.
    Rect opaqueRect() const;
    bool hit(Point local) const;
    void paint(Canvas& canvas) const;

private:
    friend class GraphicsAccess;
    struct Commands;
    DisplayObject& owner_;
    std::unique_ptr<Commands> commands_;
};
