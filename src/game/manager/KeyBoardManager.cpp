#include "KeyBoardManager.h"

#include "framework/core/Kelvo.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

KeyBoardManager& KeyBoardManager::inst() { return Runtime::current().single<KeyBoardManager>(); }

KeyBoardManager::KeyBoardManager() {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("the keyboard manager needs the app to be started");
    app->on(FocusEvent::SOFT_KEYBOARD_ACTIVATE, this, &KeyBoardManager::onActivate);
    app->on(FocusEvent::SOFT_KEYBOARD_DEACTIVATE, this, &KeyBoardManager::onDeactivate);
}

// The lift is an absolute position, not one added to the app's normal place: an app offset by the screen fit
// lands at the gap itself, and gets its offset back when the keyboard goes.
void KeyBoardManager::onActivate(FocusEvent& e) {
    Container* app = Kelvo::app();
    Stage* stage = Kelvo::stage();
    if (!app || !stage) return;
    if (!open_) normalY_ = app->y();
    open_ = true;
    auto* input = dynamic_cast<DisplayObject*>(e.target());
    if (!input || input == stage) return;
    double bottom = input->localToGlobal({0, 0}).y + input->height();
    double gap = stage->softKeyboardRect().y - bottom - MARGIN;
    if (gap < 0) app->setY(gap);
    input->on(FocusEvent::FOCUS_OUT, this, &KeyBoardManager::onFocusOut);
}

void KeyBoardManager::onDeactivate() {
    open_ = false;
    restore();
}

void KeyBoardManager::onFocusOut(Event& e) {
    if (e.currentTarget()) e.currentTarget()->off(FocusEvent::FOCUS_OUT, this, &KeyBoardManager::onFocusOut);
    restore();
}

void KeyBoardManager::restore() {
    if (Container* app = Kelvo::app()) app->setY(normalY_);
}
