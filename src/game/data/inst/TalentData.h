#pragma once

#include <cstdint>

#include "game/data/cfg/CfgTalent.h"
#include "platform/core/Object.h"

/// One talent of the older hero model.
class TalentData : public Object {
public:
    Ref<CfgTalent> cfg;
    bool isUse = false;

    std::int32_t level() const noexcept { return level_; }
    /// Also prices the next level.
    void setLevel(std::int32_t value);
    /// What raising the talent from its present level costs.
    std::int32_t gas() const noexcept { return gas_; }

    /// The cost of a talent at level `level`: the consume table's price for the next level when it lists one,
    /// else the talent curve.
    static std::int32_t costAt(std::int32_t level);

private:
    std::int32_t level_ = 0;
    std::int32_t gas_ = 0;
};
