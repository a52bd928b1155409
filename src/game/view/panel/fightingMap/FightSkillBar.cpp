#include "FightSkillBar.h"

#include "FightingPanel.h"
#include "platform/clip/Clip.h"

FightSkillBar::FightSkillBar(FightingPanel& panel, const Ref<Clip>& /*skin*/) : panel_(&panel) {}

void FightSkillBar::setPower(std::int32_t /*uId*/, std::int32_t /*power*/) {}
void FightSkillBar::clearPreinstallSkill() {}
void FightSkillBar::removePreinstallEffect() {}
void FightSkillBar::guideFightGoon(std::int32_t /*guideId*/) {}
void FightSkillBar::resetWave() {}
void FightSkillBar::clear() {}
