#pragma once

#include <memory>

#include "DisplayObject.h"

class Graphics;

/// A display object that is only a vector drawing: lighter than a sprite, and it holds no children.
class Shape : public DisplayObject {
public:
    Shape();
    ~Shape() override;

    Graphics& graphics();
    bool hasGraphics() const { return graphics_ != nullptr; }

protected:
    Rect contentBounds() const override;
    Rect opaqueContent() const override;
    void paintContent(Canvas& canvas) const override;
    bool hitContent(Point local) const override;

private:
    friend class Renderer;

    std::unique_ptr<Graphics> graphics_;
};
