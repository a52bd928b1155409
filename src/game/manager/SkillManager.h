#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/inst/skillDataNew.h"
#include "platform/core/Value.h"

/// The learned skills and the skills placed in preset slots.
class SkillManager : public Object {
public:
    static SkillManager& inst();

    /// The skill part of the enter-game reply; a missing part changes nothing.
    void parseSkill(const Value& skills);
    /// Keeps the record under `id` unless one is stored there already.
    void addSkillToDic(std::int32_t id, Ref<skillDataNew> skill);
    /// Each entry to the game starts with no skills.
    void startEntry();

    /// Skill id → the learned skill.
    std::map<std::int32_t, Ref<skillDataNew>> skillDic;
    /// The ids placed in a preset slot, in the order they were added.
    std::vector<std::int32_t> skillIdArr;
};
