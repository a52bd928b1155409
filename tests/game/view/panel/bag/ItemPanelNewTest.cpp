/*
 * Works the bag as a player does, with touches on the stage, so that hit testing, page swipes and
 * the tips lying over the bag all take part. The fixture fills ItemCenter first and then opens the
 * panel, which lays the records out in numbered cells. A swipe only starts a glide: the page index
 * changes when the glide ends, so the tests step the clock before they read it. Cells are checked
 * by the configuration ids they show, taps by the record last tipped.
 */
#include "../../../DocumentFixture.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/assets/LoadManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Grid.h"
#include "game/view/panel/bag/ItemPanelNew.h"
#include "platform/display/Stage.h"
#include "platform/net/EventPump.h"

namespace {

Value itemRow(int id) {
    return Value::object({{"cfgItemId", id}, {"name", "道具"}, {"icon", id}, {"quality", 2}, {"type", 1}});
}

Value equipRow(int id) {
    return Value::object({{"cfgEquipmentId", id}, {"name", "剑"}, {"icon", id}, {"quality", 3}, {"type", 1}});
}

// Bounds need not start at the object's origin, so the offset of the rectangle goes into the
// middle before it is turned into a stage point.
Point middle(const DisplayObject& o) {
    Rect r = o.bounds(nullptr);
    return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
}

// Hears the load queue's answers, to know when the pictures the cells asked for have come.
class Answers : public Object {
public:
    void got(const Loaded&) { ++count; }
    std::size_t count = 0;
};

}  // namespace

/// The bag opened over the world map from a store of three stacks and two pieces, one of them worn.
class ItemPanelNewTest : public DocumentFixture {
protected:
    // The order matters: the tables describe the records, the world map must be on the document
    // object to hold the panel, and the store must be full before the bag lays out its cells.
    ItemPanelNewTest() {
        tables({{"cfg_item", Value::list({itemRow(30), itemRow(200), itemRow(1001)})},
                {"cfg_equipment", Value::list({equipRow(3101), equipRow(3201)})}});
        app->addChild(main);
        stack(1, 30, 3);
        stack(2, 200, 1);
        stack(3, 1001, 7);
        piece(501, 3201, false);
        piece(502, 3101, true);
        ui.openPanelInMain<ItemPanelNew>();
    }

    // This reaches the store only. A bag that is already open shows the new stack after
    // center.addItem.
    void stack(int id, int cfgId, int amount) {
        auto item = make<ItemData>();
        item->itemId = id;
        item->cfgItemId = cfgId;
        item->amount = amount;
        center.appendItemData(item);
    }
    void piece(int id, int cfgId, bool worn) {
        auto eqp = make<EquipmentData>();
        eqp->equipmentId = id;
        eqp->cfgEquipmentId = cfgId;
        eqp->isEquip = worn;
        center.appendEquipData(eqp);
    }

    Ref<ItemPanelNew> bag() const { return ui.getCurOpenPanel().as<ItemPanelNew>(); }
    Point cellAt(int index) const { return middle(*bag()->grid(index)); }
    void tap(Point p) {
        closeTips();
        stage->touchBegin(0, p);
        stage->touchEnd(0, p);
    }
    // A tip lies over the bag and takes every tap until the player closes it.
    void closeTips() {
        // A copy, because closing a tip takes it off the list being walked.
        std::vector<Ref<DisplayObject>> shown = app->children();
        for (const auto& child : shown)
            if (auto tip = child.as<Clip>(); tip && (tip->symbol() == "goodsAlert" || tip->symbol() == "equipAlert")) {
                Point close = middle(*tip->part<DisplayObject>("closeBtn"));
                stage->touchBegin(0, close);
                stage->touchEnd(0, close);
            }
    }
    void tapPart(const char* name) { tap(middle(*bag()->skin()->part<DisplayObject>(name))); }
    // The finger moves in two equal steps straight up or down; a negative dy pulls the strip up
    // towards the next page.
    void swipe(double dy) {
        Point from{300, 500};
        stage->touchBegin(0, from);
        stage->touchMove(0, {from.x, from.y + dy / 2});
        stage->touchMove(0, {from.x, from.y + dy});
        stage->touchEnd(0, {from.x, from.y + dy});
    }
    // A glide lasts 800, and the two frames more make sure its end has been handled.
    void glide() { step(800 + 2 * FRAME); }
    std::vector<int> shown() const {
        std::vector<int> ids;
        // Cells count from 1 to 64, and those without a picture are left out.
        for (int i = 1; i <= 64; ++i)
            if (bag()->grid(i)->hasIcon()) ids.push_back(bag()->grid(i)->cfgId());
        return ids;
    }
    // The bag remembers the last record it tipped even after the tip is closed. An unchanged id
    // therefore means that the latest tap opened nothing new, and 0 that nothing has been opened
    // yet.
    int tippedId() const {
        const Ref<Record>& record = bag()->tipped();
        if (auto item = record.as<ItemData>()) return item->itemId;
        if (auto eqp = record.as<EquipmentData>()) return eqp->equipmentId;
        return 0;
    }

