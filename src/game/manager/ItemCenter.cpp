/*
 * Keeps the stores of items, equipment and cards in step with the bag and character cells that
 * show them. `getReward` turns a reply into records, puts them in the stores and lets `addItem`
 * place the stacks; equipment and cards reach a cell through `addEquipment` and `addCardToBag`,
 * which look them up in the store and so must come after it is filled. `itemIconDic` ties a bag
 * cell to its record and decides whether the cell is free, whatever picture it shows. Character
 * cells are not in that map and are matched by their own index and item id.
 */
#include "ItemCenter.h"

#include "game/configs/ColorConst.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/Grid.h"
#include "platform/core/Runtime.h"

namespace {

using R = ReplyReader;

constexpr int GOLD = 1;
constexpr int BIND_GOLD = 2;
constexpr int SILVER = 3;

constexpr std::array<const char*, 5> QUALITY_COLORS = {"#ffffff", "#009933", "#0099ff", "#ff33cc", "#ff9933"};

// The toast is HTML, so the configured name is escaped while `what` goes in as it stands. A gain
// of 3 ends in "*3".
void toastGain(const std::string& what, const std::string& name, std::int64_t gain, double y) {
    UIManager::inst().info(
        Utils::getHtmlText(what + Utils::escape(name) + "*" + std::to_string(gain), ColorConst::YELLO_COLOR), y);
}

}  // namespace

// Defined here, where `Grid` is a complete type; the header only declares it.
ItemCenter::ItemCenter() = default;
ItemCenter::~ItemCenter() = default;

ItemCenter& ItemCenter::inst() { return Runtime::current().single<ItemCenter>(); }

// The whole record is read before any of it is applied, so that a refused reward changes nothing.
void ItemCenter::getReward(const Value& value, double toastY) {
    const Value& reward = R::object(value, "a reward");
    std::vector<Ref<CardData>> cards;
    for (const auto& entry : R::list(reward["cardRewardList"], R::ENTRIES, "the cards gained"))
        cards.push_back(rewardedCard(R::record(entry, "a card gained")));
    std::vector<Ref<ItemData>> items;
    for (const auto& entry : R::list(reward["itemRewardList"], R::ENTRIES, "the items gained"))
        items.push_back(rewardedItem(R::record(entry, "an item gained")));
    std::vector<Ref<EquipmentData>> pieces;
    for (const auto& entry : R::list(reward["equipRewardList"], R::ENTRIES, "the equipment gained"))
        pieces.push_back(rewardedEquipment(R::record(entry, "a piece gained")));
    // Cards go into the store only, with no toast and no bag cell.
    for (const auto& card : cards) appendCardData(card);
    for (const auto& item : items) rewardItem(item, toastY);
    for (const auto& eqp : pieces) rewardEquipment(eqp, toastY);
}

Ref<CardData> ItemCenter::rewardedCard(const Value& entry) {
    auto card = make<CardData>();
    card->cardId = R::number(entry["id"], R::COUNT, "a card's id");
    card->cfgCardId = R::number(entry["cfgId"], R::COUNT, "a card's kind");
    card->isBand = entry["isBand"].toBool();
    return card;
}

Ref<ItemData> ItemCenter::rewardedItem(const Value& entry) {
    auto item = make<ItemData>();
    item->cfgItemId = R::number(entry["cfgId"], R::COUNT, "an item's kind");
    item->itemId = R::number(entry["id"], R::COUNT, "an item's id");
    item->amount = R::number(entry["amount"], R::COUNT, "an item's amount");
    item->isBand = entry["isBand"].toBool();
    return item;
}

Ref<EquipmentData> ItemCenter::rewardedEquipment(const Value& entry) {
    auto eqp = make<EquipmentData>();
    eqp->cfgEquipmentId = R::number(entry["cfgId"], R::COUNT, "a piece's kind");
    eqp->equipmentId = R::number(entry["id"], R::COUNT, "a piece's id");
    eqp->isBand = entry["isBand"].toBool();
    eqp->readRolls(entry);
    // Pieces don't stack: each is a record of its own, and this 1 is what the toast and the cell
    // get as amount.
    eqp->amount = 1;
    return eqp;
}

// The entry carries the stack's new total; the toast tells the gain.
void ItemCenter::rewardItem(const Ref<ItemData>& item, double toastY) {
    auto held = itemIdDic.find(item->itemId);
    // Worked out before `appendItemData`, which replaces the stored record and with it the old
    // amount. With 5 held and a new total of 8 the gain is 3; with none held it is 8. The
    // subtraction is done in 64 bits so that it can't overflow.
    std::int64_t gain = std::int64_t(item->amount) - (held != itemIdDic.end() ? held->second->amount : 0);
    appendItemData(item);
    if (auto cfg = ConfigManager::inst().getCFGById<CfgItem>(item->cfgItemId))
        toastGain("获得道具: ", cfg->name, gain, toastY);
    // Runs even when the kind has no configuration row and so no toast. It also points the stack's
    // cell at the new record in place of the replaced one.
    addItem(item);
}

