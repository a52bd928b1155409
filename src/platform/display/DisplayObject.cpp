/*
 * Places, measures, masks and animates a node of the display tree. Setters store plain values and
 * report through `changed()`, which asks the stage, if there is one, for a new frame; matrices and
 * bounds are not cached but worked out from those values on each call. `placement()` is the single
 * step from an object to its parent, and the chained matrices, bounds and mask conversions are
 * built on it. `setStageDeep` hands the stage down a subtree, and `changed()` and `arrived()` do
 * nothing without it.
 */
#include "DisplayObject.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Broadcasts.h"
#include "Container.h"
#include "FrameTicks.h"
#include "Stage.h"

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may outlive this object; with its bare back pointer left set, `isMask()` would stay
    // true over a dangling address.
    if (mask_) mask_->maskOf_ = nullptr;
}

void DisplayObject::removeFromParent() {
    // If the parent held the last reference, the object dies when the returned one is dropped, so
    // nothing may touch members after this call.
    if (parent_) parent_->removeChild(this);
}

void DisplayObject::setX(double x) { assign(x_, x); }

void DisplayObject::setY(double y) { assign(y_, y); }

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double s) { assign(scaleX_, s); }

void DisplayObject::setScaleY(double s) { assign(scaleY_, s); }

void DisplayObject::setRotation(double degrees) {
    // Infinite and NaN angles are ignored. 270 is stored as -90 and 540 as 180; -180 and 180 both
    // stay as they are.
    if (!std::isfinite(degrees)) return;
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    assign(rotation_, r);
}

void DisplayObject::setAlpha(double alpha) {
    // `std::clamp` would let NaN through, because comparisons with it are false.
    if (std::isnan(alpha)) alpha = 0;
    assign(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) { assign(visible_, visible); }

Matrix DisplayObject::matrix() const {
    double r = rotation_ * std::numbers::pi / 180;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

// Splits the matrix into position, scale and rotation, so a skew is lost. A mirror always lands in
// `scaleY_`: {-1, 0, 0, 1, 0, 0} becomes scaleX 1, scaleY -1, rotation 180, which `matrix()` turns
// back into the same mapping. The fields are written directly, to mark one frame at the end.
void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (m.determinant() < 0) scaleY_ = -scaleY_;
    rotation_ = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
    changed();
}

Matrix DisplayObject::placement() const {
    Matrix m = matrix();
    // The shift is on the right, so it applies before scale and rotation: the rectangle's top left
    // corner lands on (`x_`, `y_`).
    if (scrollRect_) m = m * Matrix{1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y};
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = placement();
    for (const DisplayObject* at = parent_; at; at = at->parent_) m = at->placement() * m;
    return m;
}

Matrix DisplayObject::maskFrame() const {
    if (!mask_ || !mask_->parent_) return {};
    if (mask_->parent_ == parent_) return {};
    // For a mask that is a child, its parent's space is this object's own, one placement away from
    // the parent's.
    if (mask_->parent_ == this) return placement();
    // Otherwise the way leads up from the mask's parent to the root and back down to this object's
    // parent, so both need to share a root.
    Matrix here = parent_ ? parent_->concatenatedMatrix() : Matrix{};
    return here.inverted() * mask_->parent_->concatenatedMatrix();
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().map(local); }
Point DisplayObject::globalToLocal(Point global) const { return concatenatedMatrix().inverted().map(global); }

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Rect own;
    if (scrollRect_) {
        own = *scrollRect_;
    } else {
        own = contentBounds();
        if (auto* container = dynamic_cast<const Container*>(this)) {
            for (const auto& child : container->children()) {
                // Masks are not drawn, so they add nothing. Hidden children do count here, unlike
                // in `visibleBounds`.
                if (child->isMask()) continue;
                own = own.united(child->placement().mapRect(child->bounds()));
            }
        }
    }
    if (!space || space == this) return own;
    Matrix toSpace = space->concatenatedMatrix().inverted() * concatenatedMatrix();
    return toSpace.mapRect(own);
}

Rect DisplayObject::visibleBounds(const DisplayObject* space) const {
    Rect own;
    if (scrollRect_) {
        own = *scrollRect_;
    } else {
        own = contentBounds();
        if (auto* container = dynamic_cast<const Container*>(this)) {
            for (const auto& child : container->children()) {
                if (child->isMask() || !child->visible()) continue;
                own = own.united(child->placement().mapRect(child->visibleBounds()));
            }
        }
    }
    if (mask_) {
        // Read from right to left: mask to its parent, then to this object's parent, then into
        // this object's own space, where `own` is measured. `bounds` is used for the mask because
        // its own visibility does not matter.
        Matrix maskToHere = placement().inverted() * maskFrame() * mask_->placement();
        own = own.intersected(maskToHere.mapRect(mask_->bounds()));
    }
    if (!space || space == this) return own;
    Matrix toSpace = space->concatenatedMatrix().inverted() * concatenatedMatrix();
    return toSpace.mapRect(own);
}

