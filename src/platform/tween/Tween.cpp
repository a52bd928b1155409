/*
 * Moves named numbers of a target. The constructor gathers and checks them, and begin() hands the
 * tween to the engine. settle() reads where the target stands and fixes a start and an end for
 * each number, in begin() for a tween from somewhere and otherwise on the first render, which also
 * takes shared names from the target's other running tweens. Each render then turns time into an
 * eased share of the way and writes it through place(), which puts an anchor back where it was.
 * After dropHeld() there is no target left.
 */
#include "Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "../core/Runtime.h"
#include "../display/DisplayObject.h"
#include "../time/Clock.h"
#include "TweenEngine.h"

namespace {
constexpr std::string_view shortRotationKey = "shortRotation";
constexpr std::string_view rotationKey = "rotation";
constexpr double fullTurn = 360;
constexpr double halfTurn = 180;

// A number, or "+=N" / "-=N" counted from `base`.
double resolve(const Value& wanted, double base) {
    // From a base of 10, "+=50" gives 60 and "-=4" gives 6; an absent value stays at the base.
    if (wanted.isAbsent()) return base;
    const std::string& text = wanted.text();
    if (text.size() > 2 && text[1] == '=' && (text[0] == '+' || text[0] == '-')) {
        double step = Value(text.substr(2)).toNumber();
        return text[0] == '+' ? base + step : base - step;
    }
    return wanted.toNumber();
}

// The same turn as `delta`, at most half a turn either way.
double shortest(double delta) {
    // fmod keeps the sign, so both sides need a check: 270 becomes -90 and -340 becomes 20, while
    // exactly half a turn stays as it is.
    double d = std::fmod(delta, fullTurn);
    if (d > halfTurn) d -= fullTurn;
    if (d < -halfTurn) d += fullTurn;
    return d;
}
}  // namespace

Ref<Tween> Tween::begin(Ref<Object> holder, Animatable& target, double seconds, const Value& fromVars,
                        const Value& toVars, TweenOptions options) {
    auto tween = make<Tween>(std::move(holder), target, seconds, fromVars, toVars, std::move(options));
    // A tween from somewhere shows its start at once, also while it waits for its delay.
    if (!fromVars.isNone()) {
        // place() needs the starts and ends that settle() works out; render() sees settled_ and
        // does not read the target again after the delay.
        tween->settle();
        tween->place(0);
    }
    TweenEngine::current().drive(*tween, static_cast<double>(Runtime::current().clock().now()) + tween->delay() * 1000);
    return tween;
}

Tween::Tween(Ref<Object> holder, Animatable& target, double seconds, const Value& fromVars, const Value& toVars,
             TweenOptions options)
    : Animation(options.delay),
      holder_(std::move(holder)),
      target_(&target),
      cycleMs_(std::max(0.0, seconds) * 1000),
      options_(std::move(options)) {
    addNumbers(fromVars, true);
    addNumbers(toVars, false);
    if ((options_.aroundCenter || options_.aroundPoint) && !dynamic_cast<DisplayObject*>(target_))
        throw MissingError("only a display object turns around a point");
}

std::vector<std::string> Tween::moving() const {
    std::vector<std::string> names;
    for (const auto& n : numbers_) names.push_back(n.name);
    return names;
}

void Tween::killTweensOf(const Object* target, bool complete) {
    // The list holds its own references, so tweens may end, and their callbacks make others, while
    // it is walked.
    for (const auto& tween : TweenEngine::current().tweensOf(target)) {
        if (complete) {
            tween->finish();
        } else {
            tween->kill();
        }
    }
}

// repeat counts the extra runs: half a second with repeat 2 lasts 1500 ms. A negative repeat
// counts as 0.
double Tween::durationMs() const { return cycleMs_ * (std::max(0, options_.repeat) + 1); }

void Tween::addNumbers(const Value& vars, bool from) {
    if (vars.isNone()) return;
    if (!vars.isObject()) throw std::invalid_argument("a tween's numbers come as an object of names");
    for (const auto& [name, wanted] : vars.entries()) {
        if (name == shortRotationKey && wanted.isObject()) {
            for (const auto& [turned, to] : wanted.entries()) {
                Number& n = number(turned);
                (from ? n.from : n.to) = to;
                n.shortWay = true;
            }
            continue;
        }
        Number& n = number(name);
        (from ? n.from : n.to) = wanted;
        // Once set, the short way stays set, whether the "from" or the "to" side asked for it.
        n.shortWay = n.shortWay || (options_.shortRotation && name == rotationKey);
    }
    for (const auto& n : numbers_) {
        const Value& wanted = from ? n.from : n.to;
        // The base of 0 serves only to test that the value is a finite number; the real base is
        // known in settle().
        if (!std::isfinite(resolve(wanted, 0)))
            throw std::invalid_argument("a tween cannot move '" + n.name + "' to '" + wanted.toText() + "'");
        target_->animated(n.name);  // an unknown name throws now rather than on a later frame
    }
}