void ItemCenter::rewardEquipment(const Ref<EquipmentData>& eqp, double toastY) {
    // Only stores the piece; showing it in the bag takes a call of `addEquipment`.
    appendEquipData(eqp);
    if (auto cfg = ConfigManager::inst().getCFGById<CfgEquipment>(eqp->cfgEquipmentId))
        toastGain("获得装备: ", cfg->name, eqp->amount, toastY);
}

// `num` is the new balance, not a difference.
void ItemCenter::changeTreasure(int type, std::int32_t num) {
    RoleData& role = RoleData::inst();
    if (type == GOLD)
        role.setGold(num);
    else if (type == BIND_GOLD)
        role.setBindGold(num);
    else if (type == SILVER)
        role.setSilver(num);
}

Ref<Record> ItemCenter::getCFGDataById(std::int32_t cfgId) const {
    Ref<Record> found;
    // There is no early exit, so the order of the tables sets the precedence: an id found in both
    // the equipment and the card table gives the card row.
    for (auto table : {"cfg_equipment", "cfg_item", "cfg_card"})
        if (auto row = ConfigManager::inst().getCFGById(table, cfgId)) found = row;
    return found;
}

// Quality 3 reads index 2, "#0099ff". Anything up to 1, negative values included, gives white, and
// 6 or more gives the empty text.
std::string ItemCenter::getQualityColor(int quality) {
    if (quality <= 1) return QUALITY_COLORS[0];
    if (quality > int(QUALITY_COLORS.size())) return {};
    return QUALITY_COLORS[std::size_t(quality - 1)];
}

// Changes the store alone and leaves the cells as they are, unlike `removeItem`. From a stack of
// 5, taking 2 leaves 3, while taking 5 or 9 erases it.
void ItemCenter::delItemData(std::int32_t id, std::int32_t amount) {
    auto held = itemIdDic.find(id);
    if (held == itemIdDic.end()) return;
    if (held->second->amount > amount)
        held->second->amount -= amount;
    else
        itemIdDic.erase(held);
}

// The cells are dropped from the maps without their pictures being removed, so they have to be
// registered again before anything can be shown. The balances are kept in `RoleData` and stay.
void ItemCenter::reset() {
    itemIdDic.clear();
    equipmentIdDic.clear();
    cardIdDic.clear();
    itemGridDic.clear();
    equipGridDic.clear();
    itemIconDic.clear();
}

// A stack lands in the first cell that either stands for it already or holds nothing; a cell of another record,
// of any kind, is passed by.
void ItemCenter::addItem(const Ref<ItemData>& item) {
    if (!item) return;
    // The map is ordered by bag index, so lower cells are tried first.
    for (const auto& [index, grid] : itemGridDic) {
        Ref<Record> held = heldBy(grid);
        auto stack = held.as<ItemData>();
        if (stack && stack->itemId == item->itemId) {
            hold(grid, item);
            // A stack used up a moment ago left its cell blank; gained again, it shows once more.
            if (grid->hasIcon())
                grid->updataAmount(item->amount);
            else
                grid->setIcon(item->cfgItemId, item->amount, Grid::ITEM, item->itemId, item->isBand);
            return;
        }
        if (held) continue;
        grid->setIcon(item->cfgItemId, item->amount, Grid::ITEM, item->itemId, item->isBand);
        // A cell that got no picture from `setIcon` is not marked as taken, so it stays free for
        // the next record.
        if (grid->hasIcon()) hold(grid, item);
        return;
    }
}

void ItemCenter::addEquipment(std::int32_t equipId) {
    auto stored = equipmentIdDic.find(equipId);
    if (stored == equipmentIdDic.end()) return;
    Ref<Grid> grid = firstFreeGrid();
    // With the bag full the piece is simply not shown; it remains in the store.
    if (!grid) return;
    const EquipmentData& eqp = *stored->second;
    grid->setIcon(eqp.cfgEquipmentId, eqp.amount, Grid::EQUIPMENT, eqp.equipmentId, eqp.isBand);
    if (grid->hasIcon()) hold(grid, stored->second);
}

void ItemCenter::addCardToBag(std::int32_t cardId) {
    auto stored = cardIdDic.find(cardId);
    if (stored == cardIdDic.end()) return;
    Ref<Grid> grid = firstFreeGrid();
    if (!grid) return;
    const CardData& card = *stored->second;
    grid->setIcon(card.cfgCardId, 0, Grid::CARD, card.cardId, card.isBand);
    if (grid->hasIcon()) hold(grid, stored->second);
}

