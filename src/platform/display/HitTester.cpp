#include "HitTester.h"

#include <algorithm>
#include <iterator>

#include "../events/InputEvents.h"
#include "Container.h"
#include "Picture.h"
#include "Stage.h"

namespace {
// A mask that leads back to an ancestor of its own is cut off here.
constexpr int deepestMask = 8;
}  // namespace

HitTester::Result HitTester::find(const DisplayObject& object, Point global) {
    Point inParent = object.parent() ? object.parent()->globalToLocal(global) : global;
    return findIn(object, inParent, 0);
}

bool HitTester::covers(const DisplayObject& object, Point global, bool shape) {
    Point local = object.globalToLocal(global);
    if (!shape) return object.visibleBounds().contains(local);
    return coversAt(object, local, Cover::taps, 0);
}

HitTester::Result HitTester::findIn(const DisplayObject& object, Point inParent, int depth) {
    if (!object.visible() || object.isMask()) return {};
    auto local = into(object, inParent);
    if (!local || !withinLimits(object, *local, depth)) return {};
    auto* self = const_cast<DisplayObject*>(&object);
    auto* taker = object.mouseEnabled() ? self : nullptr;
    // The topmost picture that gives way, kept while what lies below it is looked for.
    Result yielded;
    if (auto* container = dynamic_cast<const Container*>(&object)) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Result inner = findIn(**it, *local, depth);
            if (!inner.hit) continue;
            // A container that answers for its children but takes no input itself lets the tap through to what
            // lies below it: an overlay made of looks only.
            if (!container->mouseChildren()) return taker ? Result{true, taker} : Result{};
            if (inner.yields) {
                if (!yielded.hit) yielded = inner;
                continue;
            }
            if (inner.target) return inner;
            return {true, taker};
        }
    }
    // The own drawing lies under the children.
    if (object.hitContent(*local)) return {true, taker, !yielded.hit && yields(object)};
    // Nothing lies under the picture here: a listener on this object hears it, so it takes the input after all.
    if (yielded.hit && heard(object)) yielded.yields = false;
    return yielded;
}

// A picture is looks until something listens on it: it takes no input from what it lies on. But nothing shows
// through an opaque one, so nothing under it may take its taps: a screen's background keeps them from the screen
// it covers.
bool HitTester::yields(const DisplayObject& object) {
    auto* picture = dynamic_cast<const Picture*>(&object);
    return object.mouseEnabled() && picture && !picture->opaque() && !heard(object);
}

bool HitTester::heard(const DisplayObject& object) {
    static constexpr const char* pointerTypes[] = {
        MouseEvent::MOUSE_DOWN,   MouseEvent::MOUSE_MOVE,   MouseEvent::MOUSE_UP,   MouseEvent::CLICK,
        MouseEvent::DOUBLE_CLICK, MouseEvent::MOUSE_OVER,   MouseEvent::MOUSE_OUT,  MouseEvent::ROLL_OVER,
        MouseEvent::ROLL_OUT,     TouchEvent::TOUCH_BEGIN,  TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END,
        TouchEvent::TOUCH_TAP,    TouchEvent::TOUCH_CANCEL,
    };
    return std::any_of(std::begin(pointerTypes), std::end(pointerTypes),
                       [&](const char* type) { return object.hasEventListener(type); });
}

// A mask's own visibility does not count (masks are often hidden), and it cuts by its painted shape.
bool HitTester::coversAt(const DisplayObject& object, Point local, Cover cover, int depth) {
    if (cover != Cover::maskRoot && !object.visible()) return false;
    if (!withinLimits(object, local, depth)) return false;
    if (cover == Cover::taps ? object.hitContent(local) : object.maskContent(local)) return true;
    Cover forChildren = cover == Cover::taps ? Cover::taps : Cover::maskPart;
    if (auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children()) {
            if (child->isMask()) continue;
            auto inChild = into(*child, local);
            if (inChild && coversAt(*child, *inChild, forChildren, depth)) return true;
        }
    }
    return false;
}

bool HitTester::withinLimits(const DisplayObject& object, Point local, int depth) {
    if (const auto& scroll = object.scrollRect())
        if (!scroll->contains(local)) return false;
    if (object.mask()) return maskCovers(object, object.placement().map(local), depth);
    return true;
}

bool HitTester::maskCovers(const DisplayObject& object, Point inParent, int depth) {
    if (depth >= deepestMask) return false;
    const DisplayObject& mask = *object.mask();
    auto local = into(mask, object.maskFrame().inverted().map(inParent));
    return local && coversAt(mask, *local, Cover::maskRoot, depth + 1);
}

// A parent's mask or scroll rectangle hides its children too.
bool HitTester::shownThroughParents(const DisplayObject& object, Point global) {
    for (const DisplayObject* at = object.parent(); at; at = at->parent())
        if (!at->visible() || !withinLimits(*at, at->globalToLocal(global), 0)) return false;
    return true;
}

// A point in the object's own space; none when the object is flattened to nothing.
std::optional<Point> HitTester::into(const DisplayObject& object, Point inParent) {
    Matrix m = object.placement();
    if (m.determinant() == 0) return std::nullopt;
    return m.inverted().map(inParent);
}

bool DisplayObject::hitTestPoint(Point global, bool shape) const {
    return HitTester::shownThroughParents(*this, global) && HitTester::covers(*this, global, shape);
}

DisplayObject* Stage::hitTarget(Point global) const {
    HitTester::Result found = HitTester::find(*this, global);
    return found.target ? found.target : const_cast<Stage*>(this);
}
