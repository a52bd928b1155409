/*
 * Shows the guild's goods and carries a purchase through. The constructor lays out the list and
 * the bar and asks the server; the reply fills the stored entries, from which the rows are drawn.
 * Each row is named by its entry's place counted from 1, and a tap is led back to its entry by
 * that name. Buying goes from the question to the confirmation, then to the request, whose reply
 * sets the new balance, hands out the reward and asks for the goods again.
 */
#include "ShopView.h"

#include <algorithm>
#include <string>

#include "RowPlace.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgLegionShop.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/ectype/EctypeGoods.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* ROW = "shopItem";
constexpr const char* BAR = "contributionBar";
// The goods stand inside the window's page (576 × 618), four rows of 124 at a time, over the contribution bar.
constexpr int LIST_X = 8, LIST_Y = 10, LIST_WIDTH = 560, LIST_HEIGHT = 4 * 124 + 3 * 10, LIST_GAP = 10;
// The bar starts 14 below the list: the list is 4 * 124 + 3 * 10 = 526 high from y 10, so the bar
// stands at 550.
constexpr double BAR_X = LIST_X, BAR_Y = LIST_Y + LIST_HEIGHT + 14;
// With CONTRIBUTION as 4 these codes run without a gap, and the purchase reply's currency is
// checked against that range from first to last.
constexpr int YUANBAO = 1, BOUND_YUANBAO = 2, SILVER = 3;

const char* currencyWord(std::int32_t buyType) {
    switch (buyType) {
        case YUANBAO: return "元宝";
        case BOUND_YUANBAO: return "礼券";
        case SILVER: return "银子";
        case ShopView::CONTRIBUTION: return "个人贡献度";
        default: return "";
    }
}

// What a shop entry sells, from its goods record and the goods' own row; `row` is empty when either is missing.
struct Goods {
    // The offer can be set while the row is empty, when the goods' own table has no such id. A set
    // row means a set offer, so callers test the row alone before using both.
    Ref<CfgLegionShop> offer;
    Ref<Record> row;
    std::string name;
    std::int32_t icon = 0;
};

// Two lookups: the entry's id finds the offer, then the offer's type picks the table in which its
// value is the id. An unknown type leaves the row empty, just like a missing record. The icon is
// filled for cards only, as they are drawn from it and not from their record.
Goods goodsOf(const UnionShopItemVo& entry) {
    Goods goods;
    auto& config = ConfigManager::inst();
    goods.offer = config.getCFGById<CfgLegionShop>(entry.cfgLegionShopId);
    if (!goods.offer) return goods;
    if (goods.offer->type == ShopView::ITEM) {
        if (auto item = config.getCFGById<CfgItem>(goods.offer->value)) goods.row = item, goods.name = item->name;
    } else if (goods.offer->type == ShopView::EQUIPMENT) {
        if (auto piece = config.getCFGById<CfgEquipment>(goods.offer->value))
            goods.row = piece, goods.name = piece->name;
    } else if (goods.offer->type == ShopView::CARD) {
        if (auto card = config.getCFGById<CfgCard>(goods.offer->value)) {
            goods.row = card;
            goods.name = card->name;
            goods.icon = card->icon;
        }
    }
    return goods;
}

// The price is for one piece, so 10 pieces at 5 cost 50. It is widened before the multiplication:
// 3,000,000 * 1,000 gives 3,000,000,000, which a signed 32-bit number cannot hold.
std::int64_t totalOf(const CfgLegionShop& offer) { return std::int64_t(offer.price) * offer.amount; }
}  // namespace

ShopView::ShopView() {
    list_ = addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    bar_ = addChild(Library::current().create(BAR));
    bar_->setPosition(BAR_X, BAR_Y);
    // Shows 0 until the shop's reply brings the real figure.
    showContribution();
    ask();
}

void ShopView::ask() {
    CheckServerManager::inst().callServer(ServiceName::LEGION_SHOP, Value(), {this, &ShopView::onShop});
}

std::string ShopView::question(const UnionShopItemVo& entry) {
    Goods goods = goodsOf(entry);
    if (!goods.row) return "";
    return "是否购买" + Utils::escape(goods.name) + ",需消耗" + std::to_string(totalOf(*goods.offer)) +
           currencyWord(goods.offer->buyType) + "?";
}

