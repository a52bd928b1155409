#include "FightingPanel.h"

#include "FightSkillBar.h"
#include "FightingEnd.h"
#include "FtUnit.h"
#include "SequencePanel.h"
#include "game/assets/IconLoader.h"
#include "game/controls/SoundButton.h"
#include "game/data/Fighting/FightingDataVo.h"
#include "platform/clip/Clip.h"
#include "platform/time/Timer.h"

FightingPanel::FightingPanel() {}

void FightingPanel::setFightingBg(std::int32_t id) {
    if (id != 0) currentMissionId_ = id;
}
void FightingPanel::setFight(const FightingReply& reply) {
    ftType_ = reply.battleType;
    type_ = reply.type;
}
void FightingPanel::effectLoadProgress() {}
void FightingPanel::ftMotion() {}
void FightingPanel::callServer() {}
Ref<FtUnit> FightingPanel::getRoleByUid(std::int32_t uId) const {
    auto it = units_.find(uId);
    return it == units_.end() ? Ref<FtUnit>() : it->second;
}
void FightingPanel::prdAndaddCenter(const std::vector<EffectPiece>&, int) {}
void FightingPanel::normalAttack(const ActionRecord&) {}
void FightingPanel::skillEffectPlay(const ActionRecord&) {}
void FightingPanel::playCommonAttic(std::int32_t, std::int32_t) {}
void FightingPanel::nextAction(bool, bool) {}
void FightingPanel::effectDisplacement(std::int32_t) {}
void FightingPanel::setCurrentAction(const std::optional<ActionRecord>&, std::int32_t) {}
void FightingPanel::lastTargetDone() {}
void FightingPanel::setPower(std::int32_t, std::int32_t) {}
void FightingPanel::clearPreinstallSkill() {}
void FightingPanel::removePreinstallEffect() {}
void FightingPanel::guideFightGoon(std::int32_t) {}
void FightingPanel::fightingGuide(const std::string&) {}
void FightingPanel::quitFt() {}
void FightingPanel::showCloseBtn() {}
void FightingPanel::stopPlayback() {}