    UIManager& ui = UIManager::inst();
    ItemCenter& center = ItemCenter::inst();
    Ref<Main> main = make<Main>();
};

TEST_F(ItemPanelNewTest, TabsFillTheCellsInTextOrderAndShowOnlyUnwornEquipment) {
    // Ids are compared as text, so "1001" comes before "200" and "200" before "30", the reverse of
    // their order as numbers.
    EXPECT_EQ(shown(), (std::vector<int>{1001, 200, 30}));
    // The bag is moved off its first page so that the tab can be seen to return to it.
    swipe(-40);
    glide();
    ASSERT_EQ(bag()->pageIndex(), 1);

    tapPart("type_2");
    // Piece 502 is worn and so does not appear.
    EXPECT_EQ(shown(), (std::vector<int>{3201}));
    EXPECT_EQ(bag()->pageIndex(), 0);
    EXPECT_EQ(center.heldBy(bag()->grid(2)), Ref<Record>()) << "the stacks' cells were cleared";

    tapPart("type_1");
    EXPECT_EQ(shown(), (std::vector<int>{1001, 200, 30}));
    stack(4, 200, 1);
    // A new stack goes into the next free cell, even though 200 belongs before 30. Only the
    // collate button sorts it into place.
    center.addItem(center.itemIdDic.at(4));
    EXPECT_EQ(shown(), (std::vector<int>{1001, 200, 30, 200}));
    tapPart("collateBtn");
    EXPECT_EQ(shown(), (std::vector<int>{1001, 200, 200, 30}));
}

