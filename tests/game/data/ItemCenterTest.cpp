/*
 * Checks that the item store, the cells on screen and the toasts stay in step as goods are gained,
 * used, worn and taken off. Rewards and direct calls change the dictionaries in ItemCenter, and
 * the center in turn fills or blanks the Grid objects registered with it. The first fixture
 * registers no cells and so looks at the store and the toasts alone; the second registers a full
 * set and follows which record holds which cell. Putting a record in the store and giving it a
 * cell are separate steps, and several tests depend on doing only the first.
 */
#include "PlayerFixture.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ItemManager.h"
#include "game/manager/ReplyReader.h"
#include "game/view/compement/Grid.h"

// Works on the store without any cells of its own, which shows that rewards and removals don't
// need a bag screen to be open.
class ItemCenterTest : public PlayerFixture {
protected:
    // Id 7 exists both as an item and as a card on purpose, to settle which table a lookup by bare
    // id prefers. Card 40 and item 9999, used in the reward below, have no row.
    ItemCenterTest() {
        tables({{"cfg_item", Value::list({Value::object({{"cfgItemId", 2001}, {"name", "回春丹"}}),
                                          Value::object({{"cfgItemId", 7}, {"name", "同号道具"}})})},
                {"cfg_equipment", Value::list({Value::object({{"cfgEquipmentId", 1}, {"name", "青锋剑"}})})},
                {"cfg_card", Value::list({Value::object({{"cfgCardId", 7}, {"name", "同号卡"}})})}});
    }
    ItemCenter& center = ItemCenter::inst();
};

TEST_F(ItemCenterTest, ARewardStoresCardsItemsAndEquipmentAndToastsTheGains) {
    // A stack of 5 is already held before the reward, so that the new total and the gain are
    // different numbers.
    auto held = make<ItemData>();
    held->itemId = 11;
    held->cfgItemId = 2001;
    held->amount = 5;
    center.appendItemData(held);

    // A reward names its fields id and cfgId for all three kinds, unlike the enter-game reply. The
    // amount of an item is the new total of its stack, not what was added.
    center.getReward(Value::object(
        {{"cardRewardList", Value::list({Value::object({{"id", 301}, {"cfgId", 40}, {"isBand", true}})})},
         {"itemRewardList", Value::list({Value::object({{"cfgId", 2001}, {"id", 11}, {"amount", 8}}),
                                         Value::object({{"cfgId", 2001}, {"id", 12}, {"amount", 2}}),
                                         Value::object({{"cfgId", 9999}, {"id", 13}, {"amount", 1}})})},
         {"equipRewardList",
          Value::list({Value::object({{"cfgId", 1}, {"id", 501}, {"effectType1", 7}, {"effectValue1", 0.05}})})}}));

    EXPECT_EQ(center.itemIdDic.at(11)->amount, 8);
    EXPECT_EQ(center.itemIdDic.at(13)->amount, 1) << "stored without its toast";
    EXPECT_TRUE(center.cardIdDic.at(301)->isBand);
    const auto& sword = *center.equipmentIdDic.at(501);
    // The reward gives no amount for equipment; one piece is counted as 1, both in the record and
    // in its toast.
    EXPECT_EQ(sword.amount, 1);
    EXPECT_FALSE(sword.isEquip);
    EXPECT_EQ(sword.effectValue1, 0.05);
    // Stack 11 goes from 5 to 8 and is toasted as 3, while stack 12 is new and toasted with its
    // whole 2. Item toasts come before equipment toasts. Card 40 has no table row and, like item
    // 9999, raises none.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"获得道具: 回春丹*3", "获得道具: 回春丹*2", "获得装备: 青锋剑*1"}));

    center.getReward(Value::object({{"cardRewardList", Value::list()}}));
    // An absent reward is accepted just like one with an empty list: neither throws, and the toast
    // count stays at 3.
    center.getReward(Value());
    EXPECT_EQ(toasts().size(), 3u);
}

