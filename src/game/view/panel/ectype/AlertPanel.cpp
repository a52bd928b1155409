/*
 * Presents one mission and starts it in one of three ways. The constructor builds the parts,
 * gathers the drops and shows their first page; the same four cells serve both pages. A fight
 * first asks the server for entry, and onEntered then records where the player was, starts the
 * battle and closes the dialog. A sweep instead stores its reply for another view. Both announce
 * the outcome by an event before closing, so the opener must listen for these events and set
 * raidType before a fight.
 */
#include "AlertPanel.h"

#include <string>

#include "EctypeGoods.h"
#include "framework/utils/Debug.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgRaidMission.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideRequest.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "ectypeAlertPanel";
constexpr double SKIN_X = 74, SKIN_Y = 230;
constexpr double VEIL_WIDTH = 640, VEIL_HEIGHT = 960, VEIL_ALPHA = 0.5;
// Opens a font tag that setSurplusNum closes after adding the numbers.
constexpr const char* ATTEMPTS = "今日可挑战次数<font color='#4fe458'>";

// A drop list whose first id is 0 lists nothing.
void append(std::vector<std::int32_t>& to, const Value::List& ids) {
    if (ids.empty() || ids.front().toInt() == 0) return;
    for (const Value& id : ids) to.push_back(id.toInt());
}

}  // namespace

AlertPanel::AlertPanel(std::int32_t missionId, std::int32_t raidId)
    : missionId_(missionId), raidId_(raidId), mission_(ConfigManager::inst().getCFGById<CfgRaidMission>(missionId)) {
    // An unknown mission is no stop: the dialog still opens, with empty name and level, no drops
    // and 0 as the daily limit.
    if (!mission_) Debug::warn("no mission {0}", this, missionId);
    // The order matters: collectDrops needs the skin from build, and showPage needs both the cells
    // and the drops.
    build();
    collectDrops();
    showPage(0);
}

void AlertPanel::build() {
    // The veil is added before the skin and so lies beneath it. As its sibling it does not hear
    // clicks on the skin, so a click beside the dialog closes it and one inside does not.
    veil_ = addChild(make<Sprite>());
    Graphics& veil = veil_->graphics();
    veil.beginFill(0, VEIL_ALPHA);
    veil.drawRect(0, 0, VEIL_WIDTH, VEIL_HEIGHT);
    veil.endFill();
    veil_->on(MouseEvent::CLICK, this, &AlertPanel::close);
    skin_ = addChild(Library::current().create(SKIN));
    skin_->setPosition(SKIN_X, SKIN_Y);
    skin_->part<TextField>("fbName")->setText(mission_ ? mission_->name : "");
    skin_->part<TextField>("level")->setText(mission_ ? std::to_string(mission_->needLevel) : "");
    // This button is kept in a field because guide needs its display object later.
    manualBtn_ = buttons_.add(*skin_, "handFtBtn", this, &AlertPanel::onManual);
    buttons_.add(*skin_, "selfFtBtn", this, &AlertPanel::onAuto);
    buttons_.add(*skin_, "downFtBtn", this, &AlertPanel::sweep);
    buttons_.add(*skin_, "closeBtn", this, &AlertPanel::close);
    buttons_.add(*skin_, "left", this, &AlertPanel::onPrevious);
    buttons_.add(*skin_, "right", this, &AlertPanel::onNext);
    for (int i = 1; i <= PAGE; ++i) {
        auto slot = slots_.emplace_back(skin_->part<Clip>("grid" + std::to_string(i)));
        slot->on(MouseEvent::CLICK, this, &AlertPanel::onSlot);
    }
}

// Items first, then equipment; only two pages of them can be seen.
void AlertPanel::collectDrops() {
    auto list = skin_->part<DisplayObject>("list");
    if (mission_) {
        append(drops_, mission_->rewardItems);
        append(drops_, mission_->rewardEquips);
    }
    // The limit is 4 * 2 = 8. With 5 items and 6 pieces of equipment, the 5 items and the first 3
    // pieces stay.
    if (drops_.size() > std::size_t(PAGE * PAGES)) drops_.resize(PAGE * PAGES);
    list->setVisible(!drops_.empty());
    // The arrows appear from the fifth drop on, when there is a second page to turn to.
    bool paged = drops_.size() > std::size_t(PAGE);
    skin_->part<DisplayObject>("left")->setVisible(paged);
    skin_->part<DisplayObject>("right")->setVisible(paged);
}

