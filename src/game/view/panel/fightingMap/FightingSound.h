#pragma once

#include <cstdint>

#include "platform/core/Object.h"

/// The battle's sounds: each skill, monster, hit and result has a file of its id, registered on first use.
class FightingSound : public Object {
public:
    static FightingSound& getInstance();

    /// Registers the sound of `id` unless it is known, and plays it when `play` is set and sound is on. `kind`
    /// tells what the sound is for and changes nothing.
    void playFightSound(std::int32_t id, std::int32_t kind = 0, bool play = true);
};
