#pragma once

#include <cstdint>

#include "game/data/cfg/CfgSkill.h"
#include "platform/core/Object.h"

/// One skill slot of a hero in the older hero model; an empty slot has no `cfg`.
class SkillData : public Object {
public:
    Ref<CfgSkill> cfg;
    bool isUse = false;
    /// The slot's number, from 1.
    std::int32_t index = 0;

    std::int32_t level() const noexcept { return level_; }
    /// Also prices the next level.
    void setLevel(std::int32_t value);
    /// What raising the skill from its present level costs.
    std::int32_t gas() const noexcept { return gas_; }

    /// The cost of a skill at level `level`: it grows slowly at first and steeply past the second level.
    static std::int32_t costAt(std::int32_t level);

private:
    std::int32_t level_ = 0;
    std::int32_t gas_ = 0;
};
