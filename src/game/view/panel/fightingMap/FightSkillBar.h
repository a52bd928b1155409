#pragma once

#include <cstdint>

#include "platform/core/Object.h"

class Clip;
class FightingPanel;

/// The skill bar of the battle screen: the player's active skills, the queued skill and the power pips. Built
/// with the screen; it puts the skills' effects on the effect preload list.
class FightSkillBar : public Object {
public:
    FightSkillBar(FightingPanel& panel, const Ref<Clip>& skin);

    void setPower(std::int32_t uId, std::int32_t power);
    void clearPreinstallSkill();
    void removePreinstallEffect();
    void guideFightGoon(std::int32_t guideId);
    /// A new wave: the pips count from 0 again.
    void resetWave();
    /// The quit: every slot picture is cleared.
    void clear();

private:
    Weak<FightingPanel> panel_;
};
