#pragma once

#include <nlohmann/json.hpp>

/// The fight an account is in the middle of, kept in its state under "run" from the entry into a dungeon
/// mission (or the start of a tribulation) until its reward is given: which battle type and which mission or
/// grade, how many waves it has won, and the hero's life and power carried from one wave into the next.
struct Run {
    int type = 0;
    /// The mission of a dungeon run, the grade of a tribulation.
    long long id = 0;
    int wavesWon = 0;
    bool lost = false;
    /// The hero's life and power after the last wave won; −1 before the first.
    long long hp = -1;
    int power = -1;
    /// The hero's life at the start of the wave being fought, and the stars of the last wave won.
    long long startHp = 0;
    int stars = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Run, type, id, wavesWon, lost, hp, power, startHp, stars)
