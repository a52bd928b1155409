#include "ExchangePanel.h"

#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/PopupDimming.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "exchangePanel";
// The dialog's own box; its plaque reaches above it.
constexpr double WIDTH = 460, HEIGHT = 320;
}  // namespace

ExchangePanel::ExchangePanel() {
    skin_ = addChild(Library::current().create(SKIN));
    input_ = skin_->part<TextField>("txt");
    input_->setRestrict(CODE_CHARACTERS);
    input_->on(FocusEvent::FOCUS_IN, this, &ExchangePanel::onInputFocus);
    buttons_.add(*skin_, "okBtn", this, &ExchangePanel::redeem);
    buttons_.add(*skin_, "cancelBtn", this, &ExchangePanel::close);
}

void ExchangePanel::open() { openOverVeil(*this, WIDTH, HEIGHT, "the gift-code dialog"); }

void ExchangePanel::onInputFocus() { input_->setText(""); }

// Only the server knows a code; a refused one leaves the dialog and its input for another try.
void ExchangePanel::redeem() {
    std::string code = input_->text();
    if (code.empty()) return UIManager::inst().info(Utils::getHtmlText(EMPTY, ColorConst::GREEN_COLOR));
    CheckServerManager::inst().callServer(ServiceName::ACVATION_CODE, {{"code", code}},
                                          {this, &ExchangePanel::onRedeemed});
}

// The gift is the player's even when the dialog has gone by now.
void ExchangePanel::onRedeemed(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "gift code");
    ItemCenter::inst().getReward(data["recordData"]);
    UIManager::inst().info(Utils::getHtmlText(REDEEMED, ColorConst::GREEN_COLOR));
    close();
}

void ExchangePanel::close() {
    if (parent()) removeFromParent();
}
