#include "FightingManager.h"

#include "game/data/Fighting/FightingReply.h"
#include "game/manager/GuideManager.h"
#include "game/sounds/SoundManager.h"
#include "game/view/Main.h"
#include "game/view/panel/fightingMap/FightingPanel.h"
#include "platform/core/Runtime.h"
#include "platform/events/Event.h"

FightingManager& FightingManager::inst() { return Runtime::current().single<FightingManager>(); }

void FightingManager::setFighting(const Value& data, std::int32_t currentMissionID) {
    advanceGuideBeforeBattle();
    if (data.isNone()) return;
    const FightingReply reply = FightingReply::parse(data);
    openPanel();
    panel_->setFightingBg(currentMissionID);
    panel_->setFight(reply);
    SoundManager::getInstance().playSenceSound(FIGHTING_MUSIC);
}

// The guide's step that leads into the first battle moves on even when the battle does not come.
void FightingManager::advanceGuideBeforeBattle() {
    GuideManager& guide = GuideManager::inst();
    if (guide.isGuide && guide.currentGuideId == FIRST_BATTLE_MODULE && guide.currentGuideId_In == FIRST_BATTLE_STEP)
        guide.guideManeger();
}

// A stop the guide asked for belongs to the battle it was asked in: one that ended or was left before its next
// step never showed the card, and the card of a step the guide has since left would not step a new battle on.
void FightingManager::openPanel() {
    if (panel_) return;
    isStopFighting = false;
    panel_ = make<FightingPanel>();
    panel_->on(FightingPanel::OVER, this, &FightingManager::fightingPanelOver);
    if (Ref<Main> main = Main::instance()) main->addChild(panel_);
}

void FightingManager::fightingPanelOver() {
    if (!panel_) return;
    Ref<FightingPanel> panel = std::move(panel_);
    panel->off(FightingPanel::OVER, this, &FightingManager::fightingPanelOver);
    panel->removeFromParent();
    // A new level's guide module may end the battle before its quit; the world poll and the caches are set right
    // all the same, and the guide goes its own way from here.
    panel->endForGuide();
    if (Ref<Main> main = Main::instance()) main->playCurrentCitySceneSound();
}

void FightingManager::closeFighting() {
    if (panel_) panel_->quitFt();
}

void FightingManager::fightingMotion(const RoundRecord& round) {
    if (!panel_ || panel_->isQuit()) return;
    Ref<FightingPanel> panel = panel_;
    isAttick = true;
    if (!round.prd.empty()) panel->prdAndaddCenter(round.prd, 1);
    panel->setCurrentAction(round);
}

void FightingManager::fightingGuideGoon() {
    if (Ref<Main> main = Main::instance()) main->fightingGuide(GuideManager::inst().currentGuideId_In);
}

void FightingManager::attackActionOver(bool isEffect, bool isRecoverPoint) {
    if (panel_) Ref<FightingPanel>(panel_)->nextAction(isEffect, isRecoverPoint);
}

void FightingManager::effectDisplacementM(std::int32_t uId) {
    if (panel_) Ref<FightingPanel>(panel_)->effectDisplacement(uId);
}

void FightingManager::effectActionOver() {
    if (panel_) Ref<FightingPanel>(panel_)->lastTargetDone();
}

void FightingManager::skillActionOver(std::int32_t type, std::int32_t uId) {
    if (panel_) Ref<FightingPanel>(panel_)->playCommonAttic(type, uId);
}

void FightingManager::progressLength() {
    if (panel_) Ref<FightingPanel>(panel_)->effectLoadProgress();
}

void FightingManager::guide(const std::string& buttonName) {
    if (panel_) Ref<FightingPanel>(panel_)->fightingGuide(buttonName);
}

void FightingManager::fightingGoon(std::int32_t id) {
    if (panel_) Ref<FightingPanel>(panel_)->guideFightGoon(id);
}
