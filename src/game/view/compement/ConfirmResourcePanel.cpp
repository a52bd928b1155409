#include "ConfirmResourcePanel.h"

#include "PopupDimming.h"
#include "framework/core/Kelvo.h"
#include "platform/core/Runtime.h"
#include "platform/events/InputEvents.h"

namespace {

constexpr const char* SKIN = "TipsResource";

/// The one panel of the run, and whether it has been made.
class ConfirmResourcePanelSlot : public Object {
public:
    Ref<ConfirmResourcePanel> panel;
    bool made = false;
};

ConfirmResourcePanelSlot& slot() { return Runtime::current().single<ConfirmResourcePanelSlot>(); }

}  // namespace

ConfirmResourcePanel& ConfirmResourcePanel::instance() {
    if (!slot().panel) slot().panel = UIComponent::create<ConfirmResourcePanel>(SKIN);
    return *slot().panel;
}

ConfirmResourcePanel::ConfirmResourcePanel(Made made, Ref<Clip> skin) : UIComponent(made, std::move(skin)) {
    if (slot().made) throw std::logic_error("ConfirmResourcePanel has instance");
    slot().made = true;
}

// The skin is laid out on the whole design screen, so it is neither measured nor moved.
void ConfirmResourcePanel::configUI() {
    addPopupDimming(*display());
    btOK_ = wrap("btOK", &ConfirmResourcePanel::onOk);
    btGo_ = wrap("btGo", &ConfirmResourcePanel::onOk);
    btChongZhi_ = wrap("btChongZhi", &ConfirmResourcePanel::onOk);
    btCancel_ = wrap("btCancel", &ConfirmResourcePanel::onCancel);
    tfDesc_ = display()->part<TextField>("tfDesc");
    tfNum_ = display()->part<TextField>("tfNum");
    mcType_ = display()->part<Clip>("mcType");
    reset();
}

Ref<SoundButton> ConfirmResourcePanel::wrap(const char* name, void (ConfirmResourcePanel::*method)()) {
    auto button = make<SoundButton>(display()->part<Clip>(name));
    button->on(MouseEvent::CLICK, this, method);
    return button;
}

void ConfirmResourcePanel::show(Callback<const Value&> okFunction, int type, const std::string& msg,
                                const std::string& num, Callback<const Value&> cancelFunction, Value params) {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("a confirmation needs the document object to lie on");
    app->addChild(display());
    okFunction_ = std::move(okFunction);
    cancelFunction_ = std::move(cancelFunction);
    params_ = std::move(params);
    if (!msg.empty()) tfDesc_->setHtmlText(msg);
    mcType_->gotoAndStop(type);
    tfNum_->setText(num);
    showAction(type);
}

void ConfirmResourcePanel::showAction(int type) {
    if (type != RECHARGE && type != GO && type != CONFIRM) return;
    btChongZhi_->setVisible(type == RECHARGE);
    btGo_->setVisible(type == GO);
    btOK_->setVisible(type == CONFIRM);
}

void ConfirmResourcePanel::reset() {
    display()->removeFromParent();
    okFunction_.reset();
    cancelFunction_.reset();
    params_ = Value();
    tfDesc_->setText("");
}

void ConfirmResourcePanel::onOk() { answer(okFunction_); }

void ConfirmResourcePanel::onCancel() { answer(cancelFunction_); }

// Closed before the answer runs, so that an answer may ask again through this same panel.
void ConfirmResourcePanel::answer(Callback<const Value&> function) {
    Value params = params_;
    reset();
    function(params);
}
