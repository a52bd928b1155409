/*
 * Lists the recharge packs and shows the hero's VIP level, yuanbao and what is left to the next
 * level. The packs are built once from `chargeArr`, and a tap on a pack's button passes its price
 * to `AneManager`. The first figures come from the hero's record; afterwards `onPoll` rewrites
 * them from `UpdateData` whenever a change is announced. That listener sits on a shared object, so
 * it is taken off when the panel is removed.
 */
#include "RechargePanel.h"

#include <string>

#include "VipPanel.h"
#include "VipRows.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/UIManager.h"
#include "game/view/AneManager.h"
#include "game/view/panel/union/RowPlace.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "rechargeMC";
constexpr const char* ROW = "rechargeItem";
// The packs stand on the skin's lower page, their rows no wider than the design screen.
constexpr int LIST_X = 54, LIST_Y = 235, LIST_WIDTH = 520, LIST_HEIGHT = 400, LIST_GAP = 11;
// One yuan is 100 fen, and `onBuy` multiplies by this before paying: a price of 6 is passed on as
// 600.
constexpr int FEN = 100;
}  // namespace

RechargePanel::RechargePanel() {
    skin_ = addChild(Library::current().create(SKIN));
    vipTxt_ = skin_->part<TextField>("vipTxt");
    goldTxt_ = skin_->part<TextField>("goldTxt");
    rechargeTxt_ = skin_->part<TextField>("rechargeTxt");
    showVip();
    showGold();
    showToNext(RoleData::inst().totalCharge());

    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t i = 0; i < std::size(chargeArr); ++i) {
        int price = chargeArr[i];
        auto row = Library::current().create(ROW);
        // `onBuy` finds the pack by this name, so it must stay the pack's index in `chargeArr`.
        row->setName(std::to_string(i));
        shadeRow(*row, i);
        row->part<TextField>("gold")->setText(std::to_string(price * RATE));
        row->part<TextField>("rmb")->setText("价格：" + std::to_string(price));
        row->part<TextField>("deliver")->setText(std::to_string(price * RATE));
        auto picture = make<IconLoader>(Assets::item(YUANBAO_ITEM));
        row->part<Clip>("grid")->part<Container>("sp")->addChild(picture);
        auto button = make<SoundButton>(row->part<Clip>("buyBtn"));
        button->on(MouseEvent::CLICK, this, &RechargePanel::onBuy);
        // The panel keeps the button objects itself, next to the rows that hold their clips;
        // `onBuy` gets the button back as the event's current target.
        buyBtns_.push_back(std::move(button));
        rows.push_back(std::move(row));
    }
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    list_->addItems(std::move(rows));

    vipBtn_ = make<SoundButton>(skin_->part<Clip>("vipBtn"));
    vipBtn_->on(MouseEvent::CLICK, this, &RechargePanel::openVip);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &RechargePanel::onClose);

    // The panel's own removal is what ends this subscription, so the two listeners belong
    // together.
    UpdateData::inst().on(UpdateChangeEvent::UPDATE_CHANGE, this, &RechargePanel::onPoll);
    on(Event::REMOVED, this, &RechargePanel::onRemoved);
}

void RechargePanel::showVip() { vipTxt_->setText("vip权限等级：" + std::to_string(RoleData::inst().vipLevel())); }

void RechargePanel::showGold() { goldTxt_->setText(std::to_string(RoleData::inst().gold())); }

// The level is read from the hero's record at the moment of the call, and only the total is passed
// in. The line is therefore right only if the record's level is up to date by then.
void RechargePanel::showToNext(std::int64_t total) {
    rechargeTxt_->setText(vipRows::toNext(RoleData::inst().vipLevel(), total));
}

// The pack is the one its row is named after; a drag of the list that ends on a button is no tap.
void RechargePanel::onBuy(Event& e) {
    if (list_->touchState() == CustomList::DRAGGING) return;
    // The current target is the button object and not its clip, so the way to the row goes through
    // `display()` and then its parent.
    auto* button = dynamic_cast<SoundButton*>(e.currentTarget());
    auto* row = button ? button->display()->parent() : nullptr;
    if (!row) return;
    // The row's name is compared with each index as text, so a name that fits no pack simply pays
    // nothing. The price goes out in fen, while the rate is passed as it stands.
    for (std::size_t i = 0; i < std::size(chargeArr); ++i)
        if (row->name() == std::to_string(i)) return AneManager::getInstance().pay(chargeArr[i] * FEN, RATE);
}

// Only the lines of the keys the reply carries change. The poll has stored its values by now, and its level in
// the hero's record, so a total that comes without a level goes with the level the hero has.
void RechargePanel::onPoll(UpdateChangeEvent& e) {
    // An announcement whose data is no object is ignored. One that carries only "gold" rewrites
    // the yuanbao line and leaves the VIP level and the line to the next level alone.
    if (!e.data.isObject()) return;
    if (e.data.has("gold")) goldTxt_->setText(std::to_string(UpdateData::inst().gold()));
    if (e.data.has("vipLevel")) vipTxt_->setText("vip权限等级：" + std::to_string(UpdateData::inst().vipLevel()));
    if (e.data.has("totalCharge")) showToNext(UpdateData::inst().totalCharge());
}

void RechargePanel::onRemoved(Event& e) {
    // A removal event whose target is another object, such as something inside the panel, must not
    // end the subscription while the panel itself is still open.
    if (e.target() != this) return;
    // Event, object and method are the same three that were given to `on`, so that this names the
    // very listener set in the constructor.
    UpdateData::inst().off(UpdateChangeEvent::UPDATE_CHANGE, this, &RechargePanel::onPoll);
    off(Event::REMOVED, this, &RechargePanel::onRemoved);
}

void RechargePanel::openVip() { UIManager::inst().openPanelInMain<VipPanel>(); }

void RechargePanel::onClose() { UIManager::inst().openPanelInMain<RechargePanel>(true); }
