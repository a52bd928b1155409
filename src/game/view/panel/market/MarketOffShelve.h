#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ShelfList.h"

/// The market's take-off tab: the hero's own listings with their price and the days left on sale; `offBtn` asks
/// and then takes one off the shelf back into the bag.
class MarketOffShelve : public ShelfList {
public:
    static constexpr const char* QUESTION = "您确定要下架该物品吗？";
    static constexpr int TAKE_OFF = 1;
    static constexpr std::int64_t DAY_MS = 86'400'000;

    MarketOffShelve();

    /// The whole days, counted upwards, from the server's time to the end of the sale; none while either is
    /// unknown.
    static std::optional<std::int64_t> daysLeft(double lastTime, double now);
    /// The row's text for the days left; empty while they are unknown.
    static std::string timeText(double lastTime, double now);

private:
    void drawExtra(Clip& row, const AuctionBaseSO& listing) override;
    void onButton(const AuctionBaseSO& listing) override;
    void onConfirmed(const Value& recordId);
    void onTakenOff(const Value& reply);
};
