/*
 * Shows what a chapter awards over a veiled screen, and is complete once the constructor returns:
 * the skin is centred, the slots are gathered and blanked, then filled from the chapter's row.
 * Items and currencies draw on one counter, filled_, through nextSlot, so the items hold the first
 * slots and the currencies take the ones after them. That order is also what lets a tap on a slot
 * be traced back to its reward item by position alone.
 */
#include "EctypeAwardAlert.h"

#include <string>

#include "EctypeGoods.h"
#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/controls/SoundButton.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgNewRaid.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "FBRewardAlert";
constexpr double SCREEN_WIDTH = 640, SCREEN_HEIGHT = 960;
constexpr std::uint32_t VEIL_COLOUR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;

// The currencies show as the items of these ids, in the plainest frame.
constexpr std::int32_t YUANBAO = 1001, VOUCHER = 2001, SILVER = 3001;
constexpr int PLAIN = 1;

}  // namespace

EctypeAwardAlert::EctypeAwardAlert(std::int32_t raidId)
    : chapter_(ConfigManager::inst().getCFGById<CfgNewRaid>(raidId)) {
    Graphics& veil = graphics();
    veil.beginFill(VEIL_COLOUR, VEIL_ALPHA);
    veil.drawRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    veil.endFill();
    skin_ = addChild(Library::current().create(SKIN));
    // Half of the room the skin leaves goes to each side: a skin 500 wide stands at x = (640 -
    // 500) / 2 = 70.
    skin_->setPosition((SCREEN_WIDTH - skin_->width()) / 2, (SCREEN_HEIGHT - skin_->height()) / 2);
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &EctypeAwardAlert::close);
    for (int i = 1; i <= SLOTS; ++i) slots_.push_back(skin_->part<Clip>("item" + std::to_string(i)));
    // Blanking comes before filling and runs even without a chapter, so a slot that gets no reward
    // shows no frame, picture, number or name.
    emptySlots();
    if (chapter_)
        showRewards();
    else
        Debug::warn("no chapter {0}", this, raidId);
}

void EctypeAwardAlert::emptySlots() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->part<DisplayObject>("quality")->setVisible(false);
        slots_[i]->part<Container>("sp")->removeChildren();
        slots_[i]->part<TextField>("num")->setText("");
        setText(i, "");
    }
}

// Only five slots: what comes after the fifth is not shown.
void EctypeAwardAlert::showRewards() {
    // With two items, some gold and some silver but no tokens, slots 0 and 1 take the items, 2 the
    // gold and 3 the silver, and 4 stays blank. Five items or more leave the currencies no slot.
    for (std::size_t i = 0; i < chapter_->rewardItems.size(); ++i) {
        Ref<Clip> slot;
        if (!nextSlot(slot)) return;
        showItem(slot, i);
    }
    if (chapter_->rewardGold > 0) showCurrency(YUANBAO, "元宝", chapter_->rewardGold);
    if (chapter_->rewardToken > 0) showCurrency(VOUCHER, "礼券", chapter_->rewardToken);
    if (chapter_->rewardSilver > 0) showCurrency(SILVER, "银子", chapter_->rewardSilver);
}

// Gives out the slots in order and counts the one given, so right after a call that slot's index
// is filled_ - 1. When none is left it answers false and does not touch `slot`.
bool EctypeAwardAlert::nextSlot(Ref<Clip>& slot) {
    if (filled_ >= slots_.size()) return false;
    slot = slots_[filled_++];
    return true;
}

// An item the table does not know leaves its slot empty.
void EctypeAwardAlert::showItem(const Ref<Clip>& slot, std::size_t i) {
    std::int32_t id = chapter_->rewardItems[i].toInt();
    auto item = ConfigManager::inst().getCFGById<CfgItem>(id);
    if (!item) return Debug::warn("no item {0}", this, id);
    auto quality = slot->part<Clip>("quality");
    quality->gotoAndStop(item->quality);
    quality->setVisible(true);
    setText(filled_ - 1, "<font color='" + ItemCenter::getQualityColor(item->quality) + "'>" +
                             Utils::escape(item->name) + "</font>");
    const Value::List& amounts = chapter_->rewardItemAmounts;
    // Amounts lie in a list parallel to the items. Where that list is shorter, the number keeps
    // the empty text it got from emptySlots.
    if (i < amounts.size()) slot->part<TextField>("num")->setText(amounts[i].toText());
    slot->part<Container>("sp")->addChild(make<IconLoader>(Assets::item(item->icon)))->setMouseEnabled(false);
    // Listening starts only once the item's row was found, so onSlot is reached from known items
    // alone, and chapter_ is set whenever it runs.
    slot->on(MouseEvent::CLICK, this, &EctypeAwardAlert::onSlot);
}

void EctypeAwardAlert::showCurrency(std::int32_t icon, const char* name, std::int32_t amount) {
    Ref<Clip> slot;
    if (!nextSlot(slot)) return;
    auto quality = slot->part<Clip>("quality");
    quality->gotoAndStop(PLAIN);
    quality->setVisible(true);
    setText(filled_ - 1, name);
    slot->part<TextField>("num")->setText(std::to_string(amount));
    slot->part<Container>("sp")->addChild(make<IconLoader>(Assets::item(icon)))->setMouseEnabled(false);
}

// The name fields belong to the skin, not to the slot clips, and count from 1: slot 0 writes to
// "txt1".
void EctypeAwardAlert::setText(std::size_t slot, const std::string& markup) {
    skin_->part<TextField>("txt" + std::to_string(slot + 1))->setHtmlText(markup);
}

// The slot's number picks the chapter's reward item; the currency slots are not listened to.
void EctypeAwardAlert::onSlot(MouseEvent& e) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // The comparison is with the slot that holds the listener, so it works whichever child of
        // the slot was tapped.
        if (e.currentTarget() != slots_[i].get()) continue;
        if (i >= chapter_->rewardItems.size()) return;
        if (Ref<Record> row = EctypeGoods::row(chapter_->rewardItems[i].toInt())) EctypeGoods::showTip(*row);
        return;
    }
}

void EctypeAwardAlert::close() { removeFromParent(); }