TEST_F(ItemPanelNewTest, ASwipeOfMoreThanTenPixelsGlidesOnePageWithinTheEnds) {
    // 11 pixels turn the page and 10 do not. A pull back on page 0 or onward on page 3 stays where
    // it is.
    struct Case {
        double dy;
        int before, after;
    } cases[] = {{-11, 0, 1}, {-10, 0, 0}, {30, 0, 0}, {-60, 2, 3}, {-60, 3, 3}, {60, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        while (bag()->pageIndex() < c.before) swipe(-60), glide();
        while (bag()->pageIndex() > c.before) swipe(60), glide();
        swipe(c.dy);
        step(400);
        EXPECT_EQ(bag()->pageIndex(), c.before) << "the page changes when the glide ends";
        glide();
        EXPECT_EQ(bag()->pageIndex(), c.after);
        // A page is 490 high and the strip rests at 150, so page 3 puts it at 150 - 1470 = -1320.
        EXPECT_DOUBLE_EQ(bag()->skin()->part<DisplayObject>("list")->y(), 150 - 490 * c.after);
    }
}

TEST_F(ItemPanelNewTest, APressMidGlideLandsOnThePageAndATabCancelsTheGlide) {
    swipe(-40);
    // 300 of the glide's 800 have passed, so the strip is between two pages when the next press
    // comes.
    step(300);
    tap({300, 500});
    EXPECT_EQ(bag()->pageIndex(), 1);
    EXPECT_DOUBLE_EQ(bag()->skin()->part<DisplayObject>("list")->y(), 150 - 490);
    EXPECT_FALSE(bag()->tipped()) << "the cell under the finger had moved on with the strip";

    swipe(-40);
    step(300);
    tapPart("type_2");
    glide();
    // The glide cut short was heading for the next page. Had it run on after the tab, it would
    // have carried the new tab's cells off their first page.
    EXPECT_EQ(bag()->pageIndex(), 0);
    EXPECT_DOUBLE_EQ(bag()->skin()->part<DisplayObject>("list")->y(), 150);
}

TEST_F(ItemPanelNewTest, ATapOpensWhatItsCellHoldsButNotAfterADrag) {
    Point first = cellAt(1);
    stage->touchBegin(0, cellAt(2));
    // The finger goes 25 away and comes back, so it is released on the cell it pressed. The drag
    // alone must rule out the tap.
    stage->touchMove(0, {cellAt(2).x, cellAt(2).y + 25});
    stage->touchEnd(0, cellAt(2));
    EXPECT_EQ(tippedId(), 0) << "a press that dragged opens nothing";

    // 46 from the middle both ways is still taken by the first cell, which holds stack 3.
    tap({first.x + 46, first.y + 46});
    EXPECT_EQ(tippedId(), 3) << "the cell's margin counts as the cell";
    closeTips();
    // A press on one cell released on another must not upset the next tap, which opens stack 1
    // from the third cell.
    stage->touchBegin(0, cellAt(2));
    stage->touchEnd(0, cellAt(3));
    tap(cellAt(3));
    EXPECT_EQ(tippedId(), 1);

    // Stack 2 has an amount of 1, so this uses it up while the bag is open.
    center.removeItem(2, 1);
    tap(cellAt(2));
    EXPECT_EQ(tippedId(), 1) << "a used-up stack's cell opens nothing";
    center.removeItem(3, 7);
    // Taken straight out of the store's map, without the call that would tell the bag.
    center.itemIdDic.erase(1);
    tap(cellAt(3));
    EXPECT_EQ(tippedId(), 1) << "nor does a stack the store no longer has";
}

// The bag has just opened and its pictures are still coming: the cell's frame arrives while the finger is down on
// its picture, and the tap is still the cell's.
TEST_F(ItemPanelNewTest, ATapOpensItsCellWhenAPictureArrivesBeforeTheRelease) {
    const Ref<Grid>& cell = bag()->grid(1);
    ASSERT_TRUE(cell->hasIcon());
    auto arrive = [](IconLoader& view) { view.content().setPixels(make<Pixels>(90, 90)); };
    // The picture has to be there before the press, so that the finger comes down on it; the frame
    // then arrives with the finger still down.
    arrive(*cell->picture());
    stage->touchBegin(0, cellAt(1));
    turn([&] { arrive(*cell->frame()); });
    stage->touchEnd(0, cellAt(1));
    EXPECT_EQ(tippedId(), cell->itemId);
}

// Left on the stacks' second page, the bag shows the first piece for the guide to light, and a tap at the lit
// cell's middle is the cell's own.
TEST_F(ItemPanelNewTest, TheGuidesFirstCellIsTheFirstPieceWhereverTheBagWasLeft) {
    swipe(-60);
    glide();
    ASSERT_EQ(bag()->pageIndex(), 1);
    bag()->bagGuideBtn("item");
    EXPECT_EQ(bag()->pageKind(), ItemPanelNew::EQUIPMENT);
    EXPECT_EQ(bag()->pageIndex(), 0);
    EXPECT_EQ(shown(), (std::vector<int>{3201}));
    EXPECT_EQ(main->litControl().get(), bag()->grid(1)->parent());
    DisplayObject* hit = stage->hitTarget(cellAt(1));
    bool inCell = false;
    // The touch may land on a child of the cell, so the parents are walked up from what was hit
    // until the cell is found or the top is reached.
    for (auto* at = hit; at; at = at->parent()) inCell = inCell || at == bag()->grid(1).get();
    EXPECT_TRUE(inCell) << "the cell is covered";
    tap(cellAt(1));
    EXPECT_EQ(tippedId(), 501);
}

TEST_F(ItemPanelNewTest, TheGuidesLocksKeepTheCloseButtonWorking) {
    // While the guide points at the item, the bag must not be swiped away from the lit cell.
    bag()->bagGuideBtn("item");
    swipe(-60);
    glide();
    EXPECT_EQ(bag()->pageIndex(), 0);
    // Now the guide wants the bag closed, so cells and tabs stop answering and only the close
    // button works.
    bag()->bagGuideBtn("closeBtn");
    tap(cellAt(1));
    tapPart("type_1");
    EXPECT_EQ(tippedId(), 0);
    EXPECT_EQ(bag()->pageKind(), ItemPanelNew::EQUIPMENT);
    tap(middle(*bag()->skin()->part<DisplayObject>("closeBtn")));
    EXPECT_FALSE(ui.getCurOpenPanel());
    // The grids are kept in ItemCenter and outlive the panel, so closing it has to empty them.
    for (const auto& [index, grid] : center.itemGridDic) EXPECT_FALSE(grid->hasIcon());
}

TEST_F(ItemPanelNewTest, OpeningAndClosingTheBagLeavesNothingBehind) {
    // Closing comes first and opening second, so the bag is open at the end of each cycle and both
    // counts are taken in the same state.
    auto cycle = [&] {
        turn([&] { ui.openPanelInMain<ItemPanelNew>(true); });
        turn([&] { ui.openPanelInMain<ItemPanelNew>(); });
        step(FRAME);
    };
    cycle();
    // The first pictures are still on their way and keep their views alive until they come; from then on the
    // queue answers every cell at once.
    auto answers = make<Answers>();
    // The three stacks fill the first three cells. Each has a picture and a frame, which makes six
    // paths to wait for.
    std::vector<std::string> paths;
    for (int i = 1; i <= 3; ++i)
        for (const auto& view : {bag()->grid(i)->picture(), bag()->grid(i)->frame()})
            paths.push_back(Assets::validatePath(view->url()));
    for (const auto& path : paths) Assets::loadManager().load(path, {answers, &Answers::got});
    ASSERT_TRUE(EventPump::runUntil([&] { return answers->count >= paths.size(); }, 5000));
    turn([] {});

    // Taken after answers and paths were made, so they weigh the same in both counts.
    std::int64_t live = Object::liveCount();
    for (int i = 0; i < 200; ++i) cycle();
    EXPECT_EQ(Object::liveCount(), live);
}
