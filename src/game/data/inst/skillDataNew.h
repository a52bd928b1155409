#pragma once

#include <cstdint>

#include "game/data/cfg/CfgSkill.h"
#include "platform/core/Object.h"

/// A skill the player has learned.
class skillDataNew : public Object {
public:
    /// Empty when the skill table lacks the id.
    Ref<CfgSkill> cfgSkill;
    std::int32_t cfgSkillId = 0;
    /// The preset slot the skill is placed in; 0 for none.
    std::int32_t idx = 0;
    std::int32_t level = 0;
    /// No reply fills it.
    std::int32_t skillExp = 0;
};
