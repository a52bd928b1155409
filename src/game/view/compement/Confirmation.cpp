/*
 * Opening lays the panel on the document object and stores two callbacks with one parameter value;
 * both answers then take the same path, which closes the panel before it calls back.
 */
#include "Confirmation.h"

#include "PopupDimming.h"
#include "framework/core/Kelvo.h"
#include "platform/events/InputEvents.h"

// The skin is laid out on the whole design screen, so it is neither measured nor moved.
void Confirmation::configUI() { addPopupDimming(*display()); }

Ref<SoundButton> Confirmation::wrap(const char* name, void (Confirmation::*method)()) {
    auto button = make<SoundButton>(display()->part<Clip>(name));
    button->on(MouseEvent::CLICK, this, method);
    return button;
}

void Confirmation::open(Callback<const Value&> okFunction, Callback<const Value&> cancelFunction, Value params) {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("a confirmation needs the document object to lie on");
    place(*app);
    okFunction_ = std::move(okFunction);
    cancelFunction_ = std::move(cancelFunction);
    params_ = std::move(params);
}

void Confirmation::reset() {
    display()->removeFromParent();
    okFunction_.reset();
    cancelFunction_.reset();
    params_ = Value();
}

void Confirmation::answer(Callback<const Value&> function) {
    // Copied out first because reset() empties params_. The function arrives by value for the same
    // reason: reset() also clears the member it came from.
    Value params = params_;
    reset();
    function(params);
}
