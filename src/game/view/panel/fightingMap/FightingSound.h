#pragma once

#include <cstdint>

#include "platform/core/Object.h"

/// The battle's sounds, one file an id.
class FightingSound : public Object {
public:
    static FightingSound& getInstance();

    /// Registers the sound of `id` (once) and, with `play`, plays it.
    void playFightSound(std::int32_t id, std::int32_t kind = 0, bool play = true);
};