// A reward is read whole before any of it is applied: a garbled, out-of-range or oversized entry anywhere refuses
// it, and nothing of it is stored or toasted.
TEST_F(ItemCenterTest, AGarbledOutOfRangeOrOversizedRewardChangesNothing) {
    // A valid stack, used both as the good part of the damaged rewards and as filler for the
    // oversized list.
    const Value herb = Value::object({{"cfgId", 2001}, {"id", 11}, {"amount", 8}});
    struct Case {
        const char* what;
        const char* list;
        Value entries;
    } cases[] = {
        {"garbled items", "itemRewardList", "herbs"},
        {"a garbled amount", "itemRewardList", Value::list({Value::object({{"amount", "eight"}})})},
        {"a negative amount", "itemRewardList", Value::list({Value::object({{"amount", -3}})})},
        {"a card id past 32 bits", "cardRewardList", Value::list({Value::object({{"id", 5e9}})})},
        {"an attribute that is none of the ten", "equipRewardList",
         Value::list({Value::object({{"effectType2", 99}})})},
        {"a hundred thousand stacks", "itemRewardList", repeated(100000, herb)},
    };
    for (const Case& c : cases) {
        // Every reward starts with the good stack in its item list. When the case damages the card
        // or equipment list, that stack is still there and must not be stored, although nothing is
        // wrong with its own list.
        Value reward = Value::object({{"itemRewardList", Value::list({herb})}, {"cardRewardList", Value::list()}});
        reward[c.list] = c.entries;
        EXPECT_THROW(center.getReward(reward), RefusedReply) << c.what;
    }
    // Checked once after the loop, which is enough because nothing in between empties the store or
    // the toasts: a leak from any case would still show here.
    EXPECT_TRUE(center.itemIdDic.empty());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ItemCenterTest, LookupsBalancesAndRemovals) {
    // Both the item table and the card table have a row 7, and the card is the one returned.
    EXPECT_EQ(center.getCFGDataById(7)->recordType().name(), "com.velkor.data.cfg::CfgCard");
    EXPECT_FALSE(center.getCFGDataById(404));
    // Quality 6 is past the last colour and gives an empty string instead of an error.
    for (auto [quality, colour] :
         std::vector<std::pair<int, std::string>>{{0, "#ffffff"}, {2, "#009933"}, {5, "#ff9933"}, {6, ""}})
        EXPECT_EQ(ItemCenter::getQualityColor(quality), colour);

    // Kind 3 is added to the silver. Kind 4 leaves both silver and gold as they were, so the
    // silver is still 70 after the second call.
    center.changeTreasure(3, 70);
    center.changeTreasure(4, 1);
    EXPECT_EQ(RoleData::inst().silver(), 70);
    EXPECT_EQ(RoleData::inst().gold(), 0);

    auto stack = make<ItemData>();
    stack->itemId = 11;
    stack->amount = 3;
    center.appendItemData(stack);
    // Takes 2 from the stack of 3 and leaves 1. The next call brings it to 0, and a stack at 0 is
    // erased instead of being kept empty.
    center.delItemData(11, 2);
    EXPECT_EQ(center.itemIdDic.at(11)->amount, 1);
    center.delItemData(11, 1);
    EXPECT_TRUE(center.itemIdDic.empty());
    // The stack is already gone; a removal for an unknown id has to pass without throwing.
    center.delItemData(11, 1);
}

namespace {

// The icon number equals the id, so the picture path that a cell shows tells which row it was
// drawn from.
Value itemRow(int id, int quality, int type = 1) {
    return Value::object({{"cfgItemId", id}, {"name", "道具"}, {"icon", id}, {"quality", quality}, {"type", type}});
}

// Builds a reward of a single stack. The amount is the total that the stack shall have afterwards,
// so a test has to count in what is already held.
Value itemEntry(int cfgId, int id, int amount) {
    return Value::object(
        {{"itemRewardList", Value::list({Value::object({{"cfgId", cfgId}, {"id", id}, {"amount", amount}})})}});
}

}  // namespace

/// The store with the bag's 64 cells and the character screen's 8 registered, as the two screens leave them.
class ItemCellsTest : public PlayerFixture {
protected:
    // Cells are numbered from 1, and free ones are given out from the lowest number up, which is
    // what lets the tests name the cell they expect. Row 3105 is the only item of type 9, and the
    // card row has no quality; both matter for how a cell draws them.
    ItemCellsTest() {
        tables({{"cfg_item", Value::list({itemRow(1001, 3), itemRow(1002, 1), itemRow(1003, 2), itemRow(3105, 4, 9)})},
                {"cfg_equipment",
                 Value::list(
                     {Value::object({{"cfgEquipmentId", 3101}, {"name", "青锋剑"}, {"icon", 3101}, {"quality", 5}})})},
                {"cfg_card", Value::list({Value::object({{"cfgCardId", 40}, {"name", "符"}, {"icon", 40}})})}});
        for (int i = 1; i <= 64; ++i) center.registerItemGrid(i, make<Grid>());
        for (int part = 1; part <= 8; ++part) {
            auto grid = make<Grid>();
            grid->index = part;
            center.registerEquipGrid(part, grid);
        }
    }

