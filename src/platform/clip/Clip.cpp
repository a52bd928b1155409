/*
 * Builds one display object for each part of a clip's node and moves them along a timeline. The
 * constructor runs build(), which makes a slot for each part from bottom to top, and then show(1),
 * which puts the parts of the first frame in place. From then on a change of frame goes through
 * show(): tick() calls it on ENTER_FRAME while the clip plays, and the goto methods call it with a
 * clamped number. The slots hold on to their objects, so findNamed() can reach a part that is off
 * its frames.
 */
#include "Clip.h"

#include <deque>

#include <fmt/format.h>

#include "../display/Graphics.h"
#include "ClipData.h"
#include "Drawing.h"
#include "SkinText.h"

namespace {

// A number holds its first key's value before that key and its last key's after it.
double valueAt(const std::vector<KeyPoint>& keys, int frame) {
    // Needs at least one key, in frame order.
    if (frame <= keys.front().frame) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const KeyPoint& to = keys[i];
        if (frame > to.frame) continue;
        const KeyPoint& from = keys[i - 1];
        // The frame is later than `from` and not later than `to`, so the divisor is at least 1
        // even when two keys share a frame. With linear keys of 0 at frame 1 and 10 at frame 5,
        // frame 3 gives t = 2 / 4 and the value 5.
        double t = double(frame - from.frame) / (to.frame - from.frame);
        return from.value + (to.value - from.value) * eased(to.ease, t);
    }
    return keys.back().value;
}

void setMotion(DisplayObject& object, Motion motion, double value) {
    switch (motion) {
        case Motion::x: return object.setX(value);
        case Motion::y: return object.setY(value);
        case Motion::scaleX: return object.setScaleX(value);
        case Motion::scaleY: return object.setScaleY(value);
        case Motion::rotation: return object.setRotation(value);
        case Motion::alpha: return object.setAlpha(value);
    }
}

Ref<DisplayObject> rectangle(const ClipNode& node) {
    auto r = make<Sprite>();
    r->graphics().beginFill(node.fill, node.opacity);
    r->graphics().drawRect(0, 0, node.width, node.height);
    r->graphics().endFill();
    return r;
}

}  // namespace

Clip::Clip(std::shared_ptr<const ClipNode> node) : node_(std::move(node)) {
    if (!node_ || node_->kind != NodeKind::clip) throw MissingError("a clip needs the node of a clip");
    // Only `once` turns looping off, so a clip that stands will loop if code plays it later.
    loops_ = node_->play != PlayMode::once;
    build();
    show(1);
    if (node_->play != PlayMode::stand) play();
}

Clip::~Clip() = default;

const std::string& Clip::symbol() const { return node_->symbol; }
int Clip::totalFrames() const { return node_->frames; }

void Clip::build() {
    slots_.reserve(node_->parts.size());
    for (const ClipNode& p : node_->parts) {
        Ref<DisplayObject> object;
        switch (p.kind) {
            // The child's pointer shares ownership of the whole parent node while pointing at the
            // part inside it, so the part's data lives as long as any clip made from it.
            case NodeKind::clip: object = make<Clip>(std::shared_ptr<const ClipNode>(node_, &p)); break;
            case NodeKind::drawing: object = make<Drawing>(p.art, p.hitBox, p.opaque); break;
            case NodeKind::rect: object = rectangle(p); break;
            case NodeKind::text: object = makeSkinText(p.text); break;
        }
        object->setName(p.name);
        object->setPosition(p.x, p.y);
        object->setScaleX(p.scaleX);
        object->setScaleY(p.scaleY);
        object->setRotation(p.rotation);
        object->setAlpha(p.alpha);
        object->setVisible(p.visible);
        // A part without a name is only looks: a tap on it counts for the nearest named part around it.
        if (p.name.empty()) object->setMouseEnabled(false);
        // Marked as off its frames although it was never on, so that the first show() adds it
        // through place().
        slots_.push_back({&p, std::move(object), true});
    }
}

void Clip::show(int frame) {
    frame_ = frame;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        bool on = s.node->shownOn(frame);
        if (on && s.offFrame) {
            s.offFrame = false;
            // An object that code has given another parent stays there, both here and when its
            // frames end.
            if (!s.object->parent()) place(i);
            if (s.node->mask) setMask(s.object);
        } else if (!on && !s.offFrame) {
            s.offFrame = true;
            if (s.node->mask && mask() == s.object) setMask(nullptr);
            if (s.object->parent() == this) removeChild(s.object.get());
        }
        // Keys are applied to parts off their frames too. An empty track is skipped, as valueAt()
        // reads the first key unasked.
        for (int m = 0; m < kMotionCount; ++m)
            if (!s.node->tracks[m].empty()) setMotion(*s.object, Motion(m), valueAt(s.node->tracks[m], frame));
    }
}

// Back in its place among the timeline's parts: just above the nearest part below it that shows.
void Clip::place(size_t index) {
    // With slot 0 at child index 0 and slot 1 off its frames, slot 2 goes in at index 1. When
    // nothing below it shows, it goes to the very bottom, under any children code added.
    for (size_t below = index; below-- > 0;) {
        int at = childIndex(slots_[below].object.get());
        if (at >= 0) {
            addChildAt(slots_[index].object, at + 1);
            return;
        }
    }
    addChildAt(slots_[index].object, 0);
}

void Clip::play() {
    // The second test keeps tick() from being registered twice.
    if (totalFrames() < 2 || playing_) return;
    playing_ = true;
    on(Event::ENTER_FRAME, this, &Clip::tick);
}

void Clip::stop() {
    if (!playing_) return;
    playing_ = false;
    off(Event::ENTER_FRAME, this, &Clip::tick);
}

void Clip::gotoAndStop(int frame) {
    stop();
    show(std::clamp(frame, 1, totalFrames()));
}

void Clip::gotoAndPlay(int frame) {
    show(std::clamp(frame, 1, totalFrames()));
    play();
}

void Clip::nextFrame() { gotoAndStop(frame_ + 1); }
void Clip::prevFrame() { gotoAndStop(frame_ - 1); }

void Clip::tick() {
    show(frame_ < totalFrames() ? frame_ + 1 : 1);
    // A clip of three frames that plays once ends on the tick that shows frame 3, not on the one
    // after.
    if (!loops_ && frame_ == totalFrames()) {
        // Stopping comes before the event, so a listener that calls play() starts the clip again
        // and is not undone here.
        stop();
        dispatch(Event::COMPLETE);
    }
}

Ref<DisplayObject> Clip::findNamed(std::string_view name) const {
    // The queue gives breadth-first order. The clip's own name is not tested, only those of its
    // descendants.
    std::deque<const DisplayObject*> open{this};
    auto visit = [&](const Ref<DisplayObject>& member) {
        if (member->name() == name) return true;
        open.push_back(member.get());
        return false;
    };
    while (!open.empty()) {
        const DisplayObject* at = open.front();
        open.pop_front();
        if (auto* container = dynamic_cast<const Container*>(at))
            for (const auto& child : container->children())
                if (visit(child)) return child;
        // Parts off their frames are not among the children, so they are looked up in the slots,
        // after the children that show. One that code has put under another parent is left to be
        // found there.
        if (auto* clip = dynamic_cast<const Clip*>(at))
            for (const Slot& s : clip->slots_)
                if (s.offFrame && !s.object->parent() && visit(s.object)) return s.object;
    }
    return {};
}

void Clip::missingPart(std::string_view name) const {
    const std::string& skin = symbol().empty() ? this->name() : symbol();
    throw MissingError(fmt::format("the skin '{}' has no part '{}'", skin, name));
}
