#pragma once

#include "ShelfList.h"

/// The market's collect tab: the goods bought or taken off, waiting for the hero; `fetchBtn` puts one into the
/// bag. It writes no price.
class MarketFetchView : public ShelfList {
public:
    static constexpr const char* COLLECTED = "领取物品成功！";
    static constexpr int COLLECT = 2;

    MarketFetchView();

private:
    void drawExtra(Clip&, const AuctionBaseSO&) override {}
    void onButton(const AuctionBaseSO& listing) override;
    void onFetched(const Value& reply);
};
