/*
 * Turns changes to a component's size, place, styles and state into events and deferred redraws. A
 * setter stores its value and marks a part through `invalidate`; `callLater` queues `draw` and
 * listens for the stage's render event, and `callLaterDispatcher` then runs the queue. Without a
 * stage the queue waits until the skin is added to one. Marks and queue are separate: a dropped
 * request leaves its mark for the next draw.
 */
#include "UIComponent.h"

#include <algorithm>
#include <stdexcept>

#include "InvalidationType.h"
#include "framework/ui/events/ComponentEvent.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"
#include "platform/text/InputMethod.h"

namespace {

// Shared by every component: while one runs its deferred methods, nobody's draw requests are taken.
struct CallLaterPhase : Object {
    bool active = false;
};

bool& inCallLaterPhase() { return Runtime::current().single<CallLaterPhase>().active; }

}  // namespace

// Looks the symbol up first, so an unknown name fails with the same `kNoSkin` error that `create`
// gives for a null skin.
Ref<Clip> UIComponent::resolveSkin(std::string_view symbol) {
    if (!Library::current().has(symbol)) throw MissingError(kNoSkin);
    return Library::current().create(symbol);
}

// The stage is bound before `configUI`, because the sizing there already calls `invalidate`, and
// `callLater` needs `stage_` to choose where to listen.
void UIComponent::construct() {
    if (Stage* stage = display_->stage())
        stage_ = stage;
    else
        display_->on(Event::ADDED_TO_STAGE, this, &UIComponent::bindStage, 9999);
    configUI();
    configListener();
    // Makes `isInvalid` true for whatever part the first `draw` asks about.
    invalidate(InvalidationType::ALL);
}

// Removes itself, so it runs once and `stage_` keeps the stage found then.
void UIComponent::bindStage() {
    display_->off(Event::ADDED_TO_STAGE, this, &UIComponent::bindStage);
    stage_ = display_->stage();
}

void UIComponent::configUI() {
    // Measured upright, so that a turned skin still reports its drawn size.
    const double rotation = display_->rotation();
    display_->setRotation(0);
    const double w = display_->width();
    const double h = display_->height();
    // Dividing by the scale gives the unscaled size: a skin 200 wide at scale 2 stores 100, and
    // `scaleX()` then answers 200 / 100 = 2.
    startWidth_ = w / display_->scaleX();
    startHeight_ = h / display_->scaleY();
    setSize(w, h);
    // Fills `x_` and `y_`, which start as NaN; `setX` and `setY` pass the other coordinate on and
    // need a number there.
    move(display_->x(), display_->y());
    display_->setRotation(rotation);
}

void UIComponent::setEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    display_->setMouseEnabled(value);
    invalidate(InvalidationType::STATE);
}

// Has no equality test, so repeating the same size still marks and sends RESIZE; `setWidth` and
// `setHeight` filter that out. Listeners run before the deferred draw and see the new numbers on a
// skin not yet redrawn.
void UIComponent::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    invalidate(InvalidationType::SIZE);
    dispatch(ComponentEvent(ComponentEvent::RESIZE));
}

void UIComponent::setWidth(double value) {
    if (value == width_) return;
    setSize(value, height_);
}

void UIComponent::setHeight(double value) {
    if (value == height_) return;
    setSize(width_, value);
}

void UIComponent::setStyle(const std::string& name, const Value& value) {
    auto found = instanceStyles_.find(name);
    if (found != instanceStyles_.end() && found->second == value) return;
    instanceStyles_[name] = value;
    invalidate(InvalidationType::STYLES);
}

// The component's own value wins; an own entry that is none counts as not set and lets the shared
// one through. With neither, the result is an empty `Value`.
Value UIComponent::getStyle(const std::string& name) const {
    auto own = instanceStyles_.find(name);
    if (own != instanceStyles_.end() && !own->second.isNone()) return own->second;
    auto shared = sharedStyles_.find(name);
    return shared != sharedStyles_.end() ? shared->second : Value();
}

void UIComponent::setSharedStyle(const std::string& name, const Value& value) {
    auto found = sharedStyles_.find(name);
    if (found != sharedStyles_.end() && found->second == value) return;
    sharedStyles_[name] = value;
    // A shared value hidden by the component's own one changes nothing visible, so it asks for no
    // redraw.
    auto own = instanceStyles_.find(name);
    if (own == instanceStyles_.end() || own->second.isNone()) invalidate(InvalidationType::STYLES);
}

void UIComponent::copyStylesToChild(UIComponent& child, const std::map<std::string, std::string>& names) {
    for (const auto& [childStyle, ownStyle] : names) child.setStyle(childStyle, getStyle(ownStyle));
}

