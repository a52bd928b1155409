/*
 * Fits the shared Confirmation base with the TipsResource skin, where the shortage type picks both
 * the picture and the one action button on view. The base takes the callbacks, and `show` fills in
 * the rest.
 */
#include "ConfirmResourcePanel.h"

namespace {
constexpr const char* SKIN = "TipsResource";
}

ConfirmResourcePanel& ConfirmResourcePanel::instance() { return instanceOf<ConfirmResourcePanel>(SKIN); }

ConfirmResourcePanel::ConfirmResourcePanel(Made made, Ref<Clip> skin) : Confirmation(made, std::move(skin)) {
    claimInstance<ConfirmResourcePanel>("ConfirmResourcePanel has instance");
}

void ConfirmResourcePanel::configUI() {
    Confirmation::configUI();
    // All three action buttons share `onOk`, so they differ only in which one is visible.
    btOK_ = wrap("btOK", &ConfirmResourcePanel::onOk);
    btGo_ = wrap("btGo", &ConfirmResourcePanel::onOk);
    btChongZhi_ = wrap("btChongZhi", &ConfirmResourcePanel::onOk);
    btCancel_ = wrap("btCancel", &ConfirmResourcePanel::onCancel);
    tfDesc_ = display()->part<TextField>("tfDesc");
    tfNum_ = display()->part<TextField>("tfNum");
    mcType_ = display()->part<Clip>("mcType");
    reset();
}

void ConfirmResourcePanel::show(Callback<const Value&> okFunction, int type, const std::string& msg,
                                const std::string& num, Callback<const Value&> cancelFunction, Value params) {
    open(std::move(okFunction), std::move(cancelFunction), std::move(params));
    if (!msg.empty()) tfDesc_->setHtmlText(msg);
    mcType_->gotoAndStop(type);
    // Written even when empty, unlike the description, so no number from an earlier show remains.
    tfNum_->setText(num);
    showAction(type);
}

void ConfirmResourcePanel::showAction(int type) {
    // Type 4 shows only `btGo_`; type 3 returns here and keeps the buttons of the show before.
    if (type != RECHARGE && type != GO && type != CONFIRM) return;
    btChongZhi_->setVisible(type == RECHARGE);
    btGo_->setVisible(type == GO);
    btOK_->setVisible(type == CONFIRM);
}

void ConfirmResourcePanel::reset() {
    Confirmation::reset();
    tfDesc_->setText("");
}
