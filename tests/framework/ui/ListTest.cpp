/*
 * Checks paging, item events, selection and radio grouping of a list whose skin holds four cells.
 * list() builds the component, fills a collection with numbered items and draws one frame; page()
 * then reads back which item each cell shows. Cells register themselves as they are made, so a
 * test can get from a skin, which is what the list hands out, to the renderer behind it. Changes
 * to pages or data are followed by a frame before the cells are read. The last tests work on the
 * cells' radio groups directly.
 */
#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "framework/ui/controls/List.h"
#include "framework/ui/controls/RadioButtonGroup.h"
#include "framework/ui/controls/RadionCellRenderer.h"
#include "framework/ui/events/ListEvent.h"
#include "platform/core/Runtime.h"

namespace {

struct Item : Object {
    explicit Item(int n) : n(n) {}
    int n;
};

// The two vectors grow together for list events, but changed() adds a type alone, so they line up
// only while no change event is recorded.
class Heard : public Object {
public:
    std::vector<std::string> types;
    std::vector<int> indexes;
    void heard(ListEvent& e) {
        types.push_back(e.type());
        indexes.push_back(e.index());
    }
    void changed() { types.push_back("change"); }
};

// Radio cells that the test can find again by their skins.
class Cell;
// Held by the current Runtime as a single instance, so cells and tests reach the same register
// without passing it around. The references are weak: being listed here does not keep a cell
// alive.
struct MadeCells : Object {
    std::vector<Weak<Cell>> cells;
};

class Cell : public RadionCellRenderer {
public:
    Cell(Made made, Ref<Clip> skin) : RadionCellRenderer(made, std::move(skin)) {
        Runtime::current().single<MadeCells>().cells.emplace_back(this);
    }
    // Compares skins by identity and passes over cells that are gone. The result is null when no
    // live cell wears the skin, and page() relies on finding one.
    static Ref<Cell> of(const Ref<Clip>& skin) {
        for (const auto& weak : Runtime::current().single<MadeCells>().cells)
            if (auto cell = weak.lock(); cell && cell->display() == skin) return cell;
        return nullptr;
    }
    // -1 stands for a cell without an Item, which keeps it apart from item 0.
    int shown() const {
        auto item = data().as<Item>();
        return item ? item->n : -1;
    }
};

}  // namespace

class PagedList : public SkinFixture {
protected:
    PagedList() {
        std::string cells;
        // Cells stand at y 0, 40, 80 and 120 and are 30 high, so a tap at y 15 hits cell 0 and one
        // at y 95 hits cell 2, while 30 to 40 is a gap.
        for (int i = 0; i < 4; ++i)
            cells += R"(<clip name="cell)" + std::to_string(i) + R"(" y=")" + std::to_string(i * 40) + R"(">)" +
                     rect("face", 0, 0, 100, 30) + "</clip>";
        skin("list", R"(<clip name="listHolder">)" + cells + "</clip>");
    }

    Ref<List> list(int items, int scrollSize = 0) {
        auto l = UIComponent::create<List>("t/list");
        l->setCellRenderer<Cell>();
        // Has to come before the data provider: the page count is not worked out again when the
        // scroll size changes later. A scroll size of 0 means the list keeps its own.
        if (scrollSize) l->setScrollSize(scrollSize);
        collection = make<ArrayCollection>();
        for (int i = 0; i < items; ++i) collection->addItem(make<Item>(i));
        l->setDataProvider(collection);
        stage->addChild(l->display());
        for (const char* type : {ListEvent::ITEM_CLICK, ListEvent::ITEM_MOUSE_DOWN})
            l->on(type, heard.get(), &Heard::heard);
        frame();
        return l;
    }
    std::vector<int> page(const Ref<List>& l) {
        std::vector<int> items;
        for (int i = 0; i < l->pageSize(); ++i) items.push_back(Cell::of(l->getCellRendererByIndex(i))->shown());
        return items;
    }
    void tap(double x, double y) {
        turn([&] { stage->touchBegin(1, {x, y}); });
        turn([&] { stage->touchEnd(1, {x, y}); });
    }

    Ref<ArrayCollection> collection;
    Ref<Heard> heard = make<Heard>();
};

