#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/display/Container.h"

/// The turn-order bar at the top of the battle screen: the next six actors of the forecast, left to right. Each
/// round played takes the leftmost off and brings one in on the right; a unit that dies leaves at once.
class SequencePanel : public Sprite {
public:
    static constexpr std::size_t SHOWN = 6;
    static constexpr double SPACING = 70;
    static constexpr double SLIDE_SECONDS = 0.4;

    using ByUnit = std::map<std::int32_t, std::int32_t>;

    /// Starts the bar on a new forecast (unit ids in acting order), which it keeps for the screen too and eats
    /// from the front; the maps give each unit's kind, side and slot.
    void starSequence(std::vector<std::int32_t> list, ByUnit kinds, ByUnit sides, std::int32_t selfUid, ByUnit slots);
    /// One round played.
    void sequenceMove();
    /// The unit is out of the battle: it leaves the forecast and every place it had on the bar.
    void deathMove(std::int32_t uId);
    /// Empties the forecast and the bar.
    void clear();

    /// The units shown, left to right.
    std::vector<std::int32_t> shownUnits() const;
    /// The forecast not yet shown.
    const std::vector<std::int32_t>& forecast() const { return list_; }

private:
    struct Icon {
        std::int32_t uId;
        Ref<Sprite> view;
    };

    void showNext();
    Ref<Sprite> iconOf(std::int32_t uId) const;
    void dropIconAt(std::size_t index);
    static std::int32_t lookUp(const ByUnit& map, std::int32_t uId);

    std::vector<std::int32_t> list_;
    ByUnit kinds_;
    ByUnit sides_;
    ByUnit slots_;
    std::int32_t selfUid_ = 0;
    std::vector<Icon> icons_;
};