void ItemCenter::addEquipToRole(std::int32_t equipId, int part) {
    auto stored = equipmentIdDic.find(equipId);
    if (stored == equipmentIdDic.end()) return;
    // Recorded whether or not a character cell is registered for the part, so what is worn doesn't
    // depend on the screen.
    HeroManager::inst().equipeDownDic[part] = equipId;
    const EquipmentData& eqp = *stored->second;
    for (const auto& [key, grid] : equipGridDic) {
        if (grid->index != part) continue;
        if (grid->hasIcon()) grid->removeIcon();
        grid->setIcon(eqp.cfgEquipmentId, eqp.amount, Grid::EQUIPMENT, eqp.equipmentId, eqp.isBand);
    }
}

void ItemCenter::removeEquipInRole(std::int32_t equipId) {
    auto stored = equipmentIdDic.find(equipId);
    if (stored == equipmentIdDic.end()) return;
    bool shown = false;
    for (const auto& [key, grid] : equipGridDic) {
        // Character cells have no entry in `itemIconDic`, so the piece is recognised by the cell's
        // own item id, and only while a picture is there.
        if (grid->itemId != equipId || !grid->hasIcon()) continue;
        grid->removeIcon();
        shown = true;
    }
    if (shown) stored->second->isEquip = false;
}

// The used-up stack's cell goes on holding it, so that nothing else lands there until the bag is refilled.
void ItemCenter::removeItem(std::int32_t itemId, std::int32_t num) {
    auto stored = itemIdDic.find(itemId);
    if (stored == itemIdDic.end()) return;
    // Computed in 64 bits so that no `num` can overflow it. A stack of 10 less 3 leaves 7; less 10
    // or more, it counts as used up.
    std::int64_t left = std::int64_t(stored->second->amount) - num;
    Ref<Grid> cell;
    for (const auto& [index, grid] : itemGridDic) {
        auto stack = heldBy(grid).as<ItemData>();
        if (stack && stack->itemId == itemId) {
            cell = grid;
            break;
        }
    }
    if (left > 0) {
        stored->second->amount = std::int32_t(left);
        // `cell` is empty when no bag cell holds the stack; the store is changed all the same.
        if (cell) cell->updataAmount(stored->second->amount);
        return;
    }
    itemIdDic.erase(stored);
    if (cell) cell->removeIcon();
}

void ItemCenter::removeEquip(std::int32_t equipId, bool type) {
    if (!equipmentIdDic.count(equipId)) return;
    bool held = false;
    for (const auto& [index, grid] : itemGridDic) {
        auto eqp = heldBy(grid).as<EquipmentData>();
        if (!eqp || eqp->equipmentId != equipId) continue;
        grid->removeIcon();
        // Frees the cell at once, unlike a used-up stack's cell. The loop walks `itemGridDic`, so
        // erasing from `itemIconDic` doesn't disturb it.
        itemIconDic.erase(grid);
        held = true;
    }
    if (held && type) equipmentIdDic.erase(equipId);
}

// The picture goes from every cell, but the record only from cells holding a `T`. After one run
// alone, cells of the other kinds are blank yet still taken, which is why all three kinds have to
// be run to empty the bag. This also frees the cells of used-up stacks.
template <class T>
void ItemCenter::cleanGrids(bool release) {
    for (const auto& [index, grid] : itemGridDic) {
        grid->removeIcon(release);
        if (heldBy(grid).template as<T>()) itemIconDic.erase(grid);
    }
}

void ItemCenter::cleanGridItem() { cleanGrids<ItemData>(true); }
void ItemCenter::cleanGridEquip() { cleanGrids<EquipmentData>(true); }
// Card pictures stay loaded: the card screen shows the same ones.
void ItemCenter::cleanGridCard() { cleanGrids<CardData>(false); }

void ItemCenter::registerItemGrid(int bagIndex, const Ref<Grid>& grid) {
    // The old cell is the key in `itemIconDic`, so its entry has to go before the index is
    // overwritten; otherwise it would stay behind for a cell no longer in the bag. Registering the
    // same cell again also empties its hold.
    if (auto old = itemGridDic.find(bagIndex); old != itemGridDic.end()) itemIconDic.erase(old->second);
    itemGridDic[bagIndex] = grid;
}

void ItemCenter::registerEquipGrid(int part, const Ref<Grid>& grid) { equipGridDic[part] = grid; }

Ref<Record> ItemCenter::heldBy(const Ref<Grid>& grid) const {
    // Uses `find` because `[]` would add an empty entry for each cell asked about.
    auto held = itemIconDic.find(grid);
    return held == itemIconDic.end() ? Ref<Record>() : held->second;
}

// Gives the free cell with the lowest bag index. A blank cell still held by a used-up stack is not
// free: with 1 held, 2 blank but held and 3 empty, the answer is 3.
Ref<Grid> ItemCenter::firstFreeGrid() const {
    for (const auto& [index, grid] : itemGridDic)
        if (!heldBy(grid)) return grid;
    return {};
}

// Replaces whatever the cell held and touches only the map; drawing the picture is up to the
// caller.
void ItemCenter::hold(const Ref<Grid>& grid, Ref<Record> record) { itemIconDic[grid] = std::move(record); }
