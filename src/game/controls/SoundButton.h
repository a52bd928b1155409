#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clip/Clip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/InputEvents.h"

/// Turns a button clip of a screen's skin into a button that plays the click sound and sends "click" from
/// itself. The clip stays in the skin; its frames are 1 up, 2 pointer over, 3 pressed, 4 disabled. Screens
/// listen on the wrapper, never on the clip.
class SoundButton : public EventDispatcher {
public:
    static constexpr int UP = 1, OVER = 2, DOWN = 3, DISABLED = 4;

    explicit SoundButton(Ref<Clip> clip);

    bool enabled() const { return enabled_; }
    /// Shows frame 1 or 4 on every set, also when the value stays.
    void setEnabled(bool on);
    /// While false all input is ignored and the frame is left as it is.
    bool selected() const { return selected_; }
    void setSelected(bool on) { selected_ = on; }

    /// The wrapped clip: screens reach its parent and name through it. Throws once `clear` has run.
    Ref<Clip> display() const;

    bool visible() const { return display()->visible(); }
    void setVisible(bool on) { display()->setVisible(on); }
    int x() const { return static_cast<int>(display()->x()); }
    void setX(double x) { display()->setX(static_cast<int>(x)); }
    int y() const { return static_cast<int>(display()->y()); }
    void setY(double y) { display()->setY(static_cast<int>(y)); }
    int width() const { return static_cast<int>(display()->width()); }
    int height() const { return static_cast<int>(display()->height()); }

    /// A free tag of the wrapper, not the clip's name; absent at start.
    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name) { name_ = std::move(name); }

    void drawNow() {}
    /// Stops listening on the clip and drops it; the wrapper is unusable afterwards.
    void clear();

private:
    void configUI();
    void onEvent(MouseEvent& event);
    bool takesInput() const { return clip_ && enabled_ && selected_; }

    Ref<Clip> clip_;
    bool enabled_ = true;
    bool selected_ = true;
    std::optional<std::string> name_;
};

/// The sound buttons a screen makes over parts of its skin or of its rows, kept for as long as it shows them.
class SoundButtons {
public:
    /// A sound button over the holder's part, that calls `tapped` of `owner` when tapped.
    template <class Owner, class Method>
    Ref<SoundButton> add(Clip& holder, const std::string& part, Owner* owner, Method tapped) {
        Ref<SoundButton> button = add(holder, part);
        button->on(MouseEvent::CLICK, owner, tapped);
        return button;
    }
    /// One with nothing to do yet: a button all the same, which sounds.
    Ref<SoundButton> add(Clip& holder, const std::string& part) { return add(holder.part<Clip>(part)); }
    Ref<SoundButton> add(Ref<Clip> clip) { return buttons_.emplace_back(make<SoundButton>(std::move(clip))); }
    /// Lets go of them all, as the rows that held them are drawn anew.
    void clear() { buttons_.clear(); }

private:
    std::vector<Ref<SoundButton>> buttons_;
};
