/*
 * Lets the hero put goods from the store up for auction. sellList gathers what may be sold,
 * drawPage shows a page of it, and a row tap copies the goods into chosen_ for the detail and the
 * price. onSale checks the choice and price and asks for confirmation; onSaleConfirmed then sends
 * the request and queues its kind in sentKinds_. The reply takes that kind off the queue again,
 * and on success silver and store are updated and the form starts over.
 */
#include "MarketSellView.h"

#include <algorithm>
#include <limits>

#include "MarketRow.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/Alert.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "marketSell";
// Frames of the radio clips.
constexpr int CHOSEN = 2, NOT_CHOSEN = 1;
constexpr const char* DIGITS = "0-9";

std::string levelText(std::int32_t level) { return "Lv." + std::to_string(level); }
}  // namespace

MarketSellView::MarketSellView() {
    skin_ = addChild(Library::current().create(SKIN));
    price_ = skin_->part<TextField>("salePrice");
    price_->on(FocusEvent::FOCUS_IN, this, &MarketSellView::onPriceFocus);
    rows_ = MarketRow::rowsOf(*skin_);
    // The listener sits on the whole row, so a tap anywhere in it chooses the goods.
    for (const auto& row : rows_) row->on(MouseEvent::CLICK, this, &MarketSellView::onRowTap);
    for (const char* radio : {"radioBtn1", "radioBtn2"})
        skin_->part<Clip>(radio)->on(MouseEvent::CLICK, this, &MarketSellView::onRadio);
    left_ = make<SoundButton>(skin_->part<Clip>("left"));
    left_->on(MouseEvent::CLICK, this, &MarketSellView::onLeft);
    right_ = make<SoundButton>(skin_->part<Clip>("right"));
    right_->on(MouseEvent::CLICK, this, &MarketSellView::onRight);
    saleBtn_ = make<SoundButton>(skin_->part<Clip>("saleBtn"));
    saleBtn_->on(MouseEvent::CLICK, this, &MarketSellView::onSale);
    // Comes last because it draws into the price field and rows fetched above.
    startForm();
}

MarketSellView::~MarketSellView() = default;

// Goods marked isBand are left out, and so is equipment being worn. The order is fixed as items,
// equipment, cards, which the paging counts through as one list. Items and cards have no level of
// their own here and are entered with 1.
std::vector<MarketSellView::Goods> MarketSellView::sellList() {
    const ItemCenter& store = ItemCenter::inst();
    std::vector<Goods> list;
    for (const auto& [id, item] : store.itemIdDic)
        if (item && !item->isBand) list.push_back({MarketRow::ITEM, item->itemId, item->cfgItemId, item->amount, 1});
    for (const auto& [id, piece] : store.equipmentIdDic)
        if (piece && !piece->isBand && !piece->isEquip)
            list.push_back(
                {MarketRow::EQUIPMENT, piece->equipmentId, piece->cfgEquipmentId, piece->amount, piece->level});
    for (const auto& [id, card] : store.cardIdDic)
        if (card && !card->isBand) list.push_back({MarketRow::CARD, card->cardId, card->cfgCardId, card->amount, 1});
    return list;
}

std::optional<std::int32_t> MarketSellView::priceOf(const std::string& text) {
    // The largest 32-bit value, 2147483647, has 10 digits, so a longer text is refused outright.
    // That also keeps the sum within 64 bits, as ten digits reach 9999999999 at most. Leading
    // zeros count towards the length.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::int64_t price = 0;
    for (char c : text) {
        // Refuses signs, spaces and any other character, so the hint or a half-typed text cannot
        // pass as a number unless it is all digits.
        if (c < '0' || c > '9') return std::nullopt;
        price = price * 10 + (c - '0');
    }
    // Ten digits can still exceed 32 bits: 3000000000 is refused here, as is a price of 0.
    if (price < 1 || price > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(price);
}

std::string MarketSellView::question(std::int32_t price) {
    return "此道具以" + std::to_string(price) + "元宝的价格寄售，需要扣除2000银子手续费，确认寄售吗？";
}

// Nothing chosen, the first duration, the hint for a price and page 1.
void MarketSellView::startForm() {
    chosen_.reset();
    dayType_ = 0;
    curPage_ = 1;
    showDayType();
    clearDetail();
    drawPage();
}

void MarketSellView::showDayType() {
    // Both clips are set from dayType_ each time, so exactly one of them shows as chosen.
    skin_->part<Clip>("radioBtn1")->gotoAndStop(dayType_ == 0 ? CHOSEN : NOT_CHOSEN);
    skin_->part<Clip>("radioBtn2")->gotoAndStop(dayType_ == 1 ? CHOSEN : NOT_CHOSEN);
}

void MarketSellView::drawPage() {
    // The list is taken afresh from the store, so goods gained or gone since the last drawing are
    // accounted for.
    list_ = sellList();
    // Holds the page within the list as it is now: on page 3 with only 6 goods left, the 2 pages
    // bring it back to 2. An empty store has 0 pages, but the page stays at 1 so that the
    // subtraction below cannot wrap around.
    curPage_ = std::max<std::size_t>(1, std::min<std::size_t>(curPage_, MarketRow::pagesOf(list_.size())));
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        Clip& row = *rows_[k];
        // Index in the whole list: page 2, row place 1 gives (2 - 1) * 3 + 1 = 4, the fifth goods.
        std::size_t at = (curPage_ - 1) * MarketRow::ROWS + k;
        row.setVisible(at < list_.size());
        if (at >= list_.size()) continue;
        const Goods& goods = list_[at];
        MarketRow::drawGoods(*row.part<Clip>("grid"), row.part<TextField>("itsname").get(), goods.kind, goods.cfgId,
                             goods.amount);
        row.part<TextField>("lev")->setText(levelText(goods.kind == MarketRow::EQUIPMENT ? goods.level : 1));
    }
}

