/*
 * Pairs the shelf view with a tree of categories and turns the chosen leaf into a server query. A
 * leaf's numbers travel as the tree event's data into onTreeChange, which stores them and calls
 * ask; ask adds the page and sends the request, and the reply goes to onList.
 */
#include "MarketBuyView.h"

#include "MarketRow.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomTree.h"
#include "game/controls/SoundButton.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "platform/clip/Clip.h"

namespace {
constexpr const char* SKIN = "marketBuy";
constexpr const char* PRICE = "lev";
constexpr double TREE_X = 13, TREE_Y = 15;
constexpr int ITEM = 1, EQUIPMENT = 2;

// The two keys are the ones onTreeChange reads back, so they must change together. Choosing 武器,
// for example, yields type 2 and secondType 1.
Value leaf(int type, int secondType) { return Value::object({{"type", type}, {"secondType", secondType}}); }
}  // namespace

MarketBuyView::MarketBuyView() : MarketShelfView(SKIN, PRICE) {
    tree_ = skin()->addChild(make<CustomTree>(categories()));
    tree_->setPosition(TREE_X, TREE_Y);
    tree_->on(CustomTree::TREE_CHANGE, this, &MarketBuyView::onTreeChange);
}

// An item leaf's second type is the item's kind in cfg_item, an equipment leaf's the piece's kind in
// cfg_equipment. Cards have no category.
Value MarketBuyView::categories() {
    return Value::object({
        {"道具", Value::object({{"技能书", leaf(ITEM, 4)},
                                {"任务物品", leaf(ITEM, 5)},
                                {"礼包", leaf(ITEM, 6)},
                                {"强化材料", leaf(ITEM, 7)},
                                {"药物", leaf(ITEM, 8)},
                                {"装备碎片", leaf(ITEM, 9)}})},
        {"装备", Value::object({{"武器", leaf(EQUIPMENT, 1)},
                                {"项链", leaf(EQUIPMENT, 2)},
                                {"衣服", leaf(EQUIPMENT, 3)},
                                {"头盔", leaf(EQUIPMENT, 4)},
                                {"戒指", leaf(EQUIPMENT, 5)},
                                {"手镯", leaf(EQUIPMENT, 6)}})},
    });
}

void MarketBuyView::onTreeChange(CustomEvent& e) {
    // Kept in fields rather than passed on, so that a later ask for another page repeats the same
    // category.
    type_ = e.data["type"].toInt();
    secondType_ = e.data["secondType"].toInt();
    ask();
}

void MarketBuyView::ask() {
    // The page size is the number of rows in the skin, so a full page fills the rows exactly.
    CheckServerManager::inst().callServer(
        ServiceName::AUCTION,
        {{"type", type_}, {"secondType", secondType_}, {"page", curPage_}, {"number", MarketRow::ROWS}},
        {this, &MarketBuyView::onList});
}