void UIComponent::setIMEMode(bool enabled) {
    if (_imeMode.empty()) return;
    InputMethod& ime = InputMethod::current();
    if (!enabled) {
        if (!_oldIMEMode.empty() && ime.conversionMode() != InputMethod::UNKNOWN && _oldIMEMode != InputMethod::UNKNOWN)
            ime.setConversionMode(_oldIMEMode);
        ime.setEnabled(false);
        return;
    }
    ime.setEnabled(true);
    // Read before the conversion is changed below; read later, it would hold the component's own
    // mode and disabling would restore the wrong one.
    _oldIMEMode = ime.conversionMode();
    // After a refusal one enabling leaves the conversion alone, so a focus change does not fail every time.
    bool tryMode = !errorCaught && ime.conversionMode() != InputMethod::UNKNOWN;
    // Cleared only after `tryMode` has read it: the first enabling is refused and throws, the
    // second skips the conversion, the third tries it again.
    errorCaught = false;
    if (!tryMode) return;
    try {
        ime.setConversionMode(_imeMode);
    } catch (const std::invalid_argument&) {
        errorCaught = true;
        throw std::runtime_error("IME mode not supported: " + _imeMode);
    }
}

// `x_` and `y_` keep the exact numbers while the skin gets whole ones: 10.5 is drawn at 11 and
// -10.5 at -10, yet `x()` still answers 10.5.
void UIComponent::move(double x, double y) {
    x_ = x;
    y_ = y;
    // Halves go up, so a skin never sits between pixels.
    display_->setPosition(std::floor(x + 0.5), std::floor(y + 0.5));
    dispatch(ComponentEvent(ComponentEvent::MOVE));
}

// Until the first `move` the stored number is NaN, and the skin's own position is given instead.
double UIComponent::x() const { return std::isnan(x_) ? display_->x() : x_; }

double UIComponent::y() const { return std::isnan(y_) ? display_->y() : y_; }

// Compares with the skin's own flag, as the component stores none. SHOW and HIDE bubble, unlike
// MOVE and RESIZE.
void UIComponent::setVisible(bool value) {
    if (value == display_->visible()) return;
    display_->setVisible(value);
    dispatch(ComponentEvent(value ? ComponentEvent::SHOW : ComponentEvent::HIDE, true));
}

void UIComponent::validateNow() {
    // Marks without queuing, since `draw` follows at once. A draw queued earlier stays queued and
    // runs again in the render pass.
    invalidate(InvalidationType::ALL, false);
    draw();
}

void UIComponent::invalidate(const std::string& property, bool later) {
    invalid_.insert(property);
    if (later) callLater(&UIComponent::draw);
}

bool UIComponent::isInvalid(std::string_view property, std::initializer_list<std::string_view> more) const {
    if (invalid_.contains(property) || invalid_.contains(InvalidationType::ALL)) return true;
    return std::any_of(more.begin(), more.end(), [&](std::string_view p) { return invalid_.contains(p); });
}

void UIComponent::setFocus() {
    if (auto stage = stage_.lock()) stage->setFocus(display_.get());
}

DisplayObject* UIComponent::getFocus() const {
    auto stage = stage_.lock();
    return stage ? stage->focus() : nullptr;
}

// Sends a copy, so the received event object is not itself dispatched a second time.
void UIComponent::onDispatchEvent(Event& event) { dispatch(*event.clone()); }

void UIComponent::callLater(Method method) {
    if (inCallLaterPhase()) return;
    // Each method stands in the queue once, so ten marks before a render pass still lead to one
    // `draw`.
    if (std::find(pending_.begin(), pending_.end(), method) == pending_.end()) pending_.push_back(method);
    if (auto stage = stage_.lock()) {
        stage->on(Event::RENDER, this, &UIComponent::callLaterDispatcher);
        stage->invalidate();
    } else {
        display_->on(Event::ADDED_TO_STAGE, this, &UIComponent::callLaterDispatcher);
    }
}

// Serves two events: being added to a stage only moves the wait on to that stage's render event,
// and the render event runs the queue.
void UIComponent::callLaterDispatcher(Event& event) {
    if (event.type() == Event::ADDED_TO_STAGE) {
        display_->off(Event::ADDED_TO_STAGE, this, &UIComponent::callLaterDispatcher);
        if (Stage* stage = display_->stage()) {
            stage->on(Event::RENDER, this, &UIComponent::callLaterDispatcher);
            stage->invalidate();
        }
        return;
    }
    // Unsubscribes from whichever dispatcher sent the event, which need not be the stage held in
    // `stage_`.
    if (EventDispatcher* from = event.currentTarget())
        from->off(Event::RENDER, this, &UIComponent::callLaterDispatcher);
    // Held back until the skin can be seen again.
    if (!display_->stage()) {
        display_->on(Event::ADDED_TO_STAGE, this, &UIComponent::callLaterDispatcher);
        return;
    }
    runPending();
}

void UIComponent::runPending() {
    // Keeps the component alive if one of the methods drops the last other reference to it.
    Ref<UIComponent> self(this);
    bool& phase = inCallLaterPhase();
    phase = true;
    // Lowers the flag even when a method throws; left up, it would make `callLater` turn down the
    // requests of all components.
    struct Leave {
        bool& phase;
        ~Leave() { phase = false; }
    } leave{phase};
    // The queue is emptied before the first method runs, so the loop walks a detached list and
    // later requests start a new one.
    for (Method method : std::exchange(pending_, {})) (this->*method)();
}
