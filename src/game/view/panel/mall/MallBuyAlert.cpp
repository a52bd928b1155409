#include "MallBuyAlert.h"

#include <string>

#include "MallGoods.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/cfg/CfgShop.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/GuideManager.h"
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
constexpr const char* SKIN = "mallBuyAlert";
// The dialog's own box; its plaque and close button reach past it.
constexpr double WIDTH = 460, HEIGHT = 400;
constexpr std::uint32_t BOUGHT_COLOR = 0x00FF00;
constexpr double BOUGHT_SECONDS = 2;
// The voucher tab's goods are paid in vouchers; every other tab's in yuanbao.
constexpr int VOUCHER = 2;
}  // namespace

MallBuyAlert::MallBuyAlert(Ref<CfgShop> offer) : offer_(std::move(offer)) {
    skin_ = addChild(Library::current().create(SKIN));
    txt_ = skin_->part<TextField>("txt");
    price_ = skin_->part<TextField>("price");
    bool voucher = offer_->sellType == VOUCHER;
    skin_->part<DisplayObject>("giftIcon")->setVisible(voucher);
    skin_->part<DisplayObject>("goldIcon")->setVisible(!voucher);
    // The tips' way: the goods are found by their id alone, whatever kind the row says.
    auto goods = ItemCenter::inst().getCFGDataById(offer_->value);
    skin_->part<TextField>("nameTxt")->setText(goods ? MallGoods::nameOf(*goods) : "");
    wrapSteps();
    show();
}

void MallBuyAlert::wrapSteps() {
    buttons_.add(*skin_, "left10", this, &MallBuyAlert::onLeft10);
    buttons_.add(*skin_, "left", this, &MallBuyAlert::onLeft);
    buttons_.add(*skin_, "right", this, &MallBuyAlert::onRight);
    buttons_.add(*skin_, "right10", this, &MallBuyAlert::onRight10);
    okBtn_ = buttons_.add(*skin_, "okBtn", this, &MallBuyAlert::onOk);
    buttons_.add(*skin_, "cancelBtn", this, &MallBuyAlert::close);
    buttons_.add(*skin_, "close", this, &MallBuyAlert::close);
}

void MallBuyAlert::open() { openOverVeil(*this, WIDTH, HEIGHT, "the buy dialog"); }

Ref<Clip> MallBuyAlert::okBtn() const { return okBtn_->display(); }

// A step that would leave 1 to 99 is not taken.
void MallBuyAlert::onLeft10() {
    if (count_ > TEN) count_ -= TEN;
    show();
}

void MallBuyAlert::onLeft() {
    if (count_ > FEWEST) --count_;
    show();
}

void MallBuyAlert::onRight() {
    if (count_ < MOST) ++count_;
    show();
}

void MallBuyAlert::onRight10() {
    if (count_ <= MOST - TEN) count_ += TEN;
    show();
}

// The lot's pieces take no part in the total.
void MallBuyAlert::show() {
    txt_->setText(std::to_string(count_));
    price_->setText(std::to_string(std::int64_t(count_) * offer_->price));
}

// The server charges and judges the balance; the dialog is gone before it answers.
void MallBuyAlert::onOk() {
    CheckServerManager::inst().callServer(ServiceName::SHOP_BUY, {{"recordId", offer_->recordId}, {"account", count_}},
                                          {this, &MallBuyAlert::onBought});
    close();
}

void MallBuyAlert::close() {
    if (parent()) removeFromParent();
}

// The whole reply is read before anything changes: a reply lacking its balance leaves the balance, and the
// reward is stored whatever the tab.
void MallBuyAlert::onBought(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "mall purchase");
    std::int32_t sellType = ReplyReader::number(data["sellType"], ReplyReader::COUNT, "mall purchase sellType");
    bool paid = !data["value"].isNone();
    std::int32_t left = ReplyReader::number(data["value"], ReplyReader::COUNT, "mall purchase value");
    ItemCenter& items = ItemCenter::inst();
    items.getReward(data["reward"]);
    if (paid) items.changeTreasure(sellType, left);
    UIManager::inst().info(Utils::getHtmlText(BOUGHT, BOUGHT_COLOR), UIManager::thirdOfScreen(), BOUGHT_SECONDS);
    GuideManager::inst().guideManeger();
}
