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

/// The forecast of who acts next, front first. The battle screen and its turn-order bar hold the same list, so
/// that a unit taken out by either is gone for both.
class SequenceList : public Object {
public:
    std::vector<std::int32_t> ids;
};
