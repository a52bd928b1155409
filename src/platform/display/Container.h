#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "DisplayObject.h"

class Graphics;

/// A display object with children, drawn bottom to top over its own vector drawing.
class Container : public DisplayObject {
public:
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    /// Adds on top (or at `index`); a child of another container moves here, one of this container only moves
    /// in the order, without being removed and added again.
    template <class T>
    const Ref<T>& addChild(const Ref<T>& child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChildAt(Ref<DisplayObject> child, int index);
    /// Returns the removed child; a child of another parent is left alone and answers empty.
    Ref<DisplayObject> removeChild(const DisplayObject* child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    /// Empty past the ends.
    Ref<DisplayObject> childAt(int index) const;
    /// The first child of that name, or empty.
    Ref<DisplayObject> childByName(std::string_view name) const;
    /// -1 when it is not a child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    /// Itself or any descendant.
    bool contains(const DisplayObject* object) const;

    /// Whether the children take pointer input. When off, a hit on a child counts for this container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }

    /// The container's own vector drawing, under its children.
    Graphics& graphics();
    bool hasGraphics() const { return graphics_ != nullptr; }

protected:
    Container();

    Rect contentBounds() const override;
    Rect opaqueContent() const override;
    void paintContent(Canvas& canvas) const override;
    bool hitContent(Point local) const override;

private:
    friend class DisplayObject;
    friend class Renderer;

    std::vector<Ref<DisplayObject>> children_;
    std::unique_ptr<Graphics> graphics_;
    bool mouseChildren_ = true;
};

/// A plain container, the usual thing to group display objects in.
class Sprite : public Container {
public:
    Sprite() = default;
};
