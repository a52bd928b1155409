#include "Stage.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "../core/Runtime.h"
#include "../events/InputEvents.h"
#include "../time/Clock.h"
#include "Broadcasts.h"
#include "FrameTicks.h"

// The stage is on itself: what is added to it is on the stage, and its changes call for a frame.
Stage::Stage() { stage_ = this; }
Stage::~Stage() = default;

void Stage::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    invalidateFrame();
    dispatch(Event(Event::RESIZE));
}

void Stage::setFrameRate(int fps) { frameRate_ = std::clamp(fps, 1, 120); }

void Stage::invalidate() { renderAsked_ = true; }

bool Stage::frame() {
    FrameTicks::send();
    if (renderAsked_) {
        renderAsked_ = false;
        // The notification reaches every object on the stage that listens for it.
        std::vector<Ref<DisplayObject>> all;
        std::vector<DisplayObject*> open{this};
        while (!open.empty()) {
            DisplayObject* at = open.back();
            open.pop_back();
            if (at->hasEventListener(Event::RENDER)) all.emplace_back(at);
            if (auto* c = dynamic_cast<Container*>(at))
                for (const auto& child : c->children()) open.push_back(child.get());
        }
        for (const auto& o : all) o->dispatch(Event(Event::RENDER));
    }
    return frameDirty_;
}

// Input. Every call from outside is a turn of its own, so what a listener throws is logged and the rest goes on.

namespace {
// Two clicks make a double click when they come this soon and this close.
constexpr std::int64_t DOUBLE_CLICK_MS = 400;
constexpr double DOUBLE_CLICK_SLOP = 8;

bool holds(const DisplayObject& outer, const DisplayObject& inner) {
    for (const DisplayObject* at = &inner; at; at = at->parent())
        if (at == &outer) return true;
    return false;
}

// The object and its parents below the stage: what a pointer over it is inside of.
std::vector<Weak<DisplayObject>> insideOf(DisplayObject* target) {
    std::vector<Weak<DisplayObject>> chain;
    for (DisplayObject* at = target; at && at->parent(); at = at->parent()) chain.emplace_back(at);
    return chain;
}

bool among(const std::vector<Weak<DisplayObject>>& chain, const Weak<DisplayObject>& object) {
    return std::any_of(chain.begin(), chain.end(), [&](const auto& w) { return w.address() == object.address(); });
}

bool printable(const std::string& text, std::uint32_t modifiers) {
    if (text.empty() || (modifiers & (KeyboardEvent::CONTROL | KeyboardEvent::ALT))) return false;
    return std::none_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

void inTurn(const std::function<void()>& work) { Runtime::current().turn(work); }
}  // namespace

void Stage::touchBegin(int id, Point global) {
    inTurn([&] {
        if (touch(id)) return moveTouch(id, global);
        DisplayObject* target = hitTarget(global);
        touches_.push_back({id, global, touches_.empty(), Weak<DisplayObject>(target), arrivals_});
        const Touch t = touches_.back();
        sendTouch(*target, TouchEvent::TOUCH_BEGIN, t);
        if (!t.primary) return;
        pointTo(target, global);
        pressed_ = target;
        DisplayObject* focusBefore = focus();
        sendMouse(*target, MouseEvent::MOUSE_DOWN, global);
        // A listener that moved the focus itself has the last word.
        if (focusBefore && focus() == focusBefore && !holds(*focusBefore, *target)) moveFocus(nullptr);
    });
}

void Stage::touchMove(int id, Point global) {
    inTurn([&] { moveTouch(id, global); });
}

void Stage::touchEnd(int id, Point global) {
    inTurn([&] {
        moveTouch(id, global);
        Touch* found = touch(id);
        if (!found) return;
        const Touch t = *found;
        std::erase_if(touches_, [&](const Touch& o) { return o.id == id; });
        DisplayObject* target = hitTarget(global);
        sendTouch(*target, TouchEvent::TOUCH_END, t);
        if (DisplayObject* tapped = clickTarget(t.began.lock().get(), *target, global, t.arrivals))
            sendTouch(*tapped, TouchEvent::TOUCH_TAP, t);
        if (!t.primary) return;
        sendMouse(*target, MouseEvent::MOUSE_UP, global);
        DisplayObject* click = clickTarget(std::exchange(pressed_, nullptr).lock().get(), *target, global, t.arrivals);
        if (click) clicked(*click, global);
        sendMouse(*this, MouseEvent::RELEASE_OUTSIDE, global, nullptr, false);
        pointTo(nullptr, global);
    });
}

void Stage::touchCancel() {
    inTurn([&] {
        const std::vector<Touch> gone = std::exchange(touches_, {});
        for (const Touch& t : gone) {
            DisplayObject* target = hitTarget(t.at);
            sendTouch(*target, TouchEvent::TOUCH_CANCEL, t);
            if (!t.primary) continue;
            pressed_ = nullptr;
            sendMouse(*this, MouseEvent::RELEASE_OUTSIDE, t.at, nullptr, false);
            pointTo(nullptr, t.at);
        }
    });
}

Stage::Touch* Stage::touch(int id) {
    auto found = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; });
    return found == touches_.end() ? nullptr : &*found;
}

