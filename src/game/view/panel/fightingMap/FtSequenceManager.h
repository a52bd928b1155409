#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

/// One unit of the turn forecast: its unit id and its action interval in hundredths.
struct SequenceVo {
    std::int32_t uId = 0;
    std::int32_t speed = 0;
};

/// The client's own forecast of who acts next.
class FtSequenceManager : public Object {
public:
    static FtSequenceManager& inst();

    /// Unit ids in acting order, until the slowest unit has acted `ROUNDS_MIN` times.
    std::vector<std::int32_t> sequence(const std::vector<SequenceVo>& entries);

    static constexpr std::int32_t ROUNDS_MIN = 30;
};