    // Only stores the stack. It gets no cell until it is passed to addItem, so tests can create
    // stacks that are held but not shown.
    Ref<ItemData> stack(int id, int cfgId, int amount) {
        auto item = make<ItemData>();
        item->itemId = id;
        item->cfgItemId = cfgId;
        item->amount = amount;
        center.appendItemData(item);
        return item;
    }

    // Stores a piece without a cell, like stack(); addEquipment gives it one by its id. The level
    // matters to cells, which show it as a mark.
    Ref<EquipmentData> piece(int id, int level = 0) {
        auto eqp = make<EquipmentData>();
        eqp->equipmentId = id;
        eqp->cfgEquipmentId = 3101;
        eqp->level = level;
        center.appendEquipData(eqp);
        return eqp;
    }

    // Both touches use the same touch id and the same point, so together they form one press
    // without a drag.
    void tap() {
        stage->touchBegin(0, {50, 50});
        stage->touchEnd(0, {50, 50});
    }
    const Grid& cell(int index) { return *center.itemGridDic.at(index); }
    // Returns an empty string for a hidden text, even if old digits are still in it, so a test
    // compares what the player would see.
    static std::string amountOf(const Grid& grid) {
        auto text = grid.skin()->part<TextField>("amount");
        return text->visible() ? text->text() : "";
    }

    // Default member initialisers run before the constructor body, wherever the member is
    // declared, so the constructor above can already use this reference.
    ItemCenter& center = ItemCenter::inst();
};

TEST_F(ItemCellsTest, ACellShowsEachKindWithItsPictureFrameAndMarks) {
    // The piece must be in the store first: setIcon is given no level, so the expected "+2" can
    // only be found through the id 501.
    piece(501, 2);
    struct Case {
        int cfgId, amount, type, onlyId;
        bool band;
        const char *picture, *frame, *amountText, *level;
        bool badge;
    };
    // A stack of 1 shows no number, unlike a stack of 5. The item of type 9 takes its picture from
    // the equipment folder and carries the fragment badge. The card's row has no quality, so it
    // gets frame 0.
    const Case cases[] = {
        {1001, 5, Grid::ITEM, 11, true, "assets/icon/item/1001.png", "assets/quality/3.png", "5", "", false},
        {1002, 1, Grid::ITEM, 12, false, "assets/icon/item/1002.png", "assets/quality/1.png", "", "", false},
        {3105, 2, Grid::ITEM, 13, false, "assets/icon/equip/3105.png", "assets/quality/4.png", "2", "", true},
        {3101, 1, Grid::EQUIPMENT, 501, false, "assets/icon/equip/3101.png", "assets/quality/5.png", "", "+2", false},
        {40, 0, Grid::CARD, 301, false, "assets/icon/card/40.png", "assets/quality/0.png", "", "", false},
    };
    for (const auto& c : cases) {
        auto grid = make<Grid>();
        grid->setIcon(c.cfgId, c.amount, c.type, c.onlyId, c.band);
        // Asserted because picture() is null while a cell shows nothing, and the next line would
        // dereference it.
        ASSERT_TRUE(grid->hasIcon()) << c.cfgId;
        EXPECT_EQ(grid->picture()->url(), c.picture);
        EXPECT_EQ(grid->frame()->url(), c.frame);
        EXPECT_EQ(amountOf(*grid), c.amountText) << c.cfgId;
        auto level = grid->skin()->part<TextField>("level");
        EXPECT_EQ(level->visible() ? level->text() : "", c.level) << c.cfgId;
        EXPECT_EQ(grid->skin()->part<Clip>("lock")->visible(), c.band) << c.cfgId;
        EXPECT_EQ(grid->skin()->part<Clip>("fragment")->visible(), c.badge) << c.cfgId;
        EXPECT_EQ(grid->itemId, c.onlyId);
    }

    auto grid = make<Grid>();
    grid->setIcon(9999, 3, Grid::ITEM, 14);
    EXPECT_FALSE(grid->hasIcon()) << "a row missing from its table shows nothing";
    EXPECT_EQ(grid->itemId, 0);
    grid->setIcon(1002, 1, Grid::ITEM, 12);
    // setIcon hides an amount of 1, but updataAmount writes and shows whatever it is given.
    grid->updataAmount(1);
    EXPECT_EQ(amountOf(*grid), "1") << "a written amount shows even at 1";
    grid->removeIcon(true);
    EXPECT_FALSE(grid->hasIcon());
    EXPECT_EQ(grid->itemId, 0);
    EXPECT_FALSE(grid->picture());
}