void AlertPanel::showPage(int page) {
    page_ = page;
    for (int slot = 0; slot < PAGE; ++slot) {
        // Each cell is emptied first because it may still hold a drop of the other page, and a
        // short last page leaves cells unfilled.
        emptySlot(slot);
        // Page 1, slot 2 shows drop 1 * 4 + 2 = 6, counted from 0. onSlot uses the same sum to
        // find the drop under a tap.
        std::size_t at = std::size_t(page * PAGE + slot);
        if (at >= drops_.size()) continue;
        if (Ref<Record> row = EctypeGoods::row(drops_[at])) fillSlot(slot, *row);
    }
}

void AlertPanel::emptySlot(int slot) {
    const Ref<Clip>& cell = slots_[std::size_t(slot)];
    auto quality = cell->part<Clip>("quality");
    quality->gotoAndStop(1);
    quality->setVisible(false);
    cell->part<Container>("sp")->removeChildren();
    cell->part<Container>("topLayer")->removeChildren();
    skin_->part<TextField>("name" + std::to_string(slot + 1))->setText("");
}

void AlertPanel::fillSlot(int slot, const Record& row) {
    const Ref<Clip>& cell = slots_[std::size_t(slot)];
    // When lay reports failure, the quality frame stays hidden and the name empty, as emptySlot
    // left them.
    if (!EctypeGoods::lay(row, *cell->part<Container>("sp"), *cell->part<Container>("topLayer"))) return;
    auto quality = cell->part<Clip>("quality");
    quality->gotoAndStop(EctypeGoods::quality(row));
    quality->setVisible(true);
    skin_->part<TextField>("name" + std::to_string(slot + 1))->setHtmlText(EctypeGoods::colouredName(row));
}

void AlertPanel::onPrevious() {
    if (page_ > 0) showPage(page_ - 1);
}

void AlertPanel::onNext() {
    // The bound is the fixed number of pages, not the number of drops. That is enough because
    // collectDrops hides the arrows when one page holds everything.
    if (page_ + 1 < PAGES) showPage(page_ + 1);
}

void AlertPanel::onSlot(MouseEvent& e) {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (e.currentTarget() != slots_[slot].get()) continue;
        std::size_t at = std::size_t(page_ * PAGE) + slot;
        // A tap on an empty cell ends here, before drops_ is indexed.
        if (at >= drops_.size()) return;
        if (Ref<Record> row = EctypeGoods::row(drops_[at])) EctypeGoods::showTip(*row);
        return;
    }
}

void AlertPanel::setSurplusNum(std::int32_t count) {
    // Kept beyond the display: sweep sends this number as its account.
    count_ = count;
    auto num = skin_->part<TextField>("num");
    num->setText(std::to_string(count));
    int most = mission_ ? mission_->challengeNum : 0;
    skin_->part<TextField>("des")->setHtmlText(ATTEMPTS + std::to_string(count) + "/" + std::to_string(most) +
                                               "</font>");
}

void AlertPanel::onCount(const Value& reply) { setSurplusNum(reply["counts"].toInt()); }

void AlertPanel::onAuto() { fight(AUTO); }

// The guide's highlight of this button goes with it.
void AlertPanel::onManual() {
    fight(MANUAL);
    if (auto main = Main::instance()) main->quitGuide();
}

void AlertPanel::guide() {
    if (auto main = Main::instance()) main->guide(manualBtn_->display());
}

void AlertPanel::fight(int mode) {
    // The mode waits in a field while the server decides, since onEntered receives just the reply.
    mode_ = mode;
    if (auto main = Main::instance()) main->currentEctypeID = missionId_;
    GuideRequest::send(ServiceName::ENTER_RAID, {{"cfgRaidMissionId", missionId_}}, {this, &AlertPanel::onEntered});
}

void AlertPanel::onEntered(const Value&) {
    // Reached through the entry reply, so the raid is counted on entry, before the battle has a
    // result.
    RoleData::inst().raidCount += 1;
    UIManager& ui = UIManager::inst();
    ui.currentChooseRaidId = raidId_;
    ui.currentChooseRaidType = raidType;
    if (auto main = Main::instance()) main->fightingStar(mode_, raidType, 0);
    dispatch(STAR_FIGHTING);
    close();
}

void AlertPanel::sweep() {
    // One request covers the whole count last given to setSurplusNum.
    CheckServerManager::inst().callServer(ServiceName::MOP_UP, {{"cfgRaidMissionId", missionId_}, {"account", count_}},
                                          {this, &AlertPanel::onSwept});
}

// A reply that is not a sweep's record shows nothing and leaves the dialog as it is.
void AlertPanel::onSwept(const Value& reply) {
    if (!reply.isObject()) return Debug::warn("a sweep reply that is no record", this);
    // Stored before the event goes out, so that a listener already finds the reply there.
    UIManager::inst().ectypeMopUpReward = reply;
    dispatch(MOP_UP_REWARD);
    close();
}

void AlertPanel::close() { removeFromParent(); }