void MarketSellView::clearDetail() {
    auto grid = skin_->part<Clip>("grid");
    MarketRow::clear(*grid, nullptr);
    // This cell's level text is not among the parts MarketRow::clear resets, so it is emptied
    // here.
    grid->part<TextField>("lev")->setText("");
    skin_->part<TextField>("eqpName")->setText("");
    skin_->part<TextField>("lev")->setText("");
    price_->setRestrict("");
    price_->setText(PRICE_HINT);
}

// The equipment's level here is its table row's, as the tip shows it; the rows show the piece's own.
void MarketSellView::drawDetail() {
    if (!chosen_) return clearDetail();
    const Goods& goods = *chosen_;
    auto grid = skin_->part<Clip>("grid");
    auto name = skin_->part<TextField>("eqpName");
    MarketRow::drawGoods(*grid, name.get(), goods.kind, goods.cfgId, goods.amount);
    std::int32_t level = 1;
    if (goods.kind == MarketRow::EQUIPMENT) {
        auto row = ConfigManager::inst().getCFGById<CfgEquipment>(goods.cfgId);
        // Equipment without a table row shows level 0, while items and cards keep the 1 set above.
        level = row ? row->level : 0;
    }
    skin_->part<TextField>("lev")->setText(levelText(level));
    // The field accepts digits once goods are chosen; clearDetail replaces this restriction when
    // the form starts over.
    price_->setRestrict(DIGITS);
}

void MarketSellView::onRowTap(Event& e) {
    auto k = MarketRow::placeOf(e);
    if (!k) return;
    // The same index as in drawPage, so the tap finds the goods that were drawn in that row.
    std::size_t at = (curPage_ - 1) * MarketRow::ROWS + *k;
    if (at >= list_.size()) return;
    // A copy, so the choice and its detail survive turning the page, which rebuilds list_.
    chosen_ = list_[at];
    drawDetail();
}

void MarketSellView::onLeft() {
    if (curPage_ <= 1) return;
    --curPage_;
    drawPage();
}

void MarketSellView::onRight() {
    // Counts the store's present goods rather than list_, which may be older. With 7 goods, page 3
    // is the last and the tap does nothing.
    if (curPage_ >= std::size_t(MarketRow::pagesOf(sellList().size()))) return;
    ++curPage_;
    drawPage();
}

void MarketSellView::onRadio(Event& e) {
    auto* radio = dynamic_cast<DisplayObject*>(e.currentTarget());
    // radioBtn1 gives 0 and radioBtn2 gives 1, the number later sent as dayType.
    dayType_ = radio && radio->name() == "radioBtn2" ? 1 : 0;
    showDayType();
}

// Once goods are chosen the field is for a price: entering it clears it.
void MarketSellView::onPriceFocus() {
    if (chosen_) price_->setText("");
}

void MarketSellView::onSale() {
    if (!chosen_) {
        UIManager::inst().info(Utils::getHtmlText(NO_CHOICE, ColorConst::ALERT_COLOR));
        return;
    }
    // Parsed only now, so the text in the field at the moment of the press is what counts.
    auto price = priceOf(price_->text());
    if (!price) {
        UIManager::inst().info(Utils::getHtmlText(NO_PRICE, ColorConst::ALERT_COLOR));
        return;
    }
    // The sale is packed before the question opens, so the price confirmed is the one quoted,
    // whatever is typed or chosen afterwards.
    Value sale = {{"type", chosen_->kind}, {"dayType", dayType_}, {"id", chosen_->id}, {"price", *price}};
    Alert::show(question(*price), Alert::OK_CANCEL, {this, &MarketSellView::onSaleConfirmed}, {}, sale);
}

void MarketSellView::onSaleConfirmed(const Value& sale) {
    // Queued before the call so that the kind is already waiting when the answer comes; onSold
    // needs it because it reads only an id from the reply.
    sentKinds_.push_back(sale["type"].toInt());
    CheckServerManager::inst().callServerOrFail(ServiceName::AUCTION_SELL, sale, {this, &MarketSellView::onSold},
                                                {this, &MarketSellView::onSaleFailed});
}

void MarketSellView::onSaleFailed(const Value&) {
    // A failed sale takes its entry off too, otherwise the next success would be matched with the
    // wrong kind.
    if (!sentKinds_.empty()) sentKinds_.pop_front();
}

// The reply carries no balance: the fee comes off here. The goods leave the store's map of the kind sold only,
// since another kind's goods may share the id.
void MarketSellView::onSold(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "sale");
    std::int32_t id = ReplyReader::number(data["id"], ReplyReader::COUNT, "sale id");
    // The front is the oldest sale still unanswered. With an empty queue the kind is 0, which
    // matches none of the three maps, so no goods are removed.
    int kind = sentKinds_.empty() ? 0 : sentKinds_.front();
    if (!sentKinds_.empty()) sentKinds_.pop_front();
    RoleData& role = RoleData::inst();
    role.setSilver(role.silver() - FEE);
    ItemCenter& store = ItemCenter::inst();
    if (kind == MarketRow::ITEM) store.itemIdDic.erase(id);
    if (kind == MarketRow::EQUIPMENT) store.delEquipData(id);
    if (kind == MarketRow::CARD) store.delCardData(id);
    UIManager::inst().info(Utils::getHtmlText(SOLD, ColorConst::INFO_COLOR));
    // Off the stage there is no form to reset, but silver and store have been updated by this
    // point. On the stage, startForm redraws the list without the goods sold.
    if (!stage()) return;
    startForm();
}