double DisplayObject::width() const { return placement().mapRect(bounds()).width; }
double DisplayObject::height() const { return placement().mapRect(bounds()).height; }

void DisplayObject::setWidth(double w) {
    Rect b = bounds();
    // Empty content would mean dividing by zero below.
    if (b.width <= 0 || std::isnan(w)) return;
    // The content keeps its own size, so a width of 0 can be set back later.
    double rotated = std::abs(std::cos(rotation_ * std::numbers::pi / 180));
    double base = b.width * (rotated > 1e-9 ? rotated : 1);
    // `b` is in the object's own space, so the present scale plays no part: unrotated content 50
    // wide set to 100 gets scale 2, or -2 if it was mirrored.
    setScaleX((scaleX_ < 0 ? -1 : 1) * w / base);
}

void DisplayObject::setHeight(double h) {
    Rect b = bounds();
    if (b.height <= 0 || std::isnan(h)) return;
    double rotated = std::abs(std::cos(rotation_ * std::numbers::pi / 180));
    double base = b.height * (rotated > 1e-9 ? rotated : 1);
    setScaleY((scaleY_ < 0 ? -1 : 1) * h / base);
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    if (mask_ == mask) return;
    // Painting or hit testing a mask that leads back here would never end.
    for (const DisplayObject* at = mask.get(); at; at = at->mask_.get())
        if (at == this) throw std::logic_error("a display object cannot be masked by itself");
    // An ancestor as mask is never painted, so neither would this be; and it would hold itself alive.
    if (auto* holder = dynamic_cast<const Container*>(mask.get()); holder && holder->contains(this))
        throw std::logic_error("a display object cannot be masked by its own ancestor");
    // The old mask is released before the new one is stored, as the assignment may destroy it.
    // Both checks come earlier, so a throw leaves everything as it was.
    if (mask_) mask_->maskOf_ = nullptr;
    mask_ = std::move(mask);
    if (mask_) {
        // A mask serves one object at a time: taking it over leaves its former holder unmasked.
        // The reference in `mask_` keeps it alive meanwhile.
        if (mask_->maskOf_) mask_->maskOf_->mask_.reset();
        mask_->maskOf_ = this;
    }
    changed();
}

void DisplayObject::setScrollRect(std::optional<Rect> r) {
    scrollRect_ = r;
    changed();
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    filters_ = std::move(filters);
    changed();
}

void DisplayObject::changed() {
    if (stage_) stage_->invalidateFrame();
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

void DisplayObject::listening(const std::string& type) {
    // Both lists are kept apart from the display tree, so joining does not depend on being on the
    // stage.
    if (type == Event::ENTER_FRAME) FrameTicks::join(*this);
    if (Broadcasts::carries(type)) Broadcasts::join(type, *this);
}

void DisplayObject::arrived() {
    if (stage_) arrival_ = stage_->arrive();
}

void DisplayObject::setStageDeep(Stage* stage) {
    if (auto* container = dynamic_cast<Container*>(this)) {
        for (const auto& child : container->children_) child->setStageDeep(stage);
    }
    // Compared before `stage_` is overwritten, and `arrived()` runs after it, since that reads the
    // new stage. Moving within the same stage does not count as a new arrival.
    bool arriving = stage && stage_ != stage;
    stage_ = stage;
    if (arriving) arrived();
}

bool DisplayObject::visibleOnStage() const {
    for (const DisplayObject* at = this; at; at = at->parent_)
        if (!at->visible_) return false;
    // Alpha plays no part: a wholly transparent object on the stage still answers true.
    return stage_ != nullptr;
}

namespace {
struct Property {
    std::string_view name;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};
// The names that `animated` and `animate` accept. "scale" writes both axes but reads back only
// `scaleX`, so unequal scales become equal once it is animated.
constexpr Property properties[] = {
    {"x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); }, [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); }, [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {"scale", [](const DisplayObject& o) { return o.scaleX(); }, [](DisplayObject& o, double v) { o.setScale(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); }, [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {"width", [](const DisplayObject& o) { return o.width(); }, [](DisplayObject& o, double v) { o.setWidth(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); }, [](DisplayObject& o, double v) { o.setHeight(v); }},
};
}  // namespace

double DisplayObject::animated(std::string_view name) const {
    for (const auto& p : properties)
        if (p.name == name) return p.get(*this);
    throw MissingError("a display object has no number '" + std::string(name) + "'");
}

// Goes through the setters, so their limits apply: a rotation animated to 190 reads back as -170,
// and an alpha of 1.2 as 1.
void DisplayObject::animate(std::string_view name, double value) {
    for (const auto& p : properties) {
        if (p.name == name) {
            p.set(*this, value);
            return;
        }
    }
    throw MissingError("a display object has no number '" + std::string(name) + "'");
}
