#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/controls/SoundButton.h"
#include "game/data/market/AuctionBaseSO.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class Event;

/// What the buy and search views share: a page of three listings from the server, the arrows `left` and `right`
/// that ask the page before or after, and the rows' buy buttons. Buying asks no confirmation and checks no balance:
/// the server decides, the yuanbao left come back in its reply, and the goods wait in the collect view. After a
/// purchase the view asks its first page again.
class MarketShelfView : public Sprite {
public:
    static constexpr const char* BOUGHT = "购买物品成功！";

    const Ref<Clip>& skin() const { return skin_; }
    const std::vector<Ref<Clip>>& rows() const { return rows_; }
    const std::vector<Ref<AuctionBaseSO>>& goodsDataList() const { return goodsDataList_; }
    std::int32_t curPage() const { return curPage_; }
    std::int32_t totalPage() const { return totalPage_; }

protected:
    /// `price` names the rows' price text.
    MarketShelfView(const char* skin, const char* price);

    /// Asks the server for the current page.
    virtual void ask() = 0;
    /// The page count a reply's `sumPage` gives.
    virtual std::int32_t pagesOf(std::int32_t sumPage) const = 0;
    /// Reads a page of the server's and draws it; a closed view draws nothing.
    void onList(const Value& reply);

    std::int32_t curPage_ = 1;
    std::int32_t totalPage_ = 1;

private:
    void onLeft();
    void onRight();
    void onBuyTap(Event& e);
    void onGridTap(Event& e);
    void onBought(const Value& reply);

    const char* price_;
    Ref<Clip> skin_;
    std::vector<Ref<Clip>> rows_;
    SoundButtons buttons_;
    std::vector<Ref<AuctionBaseSO>> goodsDataList_;
};
