#pragma once

#include <array>

/// The actions of an animation set. Skill actions 7 and 8 have no name of their own.
class AnConst {
public:
    AnConst() = delete;

    static constexpr int BREATH = 0;
    static constexpr int COMMONFT = 1;
    static constexpr int EFFECTTARGET = 2;
    static constexpr int DEATH = 3;
    static constexpr int SKILLFT1 = 4;
    static constexpr int SKILLFT2 = 5;
    static constexpr int SKILLFT3 = 6;

    /// What every battle figure asks for when it is made; the later skill actions come when first played.
    static constexpr std::array<int, 6> actionArr = {BREATH, COMMONFT, EFFECTTARGET, DEATH, SKILLFT1, SKILLFT2};
};
