#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "../core/Animatable.h"
#include "../core/Value.h"
#include "Animation.h"
#include "TweenOptions.h"

class DisplayObject;

/// Moves numbers of a target by name ("x", "alpha" …) over some seconds. `vars` maps each name to where it goes:
/// a number, or a text "+=N" / "-=N" relative to where it stands when the tween starts. {"shortRotation":
/// {"rotation": 270}} turns the short way round. A tween starts on the frame tick after it was made (or after
/// its delay) and, by default, takes the numbers it moves over from the target's other running tweens.
class Tween : public Animation {
public:
    template <class T>
    static Ref<Tween> to(T* target, double seconds, const Value& vars, TweenOptions options = {}) {
        return made(target, seconds, {}, vars, std::move(options));
    }
    /// From `vars` to where the target stands now; the target shows the start at once.
    template <class T>
    static Ref<Tween> from(T* target, double seconds, const Value& vars, TweenOptions options = {}) {
        return made(target, seconds, vars, {}, std::move(options));
    }
    template <class T>
    static Ref<Tween> fromTo(T* target, double seconds, const Value& fromVars, const Value& toVars,
                             TweenOptions options = {}) {
        return made(target, seconds, fromVars, toVars, std::move(options));
    }
    template <class T>
    static Ref<Tween> to(const Ref<T>& t, double seconds, const Value& vars, TweenOptions options = {}) {
        return to(t.get(), seconds, vars, std::move(options));
    }
    template <class T>
    static Ref<Tween> from(const Ref<T>& t, double seconds, const Value& vars, TweenOptions options = {}) {
        return from(t.get(), seconds, vars, std::move(options));
    }
    template <class T>
    static Ref<Tween> fromTo(const Ref<T>& t, double seconds, const Value& fromVars, const Value& toVars,
                             TweenOptions options = {}) {
        return fromTo(t.get(), seconds, fromVars, toVars, std::move(options));
    }

    /// Ends every active tween of `target`; with `complete` each jumps to its end first.
    static void killTweensOf(const Object* target, bool complete = false);
    template <class T>
    static void killTweensOf(const Ref<T>& target, bool complete = false) {
        killTweensOf(static_cast<const Object*>(target.get()), complete);
    }

    /// The target while the tween holds it.
    const Object* target() const noexcept { return holder_.get(); }
    /// The names it still moves.
    std::vector<std::string> moving() const;

    // Made through to(), from() and fromTo().
    Tween(Ref<Object> holder, Animatable& target, double seconds, const Value& fromVars, const Value& toVars,
          TweenOptions options);

protected:
    double durationMs() const override;
    void render(double ms, bool first) override;
    Callback<> completion() const override { return options_.onComplete; }
    void dropHeld() override;

private:
    struct Number {
        std::string name;
        Value from;  // absent: where the target stands
        Value to;    // absent: where the target stands
        bool shortWay = false;
        double start = 0;
        double end = 0;
    };

    template <class T>
    static Ref<Tween> made(T* target, double seconds, const Value& fromVars, const Value& toVars,
                           TweenOptions options) {
        static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<Animatable, T>,
                      "a tween's target is a counted object with animatable numbers");
        if (!target) throw MissingError("a tween was given no target");
        return begin(Ref<Object>(static_cast<Object*>(target)), *target, seconds, fromVars, toVars, std::move(options));
    }
    static Ref<Tween> begin(Ref<Object> holder, Animatable& target, double seconds, const Value& fromVars,
                            const Value& toVars, TweenOptions options);

    void addNumbers(const Value& vars, bool from);
    Number& number(const std::string& name);
    void settle();
    void takeOver();
    void letGo(const std::vector<std::string>& names);
    void place(double share);
    void keepAnchor();

    Ref<Object> holder_;
    Animatable* target_;
    DisplayObject* display_ = nullptr;  // the target again, when it turns around a point
    double cycleMs_;
    TweenOptions options_;
    std::vector<Number> numbers_;
    bool settled_ = false;
    // For turning around a point: that point in the target's own space, and where it must stay in its parent's.
    std::optional<Point> anchorLocal_;
    Point anchorParent_;
};