TEST_F(PagedList, PagesAdvanceByTheScrollSizeAndMayOverlap) {
    struct Case {
        int items;
        int scrollSize;
        int pages;
        std::vector<int> last;
    };
    // Without a scroll size a page advances by its four cells, so 9 items make pages from 0, 4 and
    // 8, the last with three empty cells. With a scroll size of 1, pages start at 0 to 5, six in
    // all, and the last shows 5 to 8. No items still count as one page.
    for (const Case& c : {Case{9, 0, 3, {8, -1, -1, -1}}, Case{9, 1, 6, {5, 6, 7, 8}}, Case{4, 0, 1, {0, 1, 2, 3}},
                          Case{0, 0, 1, {-1, -1, -1, -1}}}) {
        auto l = list(c.items, c.scrollSize);
        EXPECT_EQ(l->totalPage(), c.pages) << c.items << "/" << c.scrollSize;
        l->setCurrentPage(c.pages);
        frame();
        EXPECT_EQ(page(l), c.last) << c.items << "/" << c.scrollSize;
        stage->removeChildren();
    }
}

TEST_F(PagedList, PagesOutsideTheRangeAreRefusedAndShrinkingGoesBackToTheFirst) {
    auto l = list(9);
    // Both ends are tried: 0 and 4 lie just outside pages 1 to 3. The page stays as it was instead
    // of moving to the nearest one.
    l->setCurrentPage(0);
    l->setCurrentPage(4);
    EXPECT_EQ(l->currentPage(), 1);
    l->setCurrentPage(3);
    l->setScrollSize(2);
    frame();
    EXPECT_EQ(l->totalPage(), 3) << "a later scroll size leaves the count";
    // The new scroll size still moves the start of the page: (3 - 1) * 2 = 4.
    EXPECT_EQ(page(l), (std::vector<int>{4, 5, 6, 7}));

    collection->replaceItemAt(make<Item>(40), 4);
    frame();
    EXPECT_EQ(page(l)[0], 40);
    EXPECT_EQ(l->currentPage(), 3);
    // Takes out items 0 to 3 and the replaced one at index 4. The four left fill one page, so page
    // 3 no longer exists and the list returns to page 1.
    for (int i = 0; i < 5; ++i) collection->removeItemAt(0);
    frame();
    EXPECT_EQ(l->currentPage(), 1);
    EXPECT_EQ(page(l), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(PagedList, ACellReportsItsItemUnlessTheListIsDisabledOrDragging) {
    auto l = list(9);
    l->setCurrentPage(2);
    frame();
    tap(50, 95);
    EXPECT_EQ(heard->types, (std::vector<std::string>{"item_mouse_down", "itemClick"}));
    // The index is the cell's place on the page, not in the collection: cell 2 of page 2 shows
    // item 6 but reports 2.
    EXPECT_EQ(heard->indexes, (std::vector<int>{2, 2}));

    heard->types.clear();
    l->setEnabled(false);
    EXPECT_FALSE(Cell::of(l->getCellRendererByIndex(0))->enabled());
    tap(50, 15);
    l->setEnabled(true);
    EXPECT_TRUE(Cell::of(l->getCellRendererByIndex(0))->enabled());
    // Set by hand to stand for a drag in progress. The list is enabled again by now, so this flag
    // alone must silence the tap.
    l->isMoving = true;
    tap(50, 15);
    EXPECT_TRUE(heard->types.empty());
}

// Routes a cell's double click to the list, which the list itself leaves unrouted.
class DoubleClicks : public List {
public:
    using List::List;
    // Listeners here need a public member, and this one passes the event on to the handler
    // inherited from List.
    void doubleClicked(Event& e) { handleCellRendererDoubleClick(e); }
};

TEST_F(PagedList, ADoubleClickedCellReportsItsItem) {
    auto l = UIComponent::create<DoubleClicks>("t/list");
    l->setCellRenderer<Cell>();
    collection = make<ArrayCollection>();
    for (int i = 0; i < 9; ++i) collection->addItem(make<Item>(i));
    l->setDataProvider(collection);
    stage->addChild(l->display());
    l->setCurrentPage(2);
    frame();
    l->on(ListEvent::ITEM_DOUBLE_CLICK, heard.get(), &Heard::heard);
    auto cell = Cell::of(l->getCellRendererByIndex(1));
    cell->on(MouseEvent::DOUBLE_CLICK, l.get(), &DoubleClicks::doubleClicked);
    MouseEvent twice(MouseEvent::DOUBLE_CLICK, 0, 0);
    // Dispatched on the cell itself, so no pair of timed taps is needed.
    cell->dispatch(twice);
    EXPECT_EQ(heard->types, (std::vector<std::string>{"itemDoubleClick"}));
    // Cell 1 of page 2 shows item 5, and again the place on the page is reported.
    EXPECT_EQ(heard->indexes, (std::vector<int>{1}));
}

TEST_F(PagedList, ASelectableListFollowsItsRadioCells) {
    auto l = list(4);
    l->setSelectable(true);
    l->setSelectedIndex(2);
    frame();
    EXPECT_TRUE(Cell::of(l->getCellRendererByIndex(2))->selected());
    EXPECT_EQ(l->selectedItem().as<Item>()->n, 2);

    // Cell 0 takes the selection and its radio group releases cell 2, without the test setting an
    // index.
    tap(50, 15);
    EXPECT_EQ(l->selectedIndex(), 0) << "the cell is selected before the list reports the click";
    EXPECT_FALSE(Cell::of(l->getCellRendererByIndex(2))->selected());
    EXPECT_EQ(heard->types.back(), "itemClick");

    // Turning selection off also drops the current choice, in the list as well as in the cell.
    l->setSelectable(false);
    frame();
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_FALSE(l->selectedItem());
    EXPECT_FALSE(Cell::of(l->getCellRendererByIndex(0))->selected());
}

TEST_F(PagedList, CellsLeaveTheirGroupWithTheStageAndComeBack) {
    auto l = list(4);
    auto first = Cell::of(l->getCellRendererByIndex(0));
    // Holding the group keeps it readable after its cells have left, which is how the count of 0
    // can be checked.
    auto group = RadioButtonGroup::getGroup(first->groupName());
    EXPECT_EQ(group->numRadioButtons(), 4);
    stage->removeChild(l->display().get());
    EXPECT_EQ(group->numRadioButtons(), 0);
    EXPECT_EQ(first->groupName(), "");
    stage->addChild(l->display());
    // Looked up by the cell's present name, because the name was emptied when the list left the
    // stage.
    EXPECT_EQ(RadioButtonGroup::getGroup(first->groupName())->numRadioButtons(), 4);
}

class RadioGroup : public PagedList {};

TEST_F(RadioGroup, OnlyAGroupThatMayStandEmptyTakesRepeatsAndNothing) {
    auto l = list(4);
    auto name = Cell::of(l->getCellRendererByIndex(0))->groupName();
    auto loose = RadioButtonGroup::getGroup(name);
    // Made directly, not through getGroup(), so it has the default behaviour, while the list's own
    // group is the one that may stand empty.
    auto strict = make<RadioButtonGroup>("strict");
    auto second = Cell::of(l->getCellRendererByIndex(1));
    auto third = Cell::of(l->getCellRendererByIndex(2));
    // Moves cells 1 and 2 across, leaving 0 and 3 behind, so both groups have buttons to choose
    // from and no cell belongs to two.
    loose->removeRadioButton(second.get());
    loose->removeRadioButton(third.get());
    strict->addRadioButton(second.get());
    strict->addRadioButton(third.get());
    EXPECT_EQ(strict->numRadioButtons(), 2);

    for (auto group : {loose, strict}) {
        group->on(Event::CHANGE, heard.get(), &Heard::changed);
        group->setSelectedData(group->getRadioButtonAt(0)->value());
        group->setSelectedData(group->getRadioButtonAt(0)->value());
        group->setSelection(nullptr);
        group->setSelectedData(make<Item>(99));
    }
    // The loose group reports the first choice, its repeat and the clearing, the strict one just
    // the first choice. Item 99 belongs to no button and changes neither.
    EXPECT_EQ(std::count(heard->types.begin(), heard->types.end(), "change"), 3 + 1);
    EXPECT_EQ(strict->selection(), second.get()) << "the strict group never stood empty";
    EXPECT_TRUE(second->selected());
}

TEST_F(RadioGroup, TheSweepOfEmptyGroupsSparesTheOneItReturns) {
    // The returned references are dropped at once, so these groups are empty and ready to be
    // swept.
    for (int i = 1; i < 30; ++i) RadioButtonGroup::getGroup("g" + std::to_string(i));
    auto kept = RadioButtonGroup::getGroup("g30");
    // g30 is empty too. If the sweep took it along, this lookup would make a second group under
    // the same name.
    EXPECT_EQ(RadioButtonGroup::getGroup("g30"), kept);
}