// A press hands the cell's record to ItemManager, where the tips read it. The test also covers the
// kind of cell that must stay silent.
TEST_F(ItemCellsTest, PressingAShownCellMarksItForTheTips) {
    auto grid = stage->addChild(make<Grid>());
    grid->setIcon(1001, 3, Grid::ITEM, 11);
    tap();
    EXPECT_EQ(ItemManager::inst().currentItemId, 11);
    EXPECT_EQ(ItemManager::inst().currentCfgItemId, 1001);

    auto other = make<EquipmentData>();
    other->cfgEquipmentId = 3101;
    other->level = 4;
    other->equipmentId = 777;
    grid->removeIcon();
    // The piece is passed in whole and is not in the player's store, so its level has to come from
    // the record itself and not from a lookup by id 777.
    grid->setOtherRoleEqpIcon(*other);
    tap();
    EXPECT_EQ(ItemManager::inst().currentItemId, 11) << "another player's piece answers no press";
    EXPECT_EQ(grid->skin()->part<TextField>("level")->text(), "+4");
}

TEST_F(ItemCellsTest, ARewardRaisesTheStacksOwnCellAndUsesLowerIt) {
    // Storing and then placing the stack gives it cell 1, the lowest free one.
    center.addItem(stack(11, 1001, 5));
    center.getReward(itemEntry(1001, 11, 8));
    EXPECT_EQ(amountOf(cell(1)), "8");
    EXPECT_FALSE(center.heldBy(center.itemGridDic.at(2))) << "no second cell";
    EXPECT_EQ(toasts().back(), "获得道具: 道具*3");

    // Two uses of one piece each bring the 8 down to 6, and store and cell have to agree at the
    // end.
    center.removeItem(11, 1);
    center.removeItem(11, 1);
    EXPECT_EQ(center.itemIdDic.at(11)->amount, 6);
    EXPECT_EQ(amountOf(cell(1)), "6");
}

TEST_F(ItemCellsTest, AUsedUpStackKeepsItsCellTakenUntilTheBagIsCleared) {
    center.addItem(stack(11, 1001, 2));
    // Using up the stack erases it from the store and blanks its cell, but the cell stays assigned
    // to id 11.
    center.removeItem(11, 2);
    EXPECT_FALSE(center.itemIdDic.count(11));
    EXPECT_FALSE(cell(1).hasIcon());

    center.getReward(itemEntry(1002, 12, 1));
    EXPECT_EQ(cell(2).itemId, 12) << "the blank cell is still taken";
    center.getReward(itemEntry(1001, 11, 4));
    EXPECT_TRUE(cell(1).hasIcon()) << "the stack gained again shows in its old cell";
    EXPECT_EQ(amountOf(cell(1)), "4");

    // Each call clears the cells of one kind of record. Together they drop the icons and also the
    // assignments, which using up a stack does not do.
    center.cleanGridItem();
    center.cleanGridEquip();
    center.cleanGridCard();
    for (const auto& [index, grid] : center.itemGridDic) EXPECT_FALSE(grid->hasIcon() || center.heldBy(grid));
}

TEST_F(ItemCellsTest, LoweringAStackNoCellHoldsStillChangesTheStore) {
    // The return value is ignored and addItem is not called, so the stack is in the store but has
    // no cell to update.
    stack(11, 1001, 5);
    center.removeItem(11, 2);
    EXPECT_EQ(center.itemIdDic.at(11)->amount, 3);
    center.removeItem(11, 3);
    EXPECT_FALSE(center.itemIdDic.count(11));
    center.removeItem(11, 1);
    EXPECT_FALSE(cell(1).hasIcon());
}

