#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/Animatable.h"
#include "../core/Geometry.h"
#include "../events/EventDispatcher.h"
#include "Filter.h"

class Container;
class Stage;
class Canvas;
struct FrameReadying;

/// A node of the display tree. Its parent holds it; it knows its parent and, while it is on the stage, the stage.
/// Position, scale (also negative), rotation in degrees, alpha and visibility make its place; width and height
/// are its live bounds in its parent, and setting them changes the scale.
class DisplayObject : public EventDispatcher, public Animatable {
public:
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    /// Takes it off its parent, if it has one.
    void removeFromParent();

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double s);
    void setScaleY(double s);
    void setScale(double s) { setScaleX(s), setScaleY(s); }
    /// Degrees, kept between -180 and 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// The bounds in the parent's space: the content's, transformed. A class may measure itself otherwise.
    virtual double width() const;
    virtual double height() const;
    /// Scales so that the bounds in the parent become this wide; an object without content ignores it.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    /// The box of everything drawn, in `space` (this object's own space when null). A scrolled object measures
    /// its scroll rectangle, whatever its content.
    Rect bounds(const DisplayObject* space = nullptr) const;
    /// Like `bounds`, but for a masked or scrolled object only what shows.
    Rect visibleBounds(const DisplayObject* space = nullptr) const;

    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    /// From this object's space to the stage's, and back.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// Whether this object takes pointer input itself (a container's children have their own switch).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }

    /// A display object whose painted shape limits what of this one shows: what it covers shows, whatever the
    /// alpha of the mask or of its fills (a mask of alpha 0 still masks by its shape); pictures in it count by
    /// their pixels' alpha. The mask may be a child of this object, or of anything else; one that is on no
    /// display list is placed as if it were this object's sibling. It is not drawn itself, and its own
    /// visibility does not matter. Null removes it; a mask that would end up masking itself, or an ancestor, throws.
    const Ref<DisplayObject>& mask() const { return mask_; }
    void setMask(Ref<DisplayObject> mask);
    bool isMask() const { return maskOf_ != nullptr; }

    /// Shows only this rectangle of the object's own space, moved to its origin.
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> r);

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);

    /// Whether the point, in stage coordinates, falls on this object: its painted shape when `shape` is true
    /// (fills of alpha 0 count), its bounds otherwise. Hidden and masked-out areas never do.
    bool hitTestPoint(Point global, bool shape = true) const;

    /// Marks the stage for a new frame when this object is on it.
    void changed();

    // Animatable: x, y, scaleX, scaleY, scale, rotation, alpha, width, height.
    double animated(std::string_view name) const override;
    void animate(std::string_view name, double value) override;

protected:
    DisplayObject();

    /// Own drawing, under any children, in local coordinates.
    virtual Rect contentBounds() const { return {}; }
    virtual void paintContent(Canvas&) const {}
    /// A rectangle of the local space that the own drawing paints wholly opaque, or an empty one: whatever the
    /// object paints over lies there on solid ground, and what was painted before it is hidden.
    virtual Rect opaqueContent() const { return {}; }
    /// Whether the own drawing covers the local point.
    virtual bool hitContent(Point) const { return false; }
    /// Whether the own drawing covers the local point as a mask sees it: by its painted shape. The same as
    /// `hitContent` unless taps count otherwise (a picture takes them on its whole box).
    virtual bool maskContent(Point local) const { return hitContent(local); }
    /// Readies what painting the own drawing through `device` (the transform to the device's pixels) takes, such as
    /// a picture made off the event thread: false while that is still on its way (see `FrameGate`).
    virtual bool prepareContent(const Matrix& /*device*/, FrameReadying& /*frame*/) { return true; }

    EventDispatcher* bubbleParent() const override;
    void listening(const std::string& type) override;
    /// Counts as come onto the stage just now, as a picture whose pixels arrive: what comes between a press and
    /// its release does not take the click from the pressed object.
    void arrived();

private:
    friend class Container;
    friend class Stage;
    friend class Renderer;
    friend class HitTester;
    friend class FrameGate;

    void setStageDeep(Stage* stage);
    /// Sets one of the numbers that place the object, marking a new frame only when it really changed.
    template <class T>
    void assign(T& field, T value) {
        if (field == value) return;
        field = value;
        changed();
    }
    bool visibleOnStage() const;
    /// From this object's own space (its scroll offset included) to its parent's.
    Matrix placement() const;
    /// From the mask's parent's space to this object's parent's (identity for a mask on no display list).
    Matrix maskFrame() const;

    std::string name_;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    Ref<DisplayObject> mask_;
    DisplayObject* maskOf_ = nullptr;
    std::optional<Rect> scrollRect_;
    std::vector<Filter> filters_;
    // When it last came onto the stage, by the stage's count.
    std::uint64_t arrival_ = 0;
};
