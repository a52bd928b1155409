#include "HitTester.h"

#include "Container.h"
#include "Stage.h"

namespace {
bool insideLimits(const DisplayObject& object, Point global) {
    if (const auto& scroll = object.scrollRect()) {
        Point local = object.globalToLocal(global);
        if (!scroll->contains(local)) return false;
    }
    if (const auto& mask = object.mask()) {
        if (!HitTester::covers(*mask, global, true)) return false;
    }
    return true;
}

// A parent's mask or scroll rectangle hides its children too.
bool shownThroughParents(const DisplayObject& object, Point global) {
    for (const DisplayObject* at = object.parent(); at; at = at->parent())
        if (!at->visible() || !insideLimits(*at, global)) return false;
    return true;
}
}  // namespace

HitTester::Result HitTester::find(const DisplayObject& object, Point global) {
    if (!object.visible() || object.isMask() || !insideLimits(object, global)) return {};
    auto* self = const_cast<DisplayObject*>(&object);
    auto* taker = object.mouseEnabled() ? self : nullptr;
    if (auto* container = dynamic_cast<const Container*>(&object)) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Result inner = find(**it, global);
            if (!inner.hit) continue;
            if (!container->mouseChildren() || !inner.target) return {true, taker};
            return inner;
        }
    }
    if (object.hitContent(object.globalToLocal(global))) return {true, taker};
    return {};
}

bool HitTester::covers(const DisplayObject& object, Point global, bool shape) {
    if (!shape) {
        Rect r = object.visibleBounds();
        return r.contains(object.globalToLocal(global));
    }
    if (!object.visible() || !insideLimits(object, global)) return false;
    if (object.hitContent(object.globalToLocal(global))) return true;
    if (auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children())
            if (!child->isMask() && covers(*child, global, true)) return true;
    return false;
}

bool DisplayObject::hitTestPoint(Point global, bool shape) const {
    return shownThroughParents(*this, global) && HitTester::covers(*this, global, shape);
}

DisplayObject* Stage::hitTarget(Point global) const {
    HitTester::Result found = HitTester::find(*this, global);
    return found.target ? found.target : const_cast<Stage*>(this);
}