// The whole reply is read before anything is drawn, so that a reply refused halfway leaves the shop as it was.
void ShopView::onShop(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "guild shop");
    std::vector<Ref<UnionShopItemVo>> entries;
    for (const Value& each : ReplyReader::list(data["legionShops"], ReplyReader::ENTRIES, "guild shop legionShops")) {
        auto entry = make<UnionShopItemVo>();
        ReplyReader::fill(*entry, ReplyReader::record(each, "guild shop entry"), "guild shop entry");
        entries.push_back(entry);
    }
    contribution_ = ReplyReader::number(data["contribution"], ReplyReader::COUNT, "guild shop contribution");
    entries_ = std::move(entries);
    // A view without a parent keeps the new data but draws no rows.
    if (!parent()) return;
    showContribution();

    std::vector<Ref<DisplayObject>> rows;
    // The buttons wrap clips of the rows and are not added to the rows themselves, so the view
    // holds them here, one set for each drawing.
    buyBtns_.clear();
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        Goods goods = goodsOf(*entries_[k]);
        // Goods the tables do not know are not offered.
        if (!goods.row) continue;
        auto row = Library::current().create(ROW);
        // The name counts entries, the shade counts rows drawn. If the second of three entries is
        // skipped, the rows are named 1 and 3 but shaded as places 0 and 1, so names still find
        // their entries and the backgrounds still alternate.
        std::string number = std::to_string(k + 1);
        row->setName(number);
        shadeRow(*row, rows.size());
        row->part<TextField>("itsname")->setText(goods.name);
        row->part<TextField>("price")->setText(std::to_string(totalOf(*goods.offer)));
        auto grid = row->part<Clip>("grid");
        auto picture = grid->part<Container>("sp");
        auto quality = grid->part<Clip>("quality");
        if (goods.offer->type == CARD) {
            EctypeGoods::layCard(goods.icon, *picture);
        } else {
            EctypeGoods::lay(*goods.row, *picture, *grid);
            // Frames count from 1, so a quality of 0 is shown on frame 1.
            quality->gotoAndStop(std::max(1, EctypeGoods::quality(*goods.row)));
        }
        auto num = grid->part<TextField>("num");
        num->setText(goods.offer->amount > 0 ? std::to_string(goods.offer->amount) : "");
        grid->on(MouseEvent::CLICK, this, &ShopView::onPictureTap);
        auto button = make<SoundButton>(row->part<Clip>("buyBtn"));
        // The button carries the number itself, since the lookup reads a button's own name; for a
        // picture it reads the name of the row around it.
        button->setName(number);
        button->on(MouseEvent::CLICK, this, &ShopView::onBuyTap);
        buyBtns_.push_back(button);
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
}

void ShopView::showContribution() { bar_->part<TextField>("rusNum")->setText(std::to_string(contribution_)); }

const UnionShopItemVo* ShopView::entryOf(Event& e) const {
    // A drag that ends on a control must not open a tip or a purchase.
    if (list_->touchState() == CustomList::DRAGGING) return nullptr;
    std::optional<std::string> number;
    if (auto* button = dynamic_cast<SoundButton*>(e.currentTarget())) number = button->name();
    if (auto* grid = dynamic_cast<DisplayObject*>(e.currentTarget()); grid && grid->parent())
        number = grid->parent()->name();
    auto k = number ? placeNamed(*number) : std::nullopt;
    // Names start at 1 and the vector at 0: "1" gives the first entry, while "0", a number past
    // the last entry or a name that is no number gives none.
    return k && *k >= 1 && *k <= entries_.size() ? entries_[*k - 1].get() : nullptr;
}

void ShopView::onPictureTap(Event& e) {
    const UnionShopItemVo* entry = entryOf(e);
    if (!entry) return;
    Goods goods = goodsOf(*entry);
    // A card has no tip of its own.
    if (!goods.row || goods.offer->type == CARD) return;
    if (auto row = ItemCenter::inst().getCFGDataById(goods.offer->value)) EctypeGoods::showTip(*row);
}

void ShopView::onBuyTap(Event& e) {
    const UnionShopItemVo* entry = entryOf(e);
    if (!entry) return;
    std::string asked = question(*entry);
    if (asked.empty()) return;
    // The record id travels with the question instead of the entry, so the answer still names the
    // same goods if the entries have been replaced while the question stood open.
    Alert::show(asked, Alert::OK_CANCEL, {this, &ShopView::onBuyConfirmed}, {}, Value(entry->recordId));
}

void ShopView::onBuyConfirmed(const Value& recordId) {
    CheckServerManager::inst().callServer(ServiceName::LEGION_SHOP_BUY, {{"recordId", recordId}},
                                          {this, &ShopView::onBought});
}

// A full bag is told by the reply, which then changes nothing; else the currency paid takes the balance left.
void ShopView::onBought(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "guild purchase");
    const Value& full = ReplyReader::object(data["equipAndItemMaxData"], "guild purchase equipAndItemMaxData");
    // The flag may be absent, but a value of another kind is refused.
    if (!full["itemMax"].isNone() && !full["itemMax"].isFlag())
        ReplyReader::refuse("guild purchase itemMax", "is no flag");
    if (full["itemMax"].toBool()) {
        UIManager::inst().info(Utils::getHtmlText(FULL_BAG, ColorConst::INFO_COLOR));
        return;
    }
    // Currency, balance and reward are all read before the first of them is applied, so a
    // malformed reply changes no balance.
    std::int32_t paidIn = ReplyReader::number(data["sellType"], {YUANBAO, CONTRIBUTION}, "guild purchase sellType");
    std::int32_t left = ReplyReader::number(data["resource"], ReplyReader::COUNT, "guild purchase resource");
    const Value& reward = ReplyReader::object(data["reward"], "guild purchase reward");
    RoleData& role = RoleData::inst();
    // The reply gives the balance after the purchase, so it is set and not subtracted. The range
    // check above leaves only CONTRIBUTION for the default case.
    switch (paidIn) {
        case YUANBAO: role.setGold(left); break;
        case BOUND_YUANBAO: role.setBindGold(left); break;
        case SILVER: role.setSilver(left); break;
        default: contribution_ = left;
    }
    ItemCenter::inst().getReward(reward);
    UIManager::inst().info(Utils::getHtmlText(BOUGHT, ColorConst::INFO_COLOR));
    // Balance and reward are booked even if the view has been closed meanwhile; only the redraw
    // and the new request need it in place.
    if (!parent()) return;
    showContribution();
    ask();
}
