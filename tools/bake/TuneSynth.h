#pragma once

#include <vector>

#include "Element.h"

/// Plays a `<tune>` source into mono samples: plucked strings, wood blocks and drums on a pentatonic scale. No
/// recording goes into the repository, so every sound of the game is made here, the same each time.
class TuneSynth {
public:
    static constexpr int kRate = 44100;

    /// Throws BakeError at the element that is wrong.
    static std::vector<float> render(const Element& tune);
};
