#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/display/Container.h"

/// The turn-order bar at the top of the battle screen: the next six actors of the client's own forecast.
class SequencePanel : public Sprite {
public:
    using ByUnit = std::map<std::int32_t, std::int32_t>;

    /// Starts the bar with a forecast (unit ids in acting order) and the units' kinds, sides and slots.
    void starSequence(std::vector<std::int32_t> list, ByUnit kinds, ByUnit sides, std::int32_t selfUid, ByUnit slots);
    /// One round played: the bar moves one place.
    void sequenceMove();
    /// The unit has died: it leaves the forecast and the bar.
    void deathMove(std::int32_t uId);
    void clear();

    /// The forecast not yet shown.
    const std::vector<std::int32_t>& forecast() const { return list_; }

private:
    std::vector<std::int32_t> list_;
};
