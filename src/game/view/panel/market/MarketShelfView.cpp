/*
 * Shows one page of server listings at a time and sends the player's purchases. Each arrow moves
 * the page number and asks the server for that page through the derived view's `ask`, and the
 * answer comes back to `onList`, which replaces the held page and redraws the rows. A buy tap
 * finds its listing by the row's place in the held page, and the purchase reply updates the
 * balance before the first page is asked again.
 */
#include "MarketShelfView.h"

#include "MarketRow.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"

namespace {
using R = ReplyReader;
}  // namespace

// `price` is kept as a bare pointer and used again at every drawing, so its text must outlive the
// view. The rows stay hidden until a first page is drawn.
MarketShelfView::MarketShelfView(const char* skin, const char* price) : price_(price) {
    skin_ = addChild(Library::current().create(skin));
    rows_ = MarketRow::rowsOf(*skin_);
    for (const auto& row : rows_) {
        buttons_.add(*row, "buyBtn", this, &MarketShelfView::onBuyTap);
        row->part<Clip>("grid")->on(MouseEvent::CLICK, this, &MarketShelfView::onGridTap);
    }
    buttons_.add(*skin_, "left", this, &MarketShelfView::onLeft);
    buttons_.add(*skin_, "right", this, &MarketShelfView::onRight);
    MarketRow::hideAll(rows_);
}

// The whole reply is read before anything changes, so a refused one leaves the rows and the page count as they
// were.
void MarketShelfView::onList(const Value& reply) {
    const Value& data = R::object(reply, "market page");
    std::int32_t sumPage = R::number(data["sumPage"], R::COUNT, "market sumPage");
    auto listings = MarketRow::read(data["auctions"], "market auctions");
    // Off the stage the page count and the held listings stay as they are too, not just the
    // drawing.
    if (!stage()) return;
    totalPage_ = pagesOf(sumPage);
    goodsDataList_ = std::move(listings);
    MarketRow::draw(rows_, goodsDataList_, price_);
}

// The page moves before it is asked.
void MarketShelfView::onLeft() {
    if (curPage_ <= 1) return;
    --curPage_;
    ask();
}

// The page count starts at 1, so this arrow does nothing until a reply raises it; on page 3 of 3
// it stops as well.
void MarketShelfView::onRight() {
    if (curPage_ >= totalPage_) return;
    ++curPage_;
    ask();
}

// The held list is one page only, so a row's place indexes it without an offset. With two listings
// held, a tap at place 2 fails the bound and sends nothing.
void MarketShelfView::onBuyTap(Event& e) {
    auto k = MarketRow::placeOf(e);
    if (!k || *k >= goodsDataList_.size()) return;
    CheckServerManager::inst().callServer(ServiceName::AUCTION_BUY, {{"recordId", goodsDataList_[*k]->recordId}},
                                          {this, &MarketShelfView::onBought});
}

void MarketShelfView::onGridTap(Event& e) {
    auto k = MarketRow::placeOf(e);
    if (k && *k < goodsDataList_.size()) MarketRow::showTip(*goodsDataList_[*k]);
}

// The yuanbao left are the buyer's even when the view has gone; a reply without them leaves the balance.
void MarketShelfView::onBought(const Value& reply) {
    const Value& data = R::object(reply, "market purchase");
    const Value& gold = data["gold"];
    // Read ahead of the toast, so a refused figure announces no purchase and leaves the balance
    // alone.
    std::int32_t left = R::number(gold, R::COUNT, "market purchase gold");
    UIManager::inst().info(Utils::getHtmlText(BOUGHT, ColorConst::INFO_COLOR));
    if (!gold.isNone()) RoleData::inst().setGold(left);
    if (!stage()) return;
    curPage_ = 1;
    ask();
}
