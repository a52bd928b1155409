#include "MarketOffShelve.h"

#include <cmath>

#include "game/configs/ServiceName.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/CheckServerManager.h"
#include "game/view/compement/Alert.h"
#include "platform/text/TextField.h"

namespace {
// Server times are milliseconds since the epoch; past this they are no time the server sends.
constexpr double LATEST = 9.0e15;

bool isTime(double ms) { return std::isfinite(ms) && std::fabs(ms) <= LATEST; }
}  // namespace

MarketOffShelve::MarketOffShelve() : ShelfList("marketOff", "offBtn", ServiceName::AUCTION_SELL_LIST) { ask(); }

std::optional<std::int64_t> MarketOffShelve::daysLeft(double lastTime, double now) {
    if (!isTime(lastTime) || !isTime(now)) return std::nullopt;
    std::int64_t left = std::int64_t(lastTime) - std::int64_t(now);
    // Rounded upwards for a sale still running; a sale past its end is counted down to whole days, never "-0".
    return left > 0 ? (left + DAY_MS - 1) / DAY_MS : -(-left / DAY_MS);
}

std::string MarketOffShelve::timeText(double lastTime, double now) {
    auto days = daysLeft(lastTime, now);
    return days ? "剩余下架时间： " + std::to_string(*days) + "天" : "";
}

void MarketOffShelve::drawExtra(Clip& row, const AuctionBaseSO& listing) {
    row.part<TextField>("lev")->setText(std::to_string(listing.price));
    row.part<TextField>("time")->setText(timeText(listing.lastTime, UpdateData::inst().time()));
}

void MarketOffShelve::onButton(const AuctionBaseSO& listing) {
    Alert::show(QUESTION, Alert::OK_CANCEL, {this, &MarketOffShelve::onConfirmed}, {}, Value(listing.recordId));
}

void MarketOffShelve::onConfirmed(const Value& recordId) {
    CheckServerManager::inst().callServer(ServiceName::AUCTION_FETCH, {{"recordId", recordId}, {"type", TAKE_OFF}},
                                          {this, &MarketOffShelve::onTakenOff});
}

void MarketOffShelve::onTakenOff(const Value& reply) { fetched(reply, "goods taken off", nullptr); }
