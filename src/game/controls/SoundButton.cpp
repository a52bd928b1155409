/*
 * Listens to the mouse on a clip it is given, shows the matching frame and passes a click on as an
 * event of its own. All input goes through onEvent, which first asks whether the button takes
 * input at all.
 */
#include "SoundButton.h"

#include "game/sounds/SoundManager.h"

namespace {

constexpr const char* kClickSound = "click";

const char* const kInputs[] = {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_DOWN,
                               MouseEvent::MOUSE_UP, MouseEvent::CLICK};

}  // namespace

SoundButton::SoundButton(Ref<Clip> clip) : clip_(std::move(clip)) { configUI(); }

void SoundButton::configUI() {
    clip_->gotoAndStop(UP);
    // The clip takes the taps on its label and drawings, so that the whole button answers as one.
    clip_->setMouseChildren(false);
    for (const char* type : kInputs) clip_->on(type, this, &SoundButton::onEvent);
}

void SoundButton::setEnabled(bool on) {
    enabled_ = on;
    display()->gotoAndStop(on ? UP : DISABLED);
}

Ref<Clip> SoundButton::display() const {
    if (!clip_) throw MissingError("a cleared button has no clip");
    return clip_;
}

void SoundButton::clear() {
    if (!clip_) return;
    // The clip can live on in the skin, so this wrapper's handlers must come off before the
    // reference goes.
    clip_->offAll(this);
    clip_.reset();
}

void SoundButton::onEvent(MouseEvent& event) {
    // Without this check, a pointer passing over a disabled button would replace its disabled
    // frame.
    if (!takesInput()) return;
    const std::string& type = event.type();
    if (type == MouseEvent::MOUSE_OVER) {
        clip_->gotoAndStop(OVER);
    } else if (type == MouseEvent::MOUSE_OUT || type == MouseEvent::MOUSE_UP) {
        clip_->gotoAndStop(UP);
    } else if (type == MouseEvent::MOUSE_DOWN) {
        clip_->gotoAndStop(DOWN);
    } else if (type == MouseEvent::CLICK) {
        SoundManager::getInstance().playSound(kClickSound);
        // Sends a new plain Event, so listeners get no pointer position.
        dispatch(Event(MouseEvent::CLICK));
    }
}
