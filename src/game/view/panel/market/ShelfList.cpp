/*
 * Holds one whole list from the server and pages through it locally. `ask` sends the command and
 * `onList` stores the answer, after which the arrows only redraw from memory. A tap is traced back
 * to its listing by the current page and the row's place; a button tap then goes to the derived
 * view's `onButton`. A derived view hands the reply to its fetch to `fetched`, which stores the
 * reward and asks for the list again.
 */
#include "ShelfList.h"

#include <algorithm>

#include "MarketRow.h"
#include "game/configs/ColorConst.h"
#include "game/controls/SoundButton.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

// `command` is kept as a bare pointer and serves both as the request's name and as the label for
// reading its reply, so its text must outlive the view.
ShelfList::ShelfList(const char* skin, const char* button, const char* command) : command_(command) {
    skin_ = addChild(Library::current().create(skin));
    rows_ = MarketRow::rowsOf(*skin_);
    for (const auto& row : rows_) {
        buttons_.add(*row, button, this, &ShelfList::onButtonTap);
        row->part<Clip>("grid")->on(MouseEvent::CLICK, this, &ShelfList::onPictureTap);
    }
    MarketRow::hideAll(rows_);
    left_ = make<SoundButton>(skin_->part<Clip>("left"));
    left_->on(MouseEvent::CLICK, this, &ShelfList::onLeft);
    right_ = make<SoundButton>(skin_->part<Clip>("right"));
    right_->on(MouseEvent::CLICK, this, &ShelfList::onRight);
}

ShelfList::~ShelfList() = default;

void ShelfList::ask() { CheckServerManager::inst().callServer(command_, Value(), {this, &ShelfList::onList}); }

// The whole list is read before anything is drawn: a reply refused halfway leaves the rows as they were.
void ShelfList::onList(const Value& reply) {
    const Value& data = ReplyReader::object(reply, command_);
    listings_ = MarketRow::read(data["auctions"], command_);
    // An empty list still counts as one page, which keeps `curPage_` within 1 to `totalPage_`.
    totalPage_ = std::max<std::size_t>(1, MarketRow::pagesOf(listings_.size()));
    curPage_ = 1;
    // The list is stored even when the view is off the stage; only the drawing is left out.
    if (stage()) drawPage();
}

void ShelfList::drawPage() {
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        // With three rows, the second row of page 2 (k = 1) shows index 1 * 3 + 1 = 4. If the list
        // has just 4 entries, that row lies past the end and is hidden.
        std::size_t at = (curPage_ - 1) * MarketRow::ROWS + k;
        if (at >= listings_.size()) {
            rows_[k]->setVisible(false);
            continue;
        }
        MarketRow::drawOne(*rows_[k], *listings_[at], nullptr);
        drawExtra(*rows_[k], *listings_[at]);
    }
}

// Both objects are read before the reward is handed over, so a refused reply gives nothing. The
// reward is stored before the stage is looked at, because the goods are the hero's even if the
// view has closed meanwhile.
void ShelfList::fetched(const Value& reply, const char* what, const char* toast) {
    const Value& data = ReplyReader::object(reply, what);
    const Value& reward = ReplyReader::object(data["reward"], what);
    ItemCenter::inst().getReward(reward);
    if (toast) UIManager::inst().info(Utils::getHtmlText(toast, ColorConst::INFO_COLOR));
    if (!stage()) return;
    // With both numbers at 1 neither arrow moves until the new list has arrived.
    curPage_ = totalPage_ = 1;
    ask();
}

// Uses the same sum as `drawPage`, and the two must change together or a tap would reach another
// listing than the one drawn. The result is null for a tap outside the rows or past the end.
// `listings_` owns the object, so the pointer must not be kept beyond the next reply.
const AuctionBaseSO* ShelfList::listingOf(Event& e) const {
    auto k = MarketRow::placeOf(e);
    if (!k) return nullptr;
    std::size_t at = (curPage_ - 1) * MarketRow::ROWS + *k;
    return at < listings_.size() ? listings_[at].get() : nullptr;
}

void ShelfList::onButtonTap(Event& e) {
    if (const AuctionBaseSO* listing = listingOf(e)) onButton(*listing);
}

void ShelfList::onPictureTap(Event& e) {
    if (const AuctionBaseSO* listing = listingOf(e)) MarketRow::showTip(*listing);
}

void ShelfList::onLeft() {
    if (curPage_ <= 1) return;
    --curPage_;
    drawPage();
}

void ShelfList::onRight() {
    if (curPage_ >= totalPage_) return;
    ++curPage_;
    drawPage();
}
