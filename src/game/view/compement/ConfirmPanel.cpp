#include "ConfirmPanel.h"

#include "PopupDimming.h"
#include "framework/core/Kelvo.h"
#include "platform/core/Runtime.h"
#include "platform/events/InputEvents.h"

namespace {

constexpr const char* SKIN = "ConfirmUI";

/// The one panel of the run, and whether it has been made.
class ConfirmPanelSlot : public Object {
public:
    Ref<ConfirmPanel> panel;
    bool made = false;
};

ConfirmPanelSlot& slot() { return Runtime::current().single<ConfirmPanelSlot>(); }

}  // namespace

ConfirmPanel& ConfirmPanel::instance() {
    if (!slot().panel) slot().panel = UIComponent::create<ConfirmPanel>(SKIN);
    return *slot().panel;
}

ConfirmPanel::ConfirmPanel(Made made, Ref<Clip> skin) : UIComponent(made, std::move(skin)) {
    if (slot().made) throw std::logic_error("ConfirmPanel has instance");
    slot().made = true;
}

// The skin is laid out on the whole design screen, so it is neither measured nor moved.
void ConfirmPanel::configUI() {
    addPopupDimming(*display());
    btOK_ = make<SoundButton>(display()->part<Clip>("btOK"));
    btCancel_ = make<SoundButton>(display()->part<Clip>("btCancel"));
    btOK_->on(MouseEvent::CLICK, this, &ConfirmPanel::onOk);
    btCancel_->on(MouseEvent::CLICK, this, &ConfirmPanel::onCancel);
    tfMsg_ = display()->part<TextField>("tfMsg");
    reset();
}

void ConfirmPanel::show(Callback<const Value&> okFunction, const std::string& msg,
                        Callback<const Value&> cancelFunction, Value params) {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("a confirmation needs the document object to lie on");
    app->addChild(display());
    okFunction_ = std::move(okFunction);
    cancelFunction_ = std::move(cancelFunction);
    params_ = std::move(params);
    if (!msg.empty()) tfMsg_->setHtmlText(msg);
}

void ConfirmPanel::reset() {
    display()->removeFromParent();
    okFunction_.reset();
    cancelFunction_.reset();
    params_ = Value();
    tfMsg_->setText("");
}

void ConfirmPanel::onOk() { answer(okFunction_); }

void ConfirmPanel::onCancel() { answer(cancelFunction_); }

// Closed before the answer runs, so that an answer may ask again through this same panel.
void ConfirmPanel::answer(Callback<const Value&> function) {
    Value params = params_;
    reset();
    function(params);
}
