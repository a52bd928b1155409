/*
 * Drives drag panes, a two-position pager and a page indicator with simulated touches and checks
 * where their scroll windows come to rest. The fixture writes the skins, pane() puts a component
 * on the stage and registers one recorder for its events, and swipe() plays a finger gesture turn
 * by turn. Tests then read the window's offset right after the release, and again after some
 * frames have run the automatic movement. Window offsets run against the finger: a finger going
 * left raises x.
 */
#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "framework/ui/controls/DragBase.h"
#include "framework/ui/controls/MainContent.h"
#include "framework/ui/controls/PageIcon.h"
#include "framework/ui/events/DragEvent.h"

namespace {

// Keeps event types in the order they arrive, so a test can compare the whole sequence and notice
// an extra event as well as an absent one.
class Heard : public Object {
public:
    std::vector<std::string> types;
    void heard(Event& e) { types.push_back(e.type()); }
};

}  // namespace

class Drag : public SkinFixture {
protected:
    Drag() {
        skin("pane", rect("content", 0, 0, 900, 600));
        skin("pager", rect("content", 0, 0, 1700, 300));
        skin("dots", rect("left", 0, 0, 10, 10) + rect("right", 10, 0, 10, 10));
    }

    // Gives a 300 by 200 window on the skin. Over the 900 by 600 pane that leaves offsets of 0 to
    // 600 across and 0 to 400 down. The recorder listens on the stage, not on the component, so
    // one recorder serves whatever pane a test creates.
    template <class T>
    Ref<T> pane(const char* symbol, std::int32_t direction) {
        auto c = UIComponent::create<T>(symbol);
        c->setScrollWidth(300);
        c->setScrollHeight(200);
        c->dragDirction = direction;
        stage->addChild(c->display());
        for (const char* type : {DragEvent::DRAG_LEFT, DragEvent::DRAG_RIGHT, DragEvent::DRAG_UP, DragEvent::DRAG_DOWN,
                                 MainContent::POSI_CHANGE_START, MainContent::POSI_CHANGE_END})
            stage->on(type, heard.get(), &Heard::heard);
        return c;
    }
    // A finger from one point to another in even steps, then lifted.
    void swipe(Point from, Point to, int steps = 1, bool lift = true) {
        turn([&] { stage->touchBegin(1, from); });
        for (int i = 1; i <= steps; ++i)
            turn([&] {
                // Multiplies before dividing, so the last step lands on the end point. From 250 to
                // 190 in 5 steps the finger visits 238, 226, 214, 202 and 190. Every move gets its
                // own turn.
                stage->touchMove(1, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            });
        if (lift) turn([&] { stage->touchEnd(1, to); });
    }
    // A component without a scroll window reads as -1, -1, which a window resting at 0, 0 cannot
    // be mistaken for.
    Rect window(const Ref<UIComponent>& c) const { return c->display()->scrollRect().value_or(Rect{-1, -1, 0, 0}); }

    Ref<Heard> heard = make<Heard>();
};

TEST_F(Drag, WithoutADirectionTouchesAreIgnored) {
    auto c = pane<DragBase>("t/pane", DragBase::NONE);
    swipe({200, 100}, {100, 100}, 4);
    EXPECT_DOUBLE_EQ(window(c).x, 0);
    EXPECT_TRUE(heard->types.empty());
}

TEST_F(Drag, ATapLocksNoDirectionAndTurnsNoPage) {
    auto c = pane<DragBase>("t/pane", DragBase::ALL);
    // Three pixels of travel are too few to lock a direction, even though both axes are allowed
    // here.
    swipe({200, 100}, {197, 100});
    EXPECT_DOUBLE_EQ(window(c).x, 0);
    EXPECT_FALSE(c->isMoving);
    EXPECT_TRUE(heard->types.empty());
}

TEST_F(Drag, ReleasedBeforeTheStartItSpringsBackAndTurnsBack) {
    auto c = pane<DragBase>("t/pane", DragBase::HORIZONTAL);
    swipe({100, 100}, {140, 100});
    EXPECT_DOUBLE_EQ(window(c).x, -40);
    // The event is named after the way the window goes, not the finger: a finger moving right
    // takes the window left, to -40.
    EXPECT_EQ(heard->types, (std::vector<std::string>{"DRAG_LEFT"}));
    EXPECT_TRUE(c->autoMoving);
    frames(1);
    EXPECT_DOUBLE_EQ(window(c).x, -10) << "30 pixels a frame";
    frames(1);
    EXPECT_DOUBLE_EQ(window(c).x, 0);
    EXPECT_FALSE(c->autoMoving);
}

TEST_F(Drag, ReleasedInsideTheContentItCoastsOnAtTheLastStepsSpeed) {
    auto c = pane<DragBase>("t/pane", DragBase::HORIZONTAL);
    swipe({250, 100}, {190, 100}, 5);  // steps of 12 after the first one locks
    const double released = window(c).x;
    EXPECT_GT(released, 10);
    EXPECT_EQ(heard->types, (std::vector<std::string>{"DRAG_RIGHT"}));
    frames(1);
    EXPECT_DOUBLE_EQ(window(c).x, released + 12);
    frames(60);
    EXPECT_FALSE(c->autoMoving);
    // The furthest offset is content less window, 900 - 300 = 600.
    EXPECT_LE(window(c).x, 600) << "never past the end";
    EXPECT_GT(window(c).x, released + 12);
}

TEST_F(Drag, AVerticalCoastEndsAtItsTarget) {
    auto c = pane<DragBase>("t/pane", DragBase::VERTICAL);
    swipe({100, 100}, {100, 150});
    EXPECT_DOUBLE_EQ(window(c).y, -50);
    // A finger going down takes the window up, hence DRAG_UP at an offset of -50.
    EXPECT_EQ(heard->types, (std::vector<std::string>{"DRAG_UP"}));
    frames(3);
    EXPECT_DOUBLE_EQ(window(c).y, 0);
    EXPECT_FALSE(c->autoMoving);
}

TEST_F(Drag, ASecondFingerNeitherTakesOverNorEndsTheDrag) {
    auto c = pane<DragBase>("t/pane", DragBase::HORIZONTAL);
    // The last argument leaves finger 1 down, so the drag is still open when finger 2 arrives.
    swipe({200, 100}, {150, 100}, 1, false);
    turn([&] { stage->touchBegin(2, {50, 50}); });
    turn([&] { stage->touchEnd(2, {50, 50}); });
    EXPECT_TRUE(c->isMoving) << "still dragging";
    turn([&] { stage->touchMove(1, {140, 100}); });
    // Measured from where finger 1 started: 200 - 140 = 60. Had finger 2 taken over at x 50, the
    // offset would differ.
    EXPECT_DOUBLE_EQ(window(c).x, 60);
}

// Slow drags of two lengths, one far enough to change position and one not. 500 pixels of finger
// move the content 500 * 0.4 = 200 and end at position 1, whose offset is 840; 150 pixels move it
// 60 and it returns to 0. Both announce a start and an end, even when the position stays the same.
TEST_F(Drag, APagerSnapsToThePositionTheReleaseIsNearer) {
    struct Case {
        double finger;  // how far the finger goes left, slowly; the content follows at 0.4 of it
        std::int32_t position;
        double rests;
    };
    for (const Case& c : {Case{500, 1, 840}, Case{150, 0, 0}}) {
        auto pager = pane<MainContent>("t/pager", DragBase::HORIZONTAL);
        pager->setScrollWidth(640);
        heard->types.clear();
        // Steps of about 4 pixels keep the release slow: 500 / 4 gives 125 steps, and 150 / 4 is
        // cut to 37.
        swipe({620, 100}, {620 - c.finger, 100}, int(c.finger / 4));
        EXPECT_EQ(pager->currentPosi, c.position) << c.finger;
        frames(40);
        EXPECT_DOUBLE_EQ(window(pager).x, c.rests) << c.finger;
        // The second round registers the same recorder on the same stage again, yet each event
        // must still be heard once.
        EXPECT_EQ(heard->types, (std::vector<std::string>{"DragPosiChangeStart", "DragPosiChangeEnd"})) << c.finger;
        stage->removeChildren();
    }
}

TEST_F(Drag, APagerWithoutDirectionMovesOnlyWhenTold) {
    auto pager = pane<MainContent>("t/pager", DragBase::NONE);
    swipe({600, 100}, {100, 100}, 10);
    EXPECT_DOUBLE_EQ(window(pager).x, 0);
    // Positions 0 and 1 exist here. 2 and -1 are refused without an event and leave the window
    // alone.
    pager->changePosi(2);
    pager->changePosi(-1);
    EXPECT_TRUE(heard->types.empty());
    pager->changePosi(1);
    frames(30);
    // The same 840 as with the 640 wide window above, although this window is 300 wide.
    EXPECT_DOUBLE_EQ(window(pager).x, 840);
    EXPECT_EQ(pager->currentPosi, 1);
}

TEST_F(Drag, ThePageIndicatorHoldsItsPageWithinThePages) {
    // Written directly because skin() fixes the frame count at one, and an icon needs a second
    // frame to show that its page is current.
    write("skins/t/dot.clp", R"(<clip symbol="t/dot" frames="2">)" + rect("d", 0, 0, 8, 8) + "</clip>\n");
    auto dots = UIComponent::create<PageIcon>("t/dots", std::string("t/dot"));
    stage->addChild(dots->display());
    dots->setTotalPage(3);
    // Pages count from 1, and a number outside them is pulled to the nearest end: 0 becomes 1, and
    // 5 becomes 3 of 3.
    dots->setCurrentPage(0);
    EXPECT_EQ(dots->currentPage(), 1);
    dots->setCurrentPage(5);
    EXPECT_EQ(dots->currentPage(), 3);
    frame();
    auto right = dots->display()->part<DisplayObject>("right");
    EXPECT_DOUBLE_EQ(right->x(), 10 + 3 * 8) << "the end part after the last icon";
    // Page 3 is both current and last, and the icons sit behind the end parts in child order, so
    // the last child is its icon.
    auto last = dots->display()->childAt(dots->display()->numChildren() - 1).as<Clip>();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->currentFrame(), 2) << "the current page's icon";
    // The bare skin spans 0 to 20, so its middle is 10. With three icons it is 10 + 24 + 10 = 44
    // wide and starts at 10 - 22 = -12.
    EXPECT_DOUBLE_EQ(dots->display()->x(), 10 - dots->display()->width() / 2) << "centred on where it stood";
}
