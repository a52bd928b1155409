/*
 * Shows the vault's ten prizes, the draw count and a countdown, all filled from one request sent
 * as the view is made. The reply sets the seconds left and starts a named timer; when they run out
 * the tick stops that timer and asks again, and the new reply starts the next countdown. The start
 * button sends a separate request, whose reply updates the count and opens the prize pop-up
 * without refilling the slots. The timer is shared by name, not owned by a view, so whoever takes
 * a view away must stop it.
 */
#include "SpaceVaultView.h"

#include <array>
#include <cmath>

#include "SpacePrize.h"
#include "SpaceTreasureAlert.h"
#include "framework/core/Config.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/DateUtil.h"
#include "game/utils/GameTimer.h"
#include "game/view/panel/mall/MallPanel.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "spaceTreasureMC/luckDrawMC";
constexpr double MS_A_SECOND = 1000;

// The server's clock: the poll's, or before the first poll the login's.
double serverNow() {
    // NaN marks that no poll has come yet. It equals nothing, itself included, so only isnan can
    // detect it.
    double polled = UpdateData::inst().time();
    return std::isnan(polled) ? Config::systemTime() : polled;
}
}  // namespace

SpaceVaultView::SpaceVaultView() {
    skin_ = addChild(Library::current().create(SKIN));
    startBtn_ = make<SoundButton>(skin_->part<Clip>("startBtn"));
    startBtn_->on(MouseEvent::CLICK, this, &SpaceVaultView::onStart);
    buyBtn_ = make<SoundButton>(skin_->part<Clip>("buyBtn"));
    buyBtn_->on(MouseEvent::CLICK, this, &SpaceVaultView::openMall);
    ask();
}

// Static because the timer is found by its name alone: the panel can stop it without knowing which
// tab view it holds.
void SpaceVaultView::stopCountdown() { GameTimer::getInstance().removeTimer(TIMER); }

void SpaceVaultView::ask() {
    CheckServerManager::inst().callServer(ServiceName::SPACE_RANDOM_ITEM, Value(), {this, &SpaceVaultView::onVault});
}

// A prize the tables lack leaves its slot empty; the countdown starts only while the view is shown.
void SpaceVaultView::onVault(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "vault");
    std::array<std::int32_t, GRIDS> grids{};
    // The array counts from 0 but the reply and the skin count from 1, so k = 0 reads "grid1" and
    // k = 9 reads "grid10".
    for (std::size_t k = 0; k < grids.size(); ++k)
        grids[k] = ReplyReader::number(data["grid" + std::to_string(k + 1)], ReplyReader::COUNT, "vault grid");
    std::int32_t counts = ReplyReader::number(data["counts"], ReplyReader::COUNT, "vault counts");
    double refresh = ReplyReader::real(data["spRefashTime"], "vault spRefashTime");

    for (std::size_t k = 0; k < grids.size(); ++k)
        SpacePrize::draw(*skin_->part<Clip>("grid" + std::to_string(k + 1)), grids[k]);
    skin_->part<TextField>("txt1")->setText(std::to_string(counts));
    // Both times are in milliseconds and part seconds are dropped: 90500 ms ahead gives 90. A
    // refresh already past gives zero or less, and the first tick then asks again.
    left_ = static_cast<std::int64_t>(std::trunc((refresh - serverNow()) / MS_A_SECOND));
    showCountdown();
    if (stage()) GameTimer::getInstance().registerTimer(TIMER, 1, 0, {this, &SpaceVaultView::tick});
}

void SpaceVaultView::tick() {
    // Tested before drawing, so a tick draws no zero. With left_ = 2 the ticks show 2, then 1, and
    // the third stops the timer and asks.
    if (left_ <= 0) {
        stopCountdown();
        return ask();
    }
    showCountdown();
    --left_;
}

void SpaceVaultView::showCountdown() {
    skin_->part<TextField>("txt")->setText(std::string(COUNTDOWN) + DateUtil::SecToTime(double(left_)) + " ");
}

void SpaceVaultView::onStart() {
    CheckServerManager::inst().callServer(ServiceName::SPACE_RANDOM_ITEM_GIVE, Value(),
                                          {this, &SpaceVaultView::onDrawn});
    // Called as soon as the draw is requested, not from onDrawn, so the guide does not depend on
    // the draw's reply.
    GuideManager::inst().guideManeger();
}

// The prize shows even when the view has gone; it is credited when its pop-up is put away.
void SpaceVaultView::onDrawn(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "vault draw");
    std::int32_t index = ReplyReader::number(data["index"], ReplyReader::COUNT, "vault draw index");
    std::int32_t counts = ReplyReader::number(data["counts"], ReplyReader::COUNT, "vault draw counts");
    // Read before the count is drawn, so a draw with an unreadable reward neither changes the text
    // nor opens a pop-up.
    const Value& reward = ReplyReader::object(data["reward"], "vault draw reward");
    skin_->part<TextField>("txt1")->setText(std::to_string(counts));
    make<SpaceTreasureAlert>(index, reward)->open();
}

// The mall takes the screen's place in the panel slot, and the countdown goes with the screen.
void SpaceVaultView::openMall() { UIManager::inst().openPanelInMain<MallPanel>(false, MallPanel::mall()); }