Tween::Number& Tween::number(const std::string& name) {
    for (auto& n : numbers_)
        if (n.name == name) return n;
    // The reference holds only until the next name is added, as the vector may then move its
    // elements.
    return numbers_.emplace_back(Number{name});
}

// Reads where the numbers go from where the target stands now.
void Tween::settle() {
    settled_ = true;
    for (auto& n : numbers_) {
        double current = target_->animated(n.name);
        // A relative end counts from the start, not from where the target stands: from 100 to
        // "+=20" ends at 120.
        n.start = resolve(n.from, current);
        n.end = n.to.isAbsent() ? current : resolve(n.to, n.start);
        // The end may leave the usual range: 170 to -170 is a turn of 20, so it ends at 190.
        if (n.shortWay) n.end = n.start + shortest(n.end - n.start);
    }
    if (!options_.aroundCenter && !options_.aroundPoint) return;
    display_ = dynamic_cast<DisplayObject*>(target_);
    if (!display_) throw MissingError("only a display object turns around a point");
    Matrix m = display_->matrix();
    if (options_.aroundCenter) {
        Rect b = display_->bounds();
        anchorLocal_ = Point{b.x + b.width / 2, b.y + b.height / 2};
        // The centre is noted in both spaces before any number changes; keepAnchor() later
        // compares against this parent position.
        anchorParent_ = m.map(*anchorLocal_);
    } else {
        anchorParent_ = *options_.aroundPoint;
        anchorLocal_ = m.inverted().map(anchorParent_);
    }
}

void Tween::render(double ms, bool first) {
    if (first) {
        if (!settled_) settle();
        if (options_.overwrite) takeOver();
        options_.onStart();
        // onStart may have killed the tween, which leaves it no target to place.
        if (!isActive()) return;
    }
    double share = 1;
    // With runs of 500 ms, repeat 1 and yoyo, 600 ms lies in cycle 1 at share 0.2, turned round to
    // 0.8. The very end is kept out of this, since there the division would begin another cycle at
    // share 0; it also covers a tween without length.
    if (cycleMs_ > 0 && ms < durationMs()) {
        double cycle = std::floor(ms / cycleMs_);
        share = (ms - cycle * cycleMs_) / cycleMs_;
        if (options_.yoyo && std::fmod(cycle, 2) == 1) share = 1 - share;
    } else if (options_.yoyo && options_.repeat % 2 == 1) {
        share = 0;
    }
    place(eased(options_.ease, share));
    options_.onUpdate();
}

void Tween::takeOver() {
    auto names = moving();
    // Waiting tweens keep their numbers; when they start, they take them from this one in turn.
    for (const auto& other : TweenEngine::current().tweensOf(target()))
        if (other != this && other->state() == State::Running) other->letGo(names);
}

void Tween::letGo(const std::vector<std::string>& names) {
    std::erase_if(numbers_,
                  [&](const Number& n) { return std::find(names.begin(), names.end(), n.name) != names.end(); });
    // A tween left with nothing to move is killed, so its onComplete is not called.
    if (numbers_.empty()) kill();
}

void Tween::place(double share) {
    for (const auto& n : numbers_) {
        // The ends are written as they stand, free of rounding from the interpolation.
        double value = share == 1 ? n.end : share == 0 ? n.start : n.start + (n.end - n.start) * share;
        target_->animate(n.name, value);
    }
    keepAnchor();
}

// Moves the target so that its anchor is back where it was in the parent.
void Tween::keepAnchor() {
    if (!display_ || !anchorLocal_) return;
    Point now = display_->matrix().map(*anchorLocal_);
    // Runs after the numbers are written, because scaling or turning moves the anchor: if it
    // should be at 100 and now lies at 120, x drops by 20. An x or y that the tween moves itself
    // gives way to this.
    display_->setPosition(display_->x() + anchorParent_.x - now.x, display_->y() + anchorParent_.y - now.y);
}

// Dropping the target and the callbacks also breaks a ring in which one of them holds this tween.
void Tween::dropHeld() {
    holder_.reset();
    target_ = nullptr;
    display_ = nullptr;
    numbers_.clear();
    options_.onStart.reset();
    options_.onUpdate.reset();
    options_.onComplete.reset();
}
