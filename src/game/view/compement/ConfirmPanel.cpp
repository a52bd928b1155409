/*
 * Fits the shared Confirmation base with the ConfirmUI skin, its OK and Cancel buttons and one
 * message text. `show` hands the callbacks and their value to `open` and then writes the message.
 */
#include "ConfirmPanel.h"

#include "game/core/Shell.h"

namespace {
constexpr const char* SKIN = "ConfirmUI";
}

ConfirmPanel& ConfirmPanel::instance() { return instanceOf<ConfirmPanel>(SKIN); }

ConfirmPanel::ConfirmPanel(Made made, Ref<Clip> skin) : Confirmation(made, std::move(skin)) {
    claimInstance<ConfirmPanel>("ConfirmPanel has instance");
}

void ConfirmPanel::configUI() {
    Confirmation::configUI();
    btOK_ = wrap("btOK", &ConfirmPanel::onOk);
    btCancel_ = wrap("btCancel", &ConfirmPanel::onCancel);
    tfMsg_ = display()->part<TextField>("tfMsg");
    // Comes after `tfMsg_` is fetched, because `reset` writes to that field.
    reset();
}

void ConfirmPanel::show(Callback<const Value&> okFunction, const std::string& msg,
                        Callback<const Value&> cancelFunction, Value params) {
    open(std::move(okFunction), std::move(cancelFunction), std::move(params));
    if (!msg.empty()) tfMsg_->setHtmlText(msg);
}

// The document class puts it over its border and screens; an app without one takes it on top directly.
void ConfirmPanel::place(Container& app) {
    // The cast tells whether the app is a Shell; any other container falls back to the base's
    // placing.
    if (auto* shell = dynamic_cast<Shell*>(&app))
        shell->showConfirmPanel();
    else
        Confirmation::place(app);
}

void ConfirmPanel::reset() {
    Confirmation::reset();
    tfMsg_->setText("");
}