TEST_F(ItemCellsTest, StacksPassCellsOfOtherRecordsAndAFullBagShowsNoMore) {
    piece(501);
    // The piece takes cell 1, so the stack that follows has to go to cell 2: all kinds share the
    // same 64 cells.
    center.addEquipment(501);
    center.addItem(stack(11, 1001, 1));
    EXPECT_EQ(cell(2).itemId, 11);
    center.addItem(stack(12, 9999, 1));
    EXPECT_FALSE(center.heldBy(center.itemGridDic.at(3))) << "a stack whose row is missing holds no cell";
    // Ids 100 to 161 are 62 stacks, exactly enough for cells 3 to 64. That cell 3 is among them
    // shows that the stack without a row did not use it up.
    for (int id = 100; id < 162; ++id) center.addItem(stack(id, 1002, 1));
    EXPECT_EQ(cell(64).itemId, 161);
    // With all 64 cells taken, the stack is stored but shown nowhere, and no other stack is pushed
    // out.
    center.addItem(stack(200, 1002, 1));
    for (const auto& [index, grid] : center.itemGridDic) EXPECT_NE(grid->itemId, 200);
    EXPECT_TRUE(center.itemIdDic.count(200));
}

TEST_F(ItemCellsTest, EquipmentMovesBetweenTheBagAndTheHero) {
    piece(501, 3);
    piece(502);
    center.addEquipment(501);
    center.addEquipment(502);
    // There is no piece 999 in the store, so the call does nothing and uses no cell.
    center.addEquipment(999);
    EXPECT_EQ(cell(1).itemId, 501);
    EXPECT_EQ(cell(2).itemId, 502);

    // With false the piece only leaves its cell and stays in the store, as when it moves
    // elsewhere.
    center.removeEquip(502, false);
    EXPECT_FALSE(cell(2).hasIcon());
    EXPECT_TRUE(center.equipmentIdDic.count(502));
    center.removeEquip(502, true);
    EXPECT_TRUE(center.equipmentIdDic.count(502)) << "a piece no cell holds stays in the store";

    center.equipmentIdDic.at(501)->isEquip = true;
    center.removeEquip(501, false);
    // Putting a piece on writes its id to HeroManager's slot map and also fills the character cell
    // registered for that part, so both must be checked.
    center.addEquipToRole(501, 5);
    EXPECT_EQ(HeroManager::inst().equipeDownDic.at(5), 501);
    EXPECT_EQ(center.equipGridDic.at(5)->itemId, 501);
    center.addEquipment(502);
    EXPECT_EQ(cell(1).itemId, 502) << "the worn piece's cell is free again";

    // Looks for the character cell that shows the piece, blanks it and only then clears the worn
    // flag.
    center.removeEquipInRole(501);
    EXPECT_FALSE(center.equipGridDic.at(5)->hasIcon());
    EXPECT_FALSE(center.equipmentIdDic.at(501)->isEquip);
    // The flag is set by hand while piece 502 sits in the bag. No character cell is found for it,
    // so the flag is left alone.
    center.equipmentIdDic.at(502)->isEquip = true;
    center.removeEquipInRole(502);
    EXPECT_TRUE(center.equipmentIdDic.at(502)->isEquip) << "no character cell showed it";
}

TEST_F(ItemCellsTest, ANewCellInPlaceOfAnOldOneStartsEmptyAndResetForgetsAll) {
    center.addItem(stack(11, 1001, 1));
    // Holds on to the old cell, since the center lets go of it once another is registered under
    // the same number.
    Ref<Grid> old = center.itemGridDic.at(1);
    center.registerItemGrid(1, make<Grid>());
    EXPECT_FALSE(center.heldBy(old));
    // The stack lost its place together with the old cell, so adding it again puts it into the new
    // cell 1.
    center.addItem(center.itemIdDic.at(11));
    EXPECT_EQ(cell(1).itemId, 11);

    // Drops the registered cells along with the records, so after a reset the screens have to
    // register their cells again before anything can be shown.
    center.reset();
    EXPECT_TRUE(center.itemGridDic.empty() && center.equipGridDic.empty() && center.itemIconDic.empty());
    EXPECT_TRUE(center.itemIdDic.empty());
}