// A still finger sends nothing: a press and its release come without a move between them.
void Stage::moveTouch(int id, Point global) {
    Touch* found = touch(id);
    if (!found || found->at == global) return;
    found->at = global;
    const Touch t = *found;
    DisplayObject* target = hitTarget(global);
    sendTouch(*target, TouchEvent::TOUCH_MOVE, t);
    if (!t.primary) return;
    pointTo(target, global);
    sendMouse(*target, MouseEvent::MOUSE_MOVE, global);
}

// Each event is a turn of its own inside the gesture's, so that a failing listener costs its own event only and
// the gesture still ends as it should.
void Stage::sendTouch(DisplayObject& target, const char* type, const Touch& t) {
    inTurn([&] { target.dispatch(TouchEvent(type, t.id, t.primary, t.at.x, t.at.y)); });
}

void Stage::sendMouse(DisplayObject& target, const char* type, Point global, DisplayObject* related, bool bubbles) {
    MouseEvent event(type, global.x, global.y, bubbles);
    event.relatedObject = related;
    inTurn([&] { target.dispatch(event); });
}

// The pointer is now over `target` (nothing: it left the stage). Out and over go to the two objects, roll-outs to
// what it left from the inside out, roll-overs to what it entered from the outside in.
void Stage::pointTo(DisplayObject* target, Point global) {
    Ref<DisplayObject> old = over_.lock();
    if (old.get() == target) return;
    over_ = target;
    const auto left = std::exchange(inside_, insideOf(target));
    if (old) sendMouse(*old, MouseEvent::MOUSE_OUT, global, target);
    for (const auto& w : left)
        if (auto o = w.lock(); o && !among(inside_, w)) sendMouse(*o, MouseEvent::ROLL_OUT, global, target, false);
    if (target) sendMouse(*target, MouseEvent::MOUSE_OVER, global, old.get());
    const auto entered = inside_;
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        if (auto o = it->lock(); o && !among(left, *it)) sendMouse(*o, MouseEvent::ROLL_OVER, global, old.get(), false);
}

// A release clicks when it is over the pressed object, or one of its children or parents: the outer of the two
// takes the click. A finger dragged from one button onto its neighbour clicks neither, nor their panel. What came
// onto the stage after the press takes no click away: a release that lands on it, still on the pressed object,
// clicks that object, as a tap on a cell whose picture arrived meanwhile.
DisplayObject* Stage::clickTarget(DisplayObject* pressed, DisplayObject& released, Point global,
                                  std::uint64_t arrivals) {
    if (!pressed) return nullptr;
    if (holds(*pressed, released)) return pressed;
    if (holds(released, *pressed)) return &released;
    if (pressed->stage() && arrivedSince(released, *pressed, arrivals) && pressed->hitTestPoint(global)) return pressed;
    return nullptr;
}

