/*
 * Draws from one seeded generator whether the next answer goes wrong, and how. The draws run in a
 * fixed order, so adding or moving one changes what a given seed replays.
 */
#include "Faults.h"

#include "Call.h"

namespace {
constexpr Scripted::Kind KINDS[] = {Scripted::Kind::Delay, Scripted::Kind::Cut, Scripted::Kind::Refuse,
                                    Scripted::Kind::Garble};
constexpr int KIND_COUNT = sizeof(KINDS) / sizeof(KINDS[0]);
}  // namespace

void Faults::start(unsigned seed, int every) {
    random_.seed(seed);
    every_ = every > 0 ? every : 0;
}

void Faults::setCodes(std::vector<int> codes) { codes_ = std::move(codes); }

std::optional<Scripted> Faults::roll() {
    // on() comes first, since below(0) would divide by zero.
    if (!on() || below(every_) != 0) return std::nullopt;
    Scripted fault;
    fault.kind = KINDS[below(KIND_COUNT)];
    // The + 1 makes the longest delay reachable: 200 plus 0 to 2800.
    fault.ms = SHORTEST_DELAY_MS + below(LONGEST_DELAY_MS - SHORTEST_DELAY_MS + 1);
    fault.code = codes_.empty() ? refusal::BAD_ARGUMENTS : codes_[below(static_cast<int>(codes_.size()))];
    return fault;
}
