/*
 * Reads, draws and locates the three listing rows shared by the market's views. A reply passes
 * through read to become listings, draw spreads these over the clips from rowsOf, and drawGoods
 * fills one cell from the configuration table of the goods' kind. A tap goes the other way:
 * placeOf turns the control into a row index, with which the view picks its listing. The class
 * holds no state, so the view keeps both rows and listings.
 */
#include "MarketRow.h"

#include <algorithm>

#include "game/controls/SoundButton.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/view/compement/KitCell.h"
#include "game/view/panel/ectype/EctypeGoods.h"
#include "platform/clip/Clip.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* ROW_PREFIX = "item";

using R = ReplyReader;

// Places count from 0 but the skin's names from 1, so place 0 is item1. Both rowsOf and placeOf
// rely on this one mapping.
std::string rowName(std::size_t k) { return ROW_PREFIX + std::to_string(k + 1); }

// The goods' row in the table their kind names; empty for a missing row or an unknown kind.
Ref<Record> goodsOf(int kind, std::int32_t cfgId) {
    // The kind must pick the table, since the id alone does not tell which of the three it belongs
    // to.
    auto& config = ConfigManager::inst();
    switch (kind) {
        case MarketRow::ITEM: return config.getCFGById<CfgItem>(cfgId);
        case MarketRow::EQUIPMENT: return config.getCFGById<CfgEquipment>(cfgId);
        case MarketRow::CARD: return config.getCFGById<CfgCard>(cfgId);
        default: return {};
    }
}
}  // namespace

std::vector<Ref<Clip>> MarketRow::rowsOf(const Clip& skin) {
    std::vector<Ref<Clip>> rows;
    for (std::size_t k = 0; k < ROWS; ++k) rows.push_back(skin.part<Clip>(rowName(k)));
    return rows;
}

std::vector<Ref<AuctionBaseSO>> MarketRow::read(const Value& auctions, std::string_view what) {
    std::vector<Ref<AuctionBaseSO>> listings;
    for (const Value& each : R::list(auctions, R::ENTRIES, what)) {
        // Every entry is checked as a record before its fields are read, and each field passes
        // through ReplyReader under its own label.
        const Value& e = R::record(each, what);
        auto listing = make<AuctionBaseSO>();
        listing->recordId = R::number(e["recordId"], R::COUNT, "market recordId");
        listing->price = R::number(e["price"], R::COUNT, "market price");
        listing->amount = R::number(e["amount"], R::COUNT, "market amount");
        listing->type = R::number(e["type"], R::AMOUNT, "market type");
        listing->secondType = R::number(e["secondType"], R::AMOUNT, "market secondType");
        listing->id = R::number(e["id"], R::COUNT, "market id");
        listing->level = R::number(e["level"], R::AMOUNT, "market level");
        // Times are read as reals because milliseconds since the epoch exceed 32 bits. A value
        // that is not finite gives no day count in MarketOffShelve::daysLeft.
        listing->lastTime = R::real(e["lastTime"], "market lastTime", NOT_A_NUMBER);
        listing->auctionTime = R::real(e["auctionTime"], "market auctionTime", NOT_A_NUMBER);
        listings.push_back(listing);
    }
    return listings;
}

void MarketRow::draw(const std::vector<Ref<Clip>>& rows, const std::vector<Ref<AuctionBaseSO>>& listings,
                     const char* price) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // With two listings, places 0 and 1 are drawn and item3 is hidden. Every row is set either
        // way, so nothing of an earlier page stays visible.
        if (k < listings.size())
            drawOne(*rows[k], *listings[k], price);
        else
            rows[k]->setVisible(false);
    }
}

void MarketRow::hideAll(const std::vector<Ref<Clip>>& rows) {
    for (const auto& row : rows) row->setVisible(false);
}

void MarketRow::drawOne(Clip& row, const AuctionBaseSO& listing, const char* price) {
    row.setVisible(true);
    drawGoods(*row.part<Clip>("grid"), row.part<TextField>("itsname").get(), listing.type, listing.id, listing.amount);
    // A null price means the view has no price text to fill, so the part is not even looked up.
    if (price) row.part<TextField>(price)->setText(std::to_string(listing.price));
}

void MarketRow::clear(Clip& grid, TextField* name) {
    KitCell::clear(grid);
    if (name) name->setText("");
}

// A reused cell keeps nothing of the goods drawn in it before: picture, badge, quality and count all start over.
void MarketRow::drawGoods(Clip& grid, TextField* name, int kind, std::int32_t cfgId, std::int32_t amount) {
    clear(grid, name);
    // Written before the goods are looked up, so the count shows even when their table row is
    // missing.
    grid.part<TextField>("num")->setText(amount > 0 ? std::to_string(amount) : "");
    Ref<Record> goods = goodsOf(kind, cfgId);
    if (!goods) return;
    auto picture = grid.part<Container>("sp");
    // Cards take a layout of their own and return early: they get no quality frame or badge, and
    // the name is set as plain text rather than markup.
    if (kind == CARD) {
        auto card = goods.as<CfgCard>();
        EctypeGoods::layCard(card->icon, *picture);
        if (name) name->setText(card->name);
        return;
    }
    EctypeGoods::lay(*goods, *picture, *grid.part<Container>("topLayer"));
    auto quality = grid.part<Clip>("quality");
    // Keeps the quality within the clip's frames, which start at 1: a quality of 0 shows frame 1,
    // and one above the last frame shows the last.
    quality->gotoAndStop(std::clamp(EctypeGoods::quality(*goods), 1, quality->totalFrames()));
    quality->setVisible(true);
    if (name) name->setHtmlText(EctypeGoods::colouredName(*goods));
}

std::optional<std::size_t> MarketRow::placeOf(Event& e) {
    const DisplayObject* at = nullptr;
    // A SoundButton stands for a clip, so the search starts from its display; any other target
    // must be a display object itself, or the loop does not run.
    if (auto* button = dynamic_cast<SoundButton*>(e.currentTarget()))
        at = button->display().get();
    else
        at = dynamic_cast<DisplayObject*>(e.currentTarget());
    // Climbs from the control through its parents until one bears a row's name. A tap on a grid
    // inside item2 thus gives 1.
    for (; at; at = at->parent())
        for (std::size_t k = 0; k < ROWS; ++k)
            if (at->name() == rowName(k)) return k;
    return std::nullopt;
}

void MarketRow::showTip(const AuctionBaseSO& listing) {
    // Goods that the lookup does not find open no tip.
    if (Ref<Record> goods = ItemCenter::inst().getCFGDataById(listing.id)) EctypeGoods::showTip(*goods);
}

// Rounds up: 7 entries give (7 + 2) / 3 = 3 pages and 6 give 2. No entries give 0 pages, so
// callers that need a first page must raise it to 1 themselves.
std::int32_t MarketRow::pagesOf(std::size_t count) { return std::int32_t((count + ROWS - 1) / ROWS); }
