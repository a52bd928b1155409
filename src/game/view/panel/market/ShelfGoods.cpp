/*
 * Draws goods into the market's cells and holds the small rules about pages and rows that go with
 * them. A kind and a table id lead to a config row, and that row gives the picture, the quality
 * frame and the name. The class keeps no state, so every call works from its arguments and the
 * config tables alone.
 */
#include "ShelfGoods.h"

#include <algorithm>

#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/utils/Utils.h"
#include "game/view/panel/ectype/EctypeGoods.h"
#include "platform/text/TextField.h"

namespace {
constexpr std::string_view ROW_PREFIX = "item";

// The goods' row in the table of their kind; the three tables keep their ids apart, but a kind names its own.
Ref<Record> tableRow(int kind, std::int32_t cfgId) {
    auto& config = ConfigManager::inst();
    switch (kind) {
        case ShelfGoods::ITEM: return config.getCFGById<CfgItem>(cfgId);
        case ShelfGoods::EQUIPMENT: return config.getCFGById<CfgEquipment>(cfgId);
        case ShelfGoods::CARD: return config.getCFGById<CfgCard>(cfgId);
        default: return nullptr;
    }
}
}  // namespace

// Leaves the quality hidden, which `draw` relies on for goods that have no quality frame. `name`
// may be null when there is no name text to empty.
void ShelfGoods::clear(Clip& grid, TextField* name) {
    grid.part<Container>("sp")->removeChildren();
    grid.part<Container>("topLayer")->removeChildren();
    grid.part<Clip>("quality")->setVisible(false);
    grid.part<TextField>("num")->setText("");
    if (name) name->setText("");
}

void ShelfGoods::draw(Clip& grid, TextField* name, int kind, std::int32_t cfgId, std::int32_t amount) {
    clear(grid, name);
    grid.part<TextField>("num")->setText(amount > 0 ? std::to_string(amount) : "");
    Ref<Record> row = tableRow(kind, cfgId);
    if (!row) return;
    // A card is finished here: it gets no badge layer, and its quality stays hidden as `clear`
    // left it. Its name goes in as markup, so it is escaped first.
    if (auto card = row.as<CfgCard>()) {
        EctypeGoods::layCard(card->icon, *grid.part<Container>("sp"));
        if (name) name->setHtmlText(Utils::escape(card->name));
        return;
    }
    EctypeGoods::lay(*row, *grid.part<Container>("sp"), *grid.part<Container>("topLayer"));
    auto quality = grid.part<Clip>("quality");
    // The quality is held within the clip's frames: with 5 frames, a quality of 0 shows frame 1
    // and one of 7 shows frame 5.
    quality->gotoAndStop(std::clamp(EctypeGoods::quality(*row), 1, quality->totalFrames()));
    quality->setVisible(true);
    if (name) name->setHtmlText(EctypeGoods::colouredName(*row));
}

// The id must be found in the table of the kind named before the general lookup is tried, so an id
// that belongs to another kind opens nothing.
void ShelfGoods::showTip(int kind, std::int32_t cfgId) {
    if (kind != ITEM && kind != EQUIPMENT) return;
    if (!tableRow(kind, cfgId)) return;
    if (auto row = ItemCenter::inst().getCFGDataById(cfgId)) EctypeGoods::showTip(*row);
}

// Rounds up by adding one less than a page before dividing: 3 entries give 5 / 3 = 1 page and 4
// give 6 / 3 = 2. An empty list gives 0, which is raised to 1 so that page 1 always exists.
std::size_t ShelfGoods::pages(std::size_t count) { return std::max<std::size_t>(1, (count + PAGE - 1) / PAGE); }

std::vector<Ref<AuctionBaseSO>> ShelfGoods::listings(const Value& data, std::string_view what) {
    std::vector<Ref<AuctionBaseSO>> listings;
    for (const Value& each : ReplyReader::list(data["auctions"], ReplyReader::ENTRIES, what)) {
        auto listing = make<AuctionBaseSO>();
        ReplyReader::fill(*listing, ReplyReader::record(each, what), what);
        listings.push_back(listing);
    }
    return listings;
}

// Climbs from the tapped control through its parents until a row's name fits. Rows count from 1,
// which leaves 0 free to mean that no row was found, also for a null control.
std::size_t ShelfGoods::rowOf(const DisplayObject* control) {
    for (; control; control = control->parent()) {
        const std::string& name = control->name();
        if (name.size() == ROW_PREFIX.size() + 1 && name.starts_with(ROW_PREFIX)) {
            char k = name.back();
            // The last digit allowed follows `PAGE`. "item2" gives 2, while "item4" fails here and
            // "item12" already fails on length; the climb then goes on to the parent.
            if (k >= '1' && k <= '0' + int(PAGE)) return std::size_t(k - '0');
        }
    }
    return 0;
}
