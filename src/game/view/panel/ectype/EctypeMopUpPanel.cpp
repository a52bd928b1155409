/*
 * Shows the result of a sweep and credits it when the player dismisses it. The constructor draws
 * everything from the stored reply: the three totals first, then a grid of reward slots that
 * nextSlot adds one by one. Showing changes none of the player's records; both buttons lead to
 * collect, which reads the same reply again, adds the gains and takes the panel away.
 */
#include "EctypeMopUpPanel.h"

#include <string>

#include "EctypeGoods.h"
#include "framework/utils/Debug.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "ectypeSaodangJiesuan";
constexpr const char* SLOT = "itemGridNew";
constexpr double VEIL_WIDTH = 640, VEIL_HEIGHT = 960, VEIL_ALPHA = 0.5;
constexpr double SKIN_Y = 200;
// Two rows of six slots over the result's page.
constexpr double SLOT_X = 35, SLOT_WIDTH = 95;
// One entry for each row of slots: SHOWN / COLUMNS = 12 / 6 = 2. Raising SHOWN needs another entry
// here, or nextSlot would index past the end.
constexpr double ROW_Y[] = {250, 365};

const Value::List& entries(const Value& reward, const char* list) { return reward[list].items(); }

}  // namespace

EctypeMopUpPanel::EctypeMopUpPanel(Value reply) : reply_(std::move(reply)) {
    Graphics& veil = graphics();
    veil.beginFill(0, VEIL_ALPHA);
    veil.drawRect(0, 0, VEIL_WIDTH, VEIL_HEIGHT);
    veil.endFill();
    skin_ = addChild(Library::current().create(SKIN));
    skin_->setY(SKIN_Y);
    for (const char* name : {"getRewardBtn", "close"}) buttons_.add(*skin_, name, this, &EctypeMopUpPanel::collect);
    showNumbers();
    showRewards();
}

void EctypeMopUpPanel::showNumbers() {
    skin_->part<TextField>("money")->setText(std::to_string(reply_["rewardSilver"].toInt()));
    skin_->part<TextField>("experience")->setText(std::to_string(reply_["rewardExp"].toInt()));
    skin_->part<TextField>("skill")->setText(std::to_string(reply_["rewardSkillPoint"].toInt()));
}

// Cards, then items, then equipment; what does not fit is credited all the same.
void EctypeMopUpPanel::showRewards() {
    const Value& reward = reply_["reward"];
    for (const Value& entry : entries(reward, "cardRewardList")) addCard(entry);
    for (const Value& entry : entries(reward, "itemRewardList")) addItem(entry);
    for (const Value& entry : entries(reward, "equipRewardList")) addEquipment(entry);
}

// Adds the next slot clip to the panel, or answers empty once twelve are up, so callers must test
// the result before drawing into it.
Ref<Clip> EctypeMopUpPanel::nextSlot() {
    if (slots_.size() >= std::size_t(SHOWN)) return {};
    std::size_t at = slots_.size();
    auto slot = slots_.emplace_back(addChild(Library::current().create(SLOT)));
    // The slot's number splits into column and row: number 7 gives column 7 % 6 = 1 and row 7 / 6
    // = 1, which is x = 35 + 95 = 130 and y = 365.
    slot->setPosition(SLOT_X + double(at % COLUMNS) * SLOT_WIDTH, ROW_Y[at / COLUMNS]);
    return slot;
}

void EctypeMopUpPanel::addCard(const Value& entry) {
    // The card's id goes straight in as its picture number, with no table lookup, so there is no
    // missing row to handle as there is for items and equipment.
    if (auto slot = nextSlot()) EctypeGoods::layCard(entry["cfgId"].toInt(), *slot->part<Container>("sp"));
}

// An entry whose row is missing keeps its slot, empty, so that the entries after it stay in their places.
void EctypeMopUpPanel::addItem(const Value& entry) {
    auto slot = nextSlot();
    auto row = ConfigManager::inst().getCFGById<CfgItem>(entry["cfgId"].toInt());
    // The row is looked up even when the grid is full, so an unknown id is logged whether or not
    // it would have been shown.
    if (!row) return Debug::warn("no item {0}", this, entry["cfgId"]);
    if (slot) EctypeGoods::lay(*row, *slot->part<Container>("sp"), *slot->part<Container>("topLayer"));
}

void EctypeMopUpPanel::addEquipment(const Value& entry) {
    auto slot = nextSlot();
    auto row = ConfigManager::inst().getCFGById<CfgEquipment>(entry["cfgId"].toInt());
    if (!row) return Debug::warn("no equipment {0}", this, entry["cfgId"]);
    if (slot) EctypeGoods::lay(*row, *slot->part<Container>("sp"), *slot->part<Container>("topLayer"));
}

void EctypeMopUpPanel::collect() {
    // The flag is set before anything is added, so a second tap, on either button, only removes
    // the panel and the gains count once.
    if (!collected_) {
        collected_ = true;
        HeroDataNew& hero = HeroDataNew::inst();
        RoleData& role = RoleData::inst();
        // Experience and silver go through setters while skill points are a plain field; each is
        // added to what the record holds now, not to what it held when the panel opened.
        hero.setExperience(hero.experience() + reply_["rewardExp"].toInt());
        role.setSilver(role.silver() + reply_["rewardSilver"].toInt());
        role.skillPoint += reply_["rewardSkillPoint"].toInt();
        ItemCenter::inst().getReward(reply_["reward"]);
    }
    removeFromParent();
}
