/*
 * Holds display children in order and keeps each child's `parent_` and stage in step with the
 * list. Adding and removing send events in the middle of the change, and listeners may alter the
 * tree, so positions and parents are looked up again afterwards. The container's own drawing is
 * left to a `Graphics` made on demand.
 */
#include "Container.h"

#include <algorithm>

#include "Graphics.h"
#include "Stage.h"

namespace {
// Sends an event to the object and every descendant, parents first.
void broadcast(DisplayObject& object, const char* type) {
    object.dispatch(Event(type));
    if (auto* container = dynamic_cast<Container*>(&object)) {
        // A listener may change the children: walk a copy.
        const std::vector<Ref<DisplayObject>> children = container->children();
        // The copy also keeps the children alive. The parent check skips those that an earlier
        // listener has moved away.
        for (const auto& child : children)
            if (child->parent() == container) broadcast(*child, type);
    }
}
}  // namespace

Container::Container() = default;
Container::~Container() {
    // Children may outlive the container through references held elsewhere, so their links to it
    // are cut. No removal events are sent here.
    for (auto& child : children_) {
        child->parent_ = nullptr;
        child->setStageDeep(nullptr);
    }
}

void Container::addChildAt(Ref<DisplayObject> child, int index) {
    if (!child) throw MissingError("an empty child was added");
    // `contains` climbs from this container through its parents, so it finds a child that is an
    // ancestor. Letting one in would close a ring in which that climb need not end.
    if (child.get() == this ||
        (dynamic_cast<Container*>(child.get()) && static_cast<Container*>(child.get())->contains(this)))
        throw std::logic_error("a container cannot hold itself");
    index = std::clamp(index, 0, numChildren());
    // A child already here is only moved, without events. No slot is added, so with three children
    // an index of 3 becomes 2.
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Leaving the old parent ran listeners that may have shortened this list, so the index is
    // clamped again before it is used.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    changed();
    child->dispatch(Event(Event::ADDED, true));
    // A listener to the event just sent may have taken the child away, and then the stage must not
    // be set from here. It is set before the broadcast, so listeners already find it.
    if (stage_ && child->parent_ == this) {
        child->setStageDeep(stage_);
        broadcast(*child, Event::ADDED_TO_STAGE);
    }
}

Ref<DisplayObject> Container::removeChild(const DisplayObject* child) {
    int index = childIndex(child);
    if (index < 0) return {};
    return removeChildAt(index);
}

Ref<DisplayObject> Container::removeChildAt(int index) {
    Ref<DisplayObject> child = childAt(index);
    if (!child) return {};
    // Sent while the child is still attached, so listeners can still reach its parent and stage.
    child->dispatch(Event(Event::REMOVED, true));
    if (child->stage_) broadcast(*child, Event::REMOVED_FROM_STAGE);
    // The listeners may have moved it already.
    int now = childIndex(child.get());
    // A child that is no longer here is left as the listener placed it, and is still returned.
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        child->setStageDeep(nullptr);
        changed();
    }
    return child;
}

// Works from the end, so the remaining children keep their indices, and goes on until none are
// left, including any that listeners add meanwhile.
void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

Ref<DisplayObject> Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return {};
    return children_[index];
}

Ref<DisplayObject> Container::childByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child;
    return {};
}

int Container::childIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
    int from = childIndex(child);
    if (from < 0) return;
    // The index is the final position: in A B C D, moving A to 2 gives B C A D.
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    // This reference keeps the child alive between the erase and the insert.
    Ref<DisplayObject> moved = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, moved);
    changed();
}

void Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int i = childIndex(a), j = childIndex(b);
    if (i < 0 || j < 0) return;
    std::swap(children_[i], children_[j]);
    changed();
}

bool Container::contains(const DisplayObject* object) const {
    // The object itself counts as contained, and null does not.
    for (const DisplayObject* at = object; at; at = at->parent())
        if (at == this) return true;
    return false;
}

// Made on first use; until then the content methods below report empty bounds, paint nothing and
// hit nothing.
Graphics& Container::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(*this);
    return *graphics_;
}

Rect Container::contentBounds() const { return graphics_ ? graphics_->bounds() : Rect{}; }

Rect Container::opaqueContent() const { return graphics_ ? graphics_->opaqueRect() : Rect{}; }

void Container::paintContent(Canvas& canvas) const {
    if (graphics_) graphics_->paint(canvas);
}

bool Container::hitContent(Point local) const { return graphics_ && graphics_->hit(local); }
