#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clip/Clip.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"

/// The base of the components that wrap one skin clip. A component is no display object itself: the screen puts
/// `display()` on the tree. Changes mark parts of the state invalid (`InvalidationType`) and ask for one `draw` in
/// the stage's next render pass, so many changes within a frame cost one redraw, just before the frame is painted.
///
/// Components are made with `create<T>(skin, …)`, never with `make`: a constructor cannot reach a subclass's
/// `configUI`, so `create` first builds the object and then runs `construct`, the construction steps of each class
/// in turn, the base's first.
class UIComponent : public EventDispatcher {
public:
    /// Proof that a component is being made through `create`.
    class Made {
        friend class UIComponent;
        Made() = default;
    };

    template <class T, class... Args>
    static Ref<T> create(Ref<Clip> skin, Args&&... args) {
        static_assert(std::is_base_of_v<UIComponent, T>);
        if (!skin) throw MissingError(kNoSkin);
        Ref<T> component = make<T>(Made{}, std::move(skin), std::forward<Args>(args)...);
        static_cast<UIComponent&>(*component).construct();
        return component;
    }
    /// A component on a new clip of the symbol.
    template <class T, class... Args>
    static Ref<T> create(std::string_view symbol, Args&&... args) {
        return create<T>(resolveSkin(symbol), std::forward<Args>(args)...);
    }

    UIComponent(Made, Ref<Clip> skin) : display_(std::move(skin)) {}

    virtual bool enabled() const { return enabled_; }
    virtual void setEnabled(bool value);
    /// Only records the size; a subclass's `draw` would apply it.
    virtual void setSize(double width, double height);
    virtual double width() const { return width_; }
    virtual void setWidth(double value);
    virtual double height() const { return height_; }
    virtual void setHeight(double value);
    virtual void setStyle(const std::string& name, const Value& value);
    virtual void clearStyle(const std::string& name) { setStyle(name, nullptr); }
    virtual Value getStyle(const std::string& name) const;
    /// Keeps the numbers as given and puts the skin on the nearest whole pixels.
    virtual void move(double x, double y);
    virtual double x() const;
    virtual void setX(double value) { move(value, y_); }
    virtual double y() const;
    virtual void setY(double value) { move(x_, value); }
    virtual double scaleX() const { return width() / startWidth_; }
    virtual void setScaleX(double value) { setSize(startWidth_ * value, height()); }
    virtual double scaleY() const { return height() / startHeight_; }
    virtual void setScaleY(double value) { setSize(width(), startHeight_ * value); }
    virtual bool visible() const { return display_->visible(); }
    virtual void setVisible(bool value);
    /// Redraws everything at once, without waiting for the render pass.
    virtual void validateNow();
    virtual void invalidate(const std::string& property = "all", bool later = true);
    virtual void setFocus();
    virtual DisplayObject* getFocus() const;
    virtual void drawNow() { draw(); }
    virtual const Ref<Clip>& display() const { return display_; }

    static constexpr const char* kNoSkin = "a display element must be given.";

protected:
    using Method = void (UIComponent::*)();

    /// The construction steps of this class; an override runs its base's first, then its own.
    virtual void construct();
    /// Measures the skin; a subclass that builds its own parts may replace it.
    virtual void configUI();
    virtual void configListener() {}
    bool isInvalid(std::string_view property, std::initializer_list<std::string_view> more = {}) const;
    virtual void validate() { invalid_.clear(); }
    /// The base only clears the marks; an override redraws what is marked, then calls the base last.
    virtual void draw() { validate(); }
    double getScaleX() const { return display_->scaleX(); }
    void setScaleXOfSkin(double value) { display_->setScaleX(value); }
    double getScaleY() const { return display_->scaleY(); }
    void setScaleYOfSkin(double value) { display_->setScaleY(value); }
    /// Runs the method once in the next render pass, unless a render pass is running now: then the request is
    /// dropped and only the marks stay.
    virtual void callLater(Method method);
    /// Sets each of the child's styles to this component's style of the name the map gives for it.
    virtual void copyStylesToChild(UIComponent& child, const std::map<std::string, std::string>& names);
    /// The clip a skin symbol names; fails with `kNoSkin` when the library has none.
    virtual Ref<Clip> getDisplayObjectInstance(std::string_view skin) { return resolveSkin(skin); }
    virtual void keyDownHandler(Event& /*event*/) {}
    virtual void keyUpHandler(Event& /*event*/) {}
    /// Switches the system's input method on (with the conversion in `_imeMode`) or off again, restoring the
    /// conversion it had. Does nothing while `_imeMode` is empty. A conversion the system refuses fails with
    /// "IME mode not supported: " and the mode; the next enabling then leaves the conversion alone.
    virtual void setIMEMode(bool enabled);
    virtual void setSharedStyle(const std::string& name, const Value& value);
    /// Sends the event again from the component.
    virtual void onDispatchEvent(Event& event);

    double startWidth_ = std::numeric_limits<double>::quiet_NaN();
    double startHeight_ = std::numeric_limits<double>::quiet_NaN();
    /// The input-method conversion the component wants while it is enabled, and the one to restore.
    std::string _imeMode;
    std::string _oldIMEMode;
    bool errorCaught = false;

private:
    static Ref<Clip> resolveSkin(std::string_view symbol);
    void bindStage();
    void callLaterDispatcher(Event& event);
    void runPending();

    Weak<Stage> stage_;
    std::map<std::string, Value, std::less<>> instanceStyles_;
    std::map<std::string, Value, std::less<>> sharedStyles_;
    std::vector<Method> pending_;
    bool enabled_ = true;
    std::set<std::string, std::less<>> invalid_;
    double width_ = std::numeric_limits<double>::quiet_NaN();
    double height_ = std::numeric_limits<double>::quiet_NaN();
    double x_ = std::numeric_limits<double>::quiet_NaN();
    double y_ = std::numeric_limits<double>::quiet_NaN();
    Ref<Clip> display_;
};
