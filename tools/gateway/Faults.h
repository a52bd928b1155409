#pragma once

#include <optional>
#include <random>
#include <vector>

#include "Practice.h"

/// Faults thrown in at random, to play the client against a gateway that misbehaves now and then: about one
/// answer in `every` is held back for up to a few seconds, dropped, refused with a code the game knows, or
/// garbled, each as likely. A dropped answer is cut off: the connection breaks after as long a hold, for a client
/// that waited out its transport's time-out would spend half a minute of real time on each. The dice are seeded,
/// so that a run can be played again.
class Faults {
public:
    static constexpr int EVERY = 10;
    static constexpr int SHORTEST_DELAY_MS = 200;
    static constexpr int LONGEST_DELAY_MS = 3000;

    /// From now on one answer in `every` goes wrong; 0 stops the faults.
    void start(unsigned seed, int every = EVERY);
    bool on() const { return every_ > 0; }
    /// The codes a refusal picks from; the game's error table gives them.
    void setCodes(std::vector<int> codes);

    /// What to do to the next answer, or nothing for one that goes out as it is.
    std::optional<Scripted> roll();

private:
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    std::mt19937 random_;
    int every_ = 0;
    std::vector<int> codes_;
};
