#include "ShelfList.h"

#include "ShelfGoods.h"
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

ShelfList::ShelfList(const char* skin, const char* button, const char* command) : command_(command) {
    skin_ = addChild(Library::current().create(skin));
    for (std::size_t k = 1; k <= ShelfGoods::PAGE; ++k) {
        auto row = skin_->part<Clip>("item" + std::to_string(k));
        row->setVisible(false);
        auto tap = make<SoundButton>(row->part<Clip>(button));
        tap->setName(std::to_string(k));
        tap->on(MouseEvent::CLICK, this, &ShelfList::onButtonTap);
        buttons_.push_back(tap);
        row->part<Clip>("grid")->on(MouseEvent::CLICK, this, &ShelfList::onPictureTap);
    }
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
    listings_ = ShelfGoods::listings(data, command_);
    totalPage_ = ShelfGoods::pages(listings_.size());
    curPage_ = 1;
    if (stage()) drawPage();
}

void ShelfList::drawPage() {
    for (std::size_t k = 1; k <= ShelfGoods::PAGE; ++k) {
        auto row = skin_->part<Clip>("item" + std::to_string(k));
        std::size_t at = (curPage_ - 1) * ShelfGoods::PAGE + k - 1;
        row->setVisible(at < listings_.size());
        if (at >= listings_.size()) continue;
        const AuctionBaseSO& listing = *listings_[at];
        ShelfGoods::draw(*row->part<Clip>("grid"), row->part<TextField>("itsname").get(), listing.type, listing.id,
                         listing.amount);
        drawExtra(*row, listing);
    }
}

void ShelfList::fetched(const Value& reply, const char* what, const char* toast) {
    const Value& data = ReplyReader::object(reply, what);
    const Value& reward = ReplyReader::object(data["reward"], what);
    ItemCenter::inst().getReward(reward);
    if (toast) UIManager::inst().info(Utils::getHtmlText(toast, ColorConst::INFO_COLOR));
    if (!stage()) return;
    curPage_ = totalPage_ = 1;
    ask();
}

const AuctionBaseSO* ShelfList::listingOf(Event& e) const {
    std::size_t k = 0;
    if (auto* button = dynamic_cast<SoundButton*>(e.currentTarget()); button && button->name())
        k = std::size_t(std::stoi(*button->name()));
    else
        k = ShelfGoods::rowOf(dynamic_cast<DisplayObject*>(e.currentTarget()));
    std::size_t at = (curPage_ - 1) * ShelfGoods::PAGE + k - 1;
    return k >= 1 && at < listings_.size() ? listings_[at].get() : nullptr;
}

void ShelfList::onButtonTap(Event& e) {
    if (const AuctionBaseSO* listing = listingOf(e)) onButton(*listing);
}

void ShelfList::onPictureTap(Event& e) {
    if (const AuctionBaseSO* listing = listingOf(e)) ShelfGoods::showTip(listing->type, listing->id);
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
