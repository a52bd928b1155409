#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/data/inst/CardData.h"
#include "game/data/inst/EquipmentData.h"
#include "game/data/inst/ItemData.h"
#include "platform/core/Value.h"

class Grid;

/// The client's copy of the player's inventory: every item stack, all equipment (worn or not) and every card,
/// keyed by the id the server gave it. It changes only when a reply says so. It also keeps the cells of the bag
/// and of the character screen, so that the store and what they show change together.
///
/// A bag cell holds a record when `itemIconDic` maps it to one. Holding and showing go together but for a stack
/// used up in the bag: its cell shows nothing yet stays taken until the bag's cells are cleared.
class ItemCenter : public Object {
public:
    struct GridOrder {
        bool operator()(const Ref<Grid>& a, const Ref<Grid>& b) const { return a.get() < b.get(); }
    };

    /// The names of the equipment types 1 … 6 by type − 1.
    static constexpr std::array<const char*, 6> equipTypeArr = {"武器", "项链", "衣服", "头盔", "戒指", "手镯"};
    /// Where the gain toasts of a reward start, unless the screen showing the reward needs that height.
    static constexpr double TOAST_Y = 200;

    ItemCenter();
    ~ItemCenter() override;

    static ItemCenter& inst();

    /// Applies the reward record of a reply: cards, then items, then equipment, each gain but the cards
    /// toasted, the toasts starting at height `toastY`. A missing record or list counts as empty.
    void getReward(const Value& reward, double toastY = TOAST_Y);

    /// Sets a balance: 1 ingots, 2 vouchers, 3 silver; another type changes nothing.
    void changeTreasure(int type, std::int32_t num);
    /// The row of an id in the equipment, item or card table, the last of them that holds it winning.
    Ref<Record> getCFGDataById(std::int32_t cfgId) const;
    /// The name colour of a quality as "#rrggbb"; the empty text past the highest quality.
    static std::string getQualityColor(int quality);

    /// Shows a stack in the first bag cell that stands for it already or holds nothing; the store is left as it
    /// is.
    void addItem(const Ref<ItemData>& item);
    /// The first bag cell that holds nothing takes the stored equipment or card of that id.
    void addEquipment(std::int32_t equipId);
    void addCardToBag(std::int32_t cardId);
    /// Wears the stored piece in `part` and shows it in that part's cell; its `isEquip` is the caller's.
    void addEquipToRole(std::int32_t equipId, int part);
    /// Empties the character cells that show the piece; when one did, the piece is no longer worn.
    void removeEquipInRole(std::int32_t equipId);
    /// Lowers a stored stack by `num`. The bag cell that holds it shows the new amount; used up, the stack leaves
    /// the store and its cell shows nothing.
    void removeItem(std::int32_t itemId, std::int32_t num);
    /// Empties the bag cells that hold the piece; with `type` the piece also leaves the store, but only when a
    /// cell held it.
    void removeEquip(std::int32_t equipId, bool type);
    /// Each empties every bag cell's picture and forgets the held records of its own kind; the bag runs all three.
    void cleanGridItem();
    void cleanGridEquip();
    void cleanGridCard();

    /// Puts a bag cell under its bag index, or a character cell under its part, in place of the cell there
    /// before, which stops holding anything.
    void registerItemGrid(int bagIndex, const Ref<Grid>& grid);
    void registerEquipGrid(int part, const Ref<Grid>& grid);
    /// The record a bag cell holds, or empty.
    Ref<Record> heldBy(const Ref<Grid>& grid) const;

    void appendItemData(const Ref<ItemData>& item) { itemIdDic[item->itemId] = item; }
    void appendEquipData(const Ref<EquipmentData>& eqp) { equipmentIdDic[eqp->equipmentId] = eqp; }
    void appendCardData(const Ref<CardData>& card) { cardIdDic[card->cardId] = card; }
    /// Lowers the stack by `amount`, removing it when that is all of it.
    void delItemData(std::int32_t id, std::int32_t amount);
    void delEquipData(std::int32_t id) { equipmentIdDic.erase(id); }
    void delCardData(std::int32_t id) { cardIdDic.erase(id); }

    /// Empties the store and forgets every cell, as when the world map goes.
    void reset();

    std::map<std::int32_t, Ref<ItemData>> itemIdDic;
    std::map<std::int32_t, Ref<EquipmentData>> equipmentIdDic;
    std::map<std::int32_t, Ref<CardData>> cardIdDic;
    /// Bag index 1 … 64 → the bag's cell.
    std::map<int, Ref<Grid>> itemGridDic;
    /// Equipment part 1 … 8 → the character screen's cell.
    std::map<int, Ref<Grid>> equipGridDic;
    /// A bag cell → the record it holds.
    std::map<Ref<Grid>, Ref<Record>, GridOrder> itemIconDic;

private:
    Ref<Grid> firstFreeGrid() const;
    void hold(const Ref<Grid>& grid, Ref<Record> record);
    template <class T>
    void cleanGrids(bool release);

    static Ref<CardData> rewardedCard(const Value& entry);
    static Ref<ItemData> rewardedItem(const Value& entry);
    static Ref<EquipmentData> rewardedEquipment(const Value& entry);
    void rewardItem(const Ref<ItemData>& item, double toastY);
    void rewardEquipment(const Ref<EquipmentData>& eqp, double toastY);
};