// Whether the released object, or a parent of it that does not hold the pressed one, came after the count.
bool Stage::arrivedSince(const DisplayObject& released, const DisplayObject& pressed, std::uint64_t arrivals) {
    for (const DisplayObject* at = &released; at && !holds(*at, pressed); at = at->parent())
        if (at->arrival_ > arrivals) return true;
    return false;
}

void Stage::clicked(DisplayObject& target, Point global) {
    sendMouse(target, MouseEvent::CLICK, global);
    std::int64_t now = Runtime::current().clock().now();
    bool again = lastClick_.alive() && lastClick_.address() == &target && now - lastClickTime_ <= DOUBLE_CLICK_MS &&
                 std::hypot(global.x - lastClickAt_.x, global.y - lastClickAt_.y) <= DOUBLE_CLICK_SLOP;
    if (again) {
        // A third click starts a new pair.
        lastClick_ = nullptr;
        sendMouse(target, MouseEvent::DOUBLE_CLICK, global);
        return;
    }
    lastClick_ = &target;
    lastClickTime_ = now;
    lastClickAt_ = global;
}

void Stage::setFocus(DisplayObject* object) {
    inTurn([&] { moveFocus(object); });
}

void Stage::moveFocus(DisplayObject* object) {
    Ref<DisplayObject> old = focus_.lock();
    if (old.get() == object) return;
    focus_ = object;
    textCursor_.reset();
    composing_ = false;
    if (old) old->dispatch(FocusEvent(FocusEvent::FOCUS_OUT, object));
    // The old focus may have passed the focus on already.
    if (object && focus() == object) object->dispatch(FocusEvent(FocusEvent::FOCUS_IN, old.get()));
}

// An object taken off the stage keeps the focus, but what is typed goes to the stage meanwhile.
DisplayObject& Stage::keyTarget() {
    DisplayObject* f = focus();
    return f && f->stage() == this ? *f : *this;
}

void Stage::keyDown(int key, std::uint32_t modifiers, const std::string& text) {
    inTurn([&] {
        bool typed = keyTarget().dispatch(KeyboardEvent(KeyboardEvent::KEY_DOWN, key, modifiers, text));
        if (typed && printable(text, modifiers)) keyTarget().dispatch(TextEvent(TextEvent::TEXT_INPUT, text));
    });
}

void Stage::keyUp(int key, std::uint32_t modifiers) {
    inTurn([&] { keyTarget().dispatch(KeyboardEvent(KeyboardEvent::KEY_UP, key, modifiers, "")); });
}

void Stage::commitText(const std::string& text) {
    inTurn([&] {
        if (text.empty()) return;
        keyTarget().dispatch(TextEvent(TextEvent::TEXT_INPUT, text));
    });
}

void Stage::composeText(const std::string& preedit, int cursor) {
    inTurn([&] {
        if (preedit.empty() && !composing_) return;
        composing_ = !preedit.empty();
        keyTarget().dispatch(TextEvent(TextEvent::COMPOSITION, preedit, cursor));
    });
}

void Stage::setSoftKeyboardRect(Rect r) {
    inTurn([&] {
        if (r == softKeyboard_ || (r.isEmpty() && softKeyboard_.isEmpty())) return;
        softKeyboard_ = r.isEmpty() ? Rect{} : r;
        const char* type = r.isEmpty() ? FocusEvent::SOFT_KEYBOARD_DEACTIVATE : FocusEvent::SOFT_KEYBOARD_ACTIVATE;
        keyTarget().dispatch(FocusEvent(type));
    });
}

void Stage::activate() { setActive(true); }
void Stage::deactivate() { setActive(false); }

void Stage::setActive(bool active) {
    inTurn([&] {
        if (active_ == active) return;
        active_ = active;
        Broadcasts::send(active ? Event::ACTIVATE : Event::DEACTIVATE);
    });
}

void Stage::throttle(bool throttled, double frameRate) {
    inTurn([&] { dispatch(ThrottleEvent(throttled, frameRate)); });
}
