/*
 * Builds one message box from the AlertFrame art and sees it through to its single close. The
 * constructor wires the buttons and lays out text and buttons by type, `open` places the frame and
 * draws the veil, and every way out ends in `closeBox`, which tells the owner through CLOSED.
 */
#include "AlertBox.h"

#include "Alert.h"
#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* FRAME_SYMBOL = "AlertFrame";
constexpr std::uint32_t VEIL_COLOR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;
}  // namespace

AlertBox::AlertBox(const std::string& str, int type, Callback<const Value&> okFunction,
                   Callback<const Value&> cancelFunction, Value param)
    : frame_(Library::current().create(FRAME_SYMBOL)),
      okBtn_(make<SoundButton>(frame_->part<Clip>("okBtn"))),
      cancelBtn_(make<SoundButton>(frame_->part<Clip>("cancelBtn"))),
      closeBtn_(make<SoundButton>(frame_->part<Clip>("close"))),
      okFunction_(std::move(okFunction)),
      cancelFunction_(std::move(cancelFunction)),
      param_(std::move(param)),
      type_(type),
      builtWidth_(frame_->width()),
      builtHeight_(frame_->height()) {
    okBtn_->on(MouseEvent::CLICK, this, &AlertBox::onOk);
    cancelBtn_->on(MouseEvent::CLICK, this, &AlertBox::onCancel);
    closeBtn_->on(MouseEvent::CLICK, this, &AlertBox::onClose);
    setText(str);
    layButtons();
}

void AlertBox::open() {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("a message box needs the document object to lie on");
    app->addChild(frame_);
    // Centred by the size measured at construction: 400 wide on a 1000 wide screen gives x 300.
    // The position must be set before `drawVeil`, which reads it.
    frame_->setPosition((Config::gameWidth() - builtWidth_) / 2, (Config::gameHeight() - builtHeight_) / 2);
    drawVeil();
}

// Rules read as one left-aligned paragraph; everything else starts a line down, clear of the title.
void AlertBox::setText(const std::string& str) {
    auto txt = frame_->part<TextField>("txt");
    txt->setHtmlText(type_ == Alert::RULES ? "<p align='left'>" + str + "</p>" : "\n" + str);
}

void AlertBox::layButtons() {
    switch (type_) {
        case Alert::NO_BUTTONS:
        case Alert::RULES:
            okBtn_->setVisible(false);
            cancelBtn_->setVisible(false);
            break;
        case Alert::OK_CANCEL:
            okBtn_->setVisible(true);
            cancelBtn_->setVisible(true);
            break;
        case Alert::NOTICE:
            okBtn_->setVisible(true);
            cancelBtn_->setVisible(false);
            // OK moves to the middle, reckoned with the Cancel button's width: a 400 wide frame
            // and a 100 wide Cancel give x 150.
            okBtn_->setX((builtWidth_ - cancelBtn_->width()) / 2);
            break;
        default: break;
    }
}

// Dims the whole design screen and takes every tap that misses the box.
void AlertBox::drawVeil() {
    auto& veil = frame_->graphics();
    veil.beginFill(VEIL_COLOR, VEIL_ALPHA);
    // Drawn in the frame's own coordinates, so it starts at minus the frame's position: a frame at
    // x 300 begins its veil at -300, the screen's left edge.
    veil.drawRect(-frame_->x(), -frame_->y(), Config::gameWidth(), Config::gameHeight());
    veil.endFill();
}

void AlertBox::onOk() {
    if (closed_) return;
    // The answer runs before the close, since `closeBox` drops both callbacks.
    okFunction_(param_);
    closeBox();
}

void AlertBox::onCancel() {
    if (closed_) return;
    cancelFunction_(param_);
    closeBox();
}

void AlertBox::onClose() {
    if (closed_) return;
    closeBox();
}

void AlertBox::closeBox() {
    if (closed_) return;
    // Set first, so a close asked for again while CLOSED is being handled returns at once.
    closed_ = true;
    frame_->removeFromParent();
    okFunction_.reset();
    cancelFunction_.reset();
    // Sent last, because the owner lets go of the box on this event.
    dispatch(CLOSED);
}
