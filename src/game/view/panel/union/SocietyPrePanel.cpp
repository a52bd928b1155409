#include "SocietyPrePanel.h"

#include <string>

#include "game/configs/ServiceName.h"
#include "game/configs/TimeConst.h"
#include "game/controls/SoundButton.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "SocietyPrePanel";
constexpr int POLL_SECONDS = 1;
constexpr int FOR_EVER = 0;

using R = ReplyReader;
}  // namespace

SocietyPrePanel::SocietyPrePanel() {
    skin_ = addChild(Library::current().create(SKIN));
    readying_ = skin_->part<Clip>("readying");
    readying_->setVisible(false);
    starFtBtn_ = make<SoundButton>(skin_->part<Clip>("starFtBtn"));
    starFtBtn_->on(MouseEvent::CLICK, this, &SocietyPrePanel::onStart);
    on(Event::REMOVED_FROM_STAGE, this, &SocietyPrePanel::onRemoved);
}

// Guild names are the players' own: plain text.
void SocietyPrePanel::setInfo(const Value& reply) {
    const Value& data = R::object(reply, "guild war");
    std::string ours = R::text(data["legionName"], R::NAME_CHARS, "guild war legionName");
    std::string theirs = R::text(data["targetLegionName"], R::NAME_CHARS, "guild war targetLegionName");
    std::int32_t left = R::number(data["legionCount"], R::COUNT, "guild war legionCount");
    std::int32_t score = R::number(data["legionScore"], R::COUNT, "guild war legionScore");
    std::int32_t theirScore = R::number(data["targetLegionScore"], R::COUNT, "guild war targetLegionScore");
    skin_->part<TextField>("name_1")->setText(ours);
    skin_->part<TextField>("name_2")->setText(theirs);
    skin_->part<TextField>("surplusNum")->setText(std::to_string(left));
    skin_->part<TextField>("usFen")->setText(std::to_string(score));
    skin_->part<TextField>("targetFen")->setText(std::to_string(theirScore));
}

// One queue for the panel's life: the button stays disabled, whatever the answer.
void SocietyPrePanel::onStart() {
    readying_->setVisible(true);
    starFtBtn_->setEnabled(false);
    CheckServerManager::inst().callServer(ServiceName::LEGION_MATCH, Value::object(),
                                          {this, &SocietyPrePanel::onQueued});
}

// A panel that has left the display no longer asks: its queue is left on its way out.
void SocietyPrePanel::onQueued(const Value&) {
    UIManager::inst().isSocietyPre = true;
    if (!stage()) return;
    polling_ = true;
    GameTimer::getInstance().registerTimer(TimeConst::LEGION_MATCH_STATUS, POLL_SECONDS, FOR_EVER,
                                           {this, &SocietyPrePanel::poll});
}

void SocietyPrePanel::poll() {
    CheckServerManager::inst().callServer(ServiceName::LEGION_MATCH_STATUS, Value::object(),
                                          {this, &SocietyPrePanel::onStatus});
}

// Answers to polls sent before the battle came start nothing: one match, one battle.
void SocietyPrePanel::onStatus(const Value& reply) {
    std::int32_t battleId = R::number(R::object(reply, "guild war match")["battleId"], R::COUNT, "match battleId");
    if (!polling_ || battleId == 0) return;
    stopPolling();
    battleId_ = battleId;
    Ref<Main> main = Main::instance();
    if (!main) return;
    CheckServerManager::inst().callServer(ServiceName::BATTLE_DATA, {{"battleId", battleId}, {"battleRoundId", 0}},
                                          {main.get(), &Main::reidBattleBattle});
}

void SocietyPrePanel::stopPolling() {
    polling_ = false;
    GameTimer::getInstance().removeTimer(TimeConst::LEGION_MATCH_STATUS);
}

// Whichever way the panel goes (the hub's close, another panel, leaving the game), its poll goes with it.
void SocietyPrePanel::onRemoved(Event&) {
    if (polling_) stopPolling();
}
