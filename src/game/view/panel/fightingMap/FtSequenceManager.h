#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

/// One unit's place in the turn order: its unit id and its action interval in hundredths of the reply's speed.
/// A smaller interval acts more often.
struct SequenceVo {
    std::int32_t uId = 0;
    std::int32_t speed = 0;
};

/// The client's own forecast of the turn order. The server decides who really acts; the forecast only feeds the
/// turn-order bar.
class FtSequenceManager : public Object {
public:
    /// The slowest unit is listed this many times.
    static constexpr int ROUNDS_MIN = 30;
    /// Unit ids run from 1 to this; no other id is listed.
    static constexpr std::int32_t MAX_UNIT = 6;
    /// A forecast is cut here, whatever the intervals, so that a wild speed in a reply cannot swamp the client.
    static constexpr std::size_t MAX_LENGTH = 4096;

    static FtSequenceManager& inst();

    /// The unit ids in acting order: a unit of interval s acts at s, 2s, 3s … up to the slowest interval times
    /// `ROUNDS_MIN`, and units acting at one time go by ascending id. A unit listed twice counts once; one with
    /// no interval is never listed.
    std::vector<std::int32_t> sequence(const std::vector<SequenceVo>& entries) const;
    /// Takes every entry of the unit out of the list, and hands the list back.
    static std::vector<std::int32_t>& deleteSequenceArr(std::int32_t uId, std::vector<std::int32_t>& list);
};
