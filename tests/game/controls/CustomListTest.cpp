/*
 * Drives a scrolling list with simulated touches and checks where its content ends up, which item
 * a tap reports and how items are laid out. The Lists fixture places a list at a fixed origin, and
 * its drag helper turns points inside the list into stage points. Scrolling is read from the
 * position of the list's holder, which goes negative as later content comes into view, while taps
 * arrive through the shared heard object. The last test also changes the content at both ends and
 * checks that sizes and positions follow.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "game/controls/CustomList.h"
#include "platform/display/Graphics.h"

namespace {

class Lists : public ControlsTest {
protected:
    // Kept away from zero, so a mix-up between stage points and points inside the list changes the
    // results.
    static constexpr Point origin{100, 100};

    static Ref<Sprite> box(double w, double h) {
        auto b = make<Sprite>();
        b->graphics().beginFill(0x1b5d78, 1);
        b->graphics().drawRect(0, 0, w, h);
        return b;
    }
    static std::vector<Ref<DisplayObject>> boxes(int n, double w, double h) {
        std::vector<Ref<DisplayObject>> found;
        for (int i = 0; i < n; ++i) found.push_back(box(w, h));
        return found;
    }
    // Subscribes heard by raw pointer, which works because the fixture holds heard until TearDown.
    Ref<CustomList> onStage(Ref<CustomList> list) {
        list->setPosition(origin.x, origin.y);
        stage->addChild(list);
        list->on(CustomList::ITEM_CLICK, heard.get(), &Heard::custom);
        return list;
    }
    /// A finger's drag inside the list's view, by dy, in three moves.
    void drag(double x, double y, double dy) {
        press({origin.x + x, origin.y + y});
        // The last move lands on the release point, so letting go adds no distance. A dy of -250
        // passes about -83.3, -166.7 and -250.
        for (int i = 1; i <= 3; ++i) move({origin.x + x, origin.y + y + dy * i / 3});
        release({origin.x + x, origin.y + y + dy});
    }
};

TEST_F(Lists, DragsOneToOneAndSettlesInsideItsContent) {
    // Ten rows of 100 in a view of 300 can scroll by 1000 - 300, so the holder settles between
    // -700 and 0.
    auto list = onStage(make<CustomList>(CustomList::VERTICAL, 200, 300));
    list->addItems(boxes(10, 200, 100));
    EXPECT_EQ(list->contentHeight(), 1000);

    press({origin.x + 50, origin.y + 250});
    move({origin.x + 50, origin.y + 249});
    EXPECT_EQ(list->holder()->y(), -1);    // the smallest move already drags
    move({origin.x + 50, origin.y + 40});  // across three rows, still one drag
    EXPECT_EQ(list->holder()->y(), -210);
    release({origin.x + 50, origin.y + 40});
    EXPECT_EQ(list->holder()->y(), -210);
    // Once the finger has moved, its release is no tap, even though it ends on a row.
    EXPECT_TRUE(heard->skins.empty());

    // Each drag starts where the previous one settled. From -210 the first gives -460, the second
    // would give -710 and is held at -700, the next two give -450 and -200, and the last would
    // give 50 and is held at 0.
    struct Case {
        double dy, settled;
    };
    // Drags within the view, beyond the end and back beyond the start.
    for (const Case& c : std::vector<Case>{{-250, -460}, {-250, -700}, {250, -450}, {250, -200}, {250, 0}}) {
        // Starts near the edge the finger moves away from, so the whole drag stays in the 300 high
        // view: 290 goes up to 40, and 10 goes down to 260.
        drag(50, c.dy < 0 ? 290 : 10, c.dy);
        EXPECT_EQ(list->holder()->y(), c.settled) << c.dy;
    }
}

TEST_F(Lists, ATapWithoutAMoveReportsTheTouchedItem) {
    // The fourth argument is the gap between rows. Rows of 80 with a gap of 10 start at 0, 90 and
    // 180, so y 100 is in the second row and y 85 falls between the first two.
    auto list = onStage(make<CustomList>(CustomList::VERTICAL, 200, 300, 10));
    auto items = boxes(3, 200, 80);
    list->addItems(items);
    tap({origin.x + 20, origin.y + 100});
    ASSERT_EQ(heard->skins.size(), 1u);
    EXPECT_EQ(heard->skins[0], items[1]);
    // An item's parent is the holder, and the holder's parent is the list, so code that walks up
    // from an item has to pass two levels.
    EXPECT_EQ(items[1]->parent()->parent(), list.get());
    // The gap between rows is the list's own, so a tap there reports the holder.
    tap({origin.x + 20, origin.y + 85});
    EXPECT_EQ(heard->skins.at(1), list->holder());
}

TEST_F(Lists, ShortContentGoesBackToTheStart) {
    auto list = onStage(make<CustomList>(CustomList::HORIZONTAL, 600, 100));
    // Two boxes of 150 fill 300 of a 600 wide view, so there is nothing to scroll. The content
    // still follows the finger to -90 while held and returns to 0 only on release.
    list->addItems(boxes(2, 150, 100));
    press({origin.x + 250, origin.y + 50});
    move({origin.x + 160, origin.y + 50});
    EXPECT_EQ(list->holder()->x(), -90);
    release({origin.x + 160, origin.y + 50});
    EXPECT_EQ(list->holder()->x(), 0);
}

TEST_F(Lists, ItsMaskIsSetUpOnceHoweverOftenItComesOnTheStage) {
    auto list = onStage(make<CustomList>(CustomList::VERTICAL, 200, 300));
    list->addItems(boxes(5, 200, 100));
    // Holding a reference keeps the first mask alive, so the later comparison is by identity and
    // no new mask can take its address.
    const Ref<DisplayObject> mask = list->holder()->mask();
    ASSERT_TRUE(mask);
    for (int i = 0; i < 3; ++i) {
        list->removeFromParent();
        stage->addChild(list);
    }
    // A set-up repeated on each return to the stage would show here as extra children, or below as
    // a different mask.
    EXPECT_EQ(list->numChildren(), 2);
    EXPECT_EQ(list->holder()->mask(), mask);
    // Below the view nothing of the list takes a tap.
    EXPECT_NE(stage->hitTarget({origin.x + 20, origin.y + 350}), nullptr);
    // The fourth row spans 300 to 400 inside the list, so without the mask it would lie under this
    // point at 350.
    EXPECT_FALSE(list->contains(stage->hitTarget({origin.x + 20, origin.y + 350})));
    drag(50, 150, -100);
    EXPECT_EQ(list->holder()->y(), -100);
}

TEST_F(Lists, LaysOutOpensAtAnItemAndFollowsTheEnd) {
    auto strip = onStage(make<CustomList>(CustomList::HORIZONTAL, 600, 112));
    // The second argument is the item to open at, counted from 1: item 3 starts after two widths
    // of 215, at -430. That is still short of the end of the content, 600 - 1075 = -475.
    strip->addItems(boxes(5, 215, 112), 3);
    EXPECT_EQ(strip->holder()->x(), -430);
    strip->addItems(boxes(5, 215, 112), 1);
    EXPECT_EQ(strip->holder()->x(), 0);
    // addItems replaces the earlier items instead of adding to them, so an empty list clears the
    // content and puts the holder back at 0.
    strip->addItems({});
    EXPECT_EQ(strip->contentWidth(), 0);
    EXPECT_EQ(strip->holder()->x(), 0);

    // The last argument makes the list follow its end. The gap after the last row counts too: 4 ×
    // (95 + 5) = 400, which puts the holder at 300 - 400 = -100. This list is never put on the
    // stage, so layout can't depend on being there.
    auto chat = make<CustomList>(CustomList::VERTICAL, 400, 300, 5, true);
    chat->addItems(boxes(4, 400, 95));
    EXPECT_EQ(chat->contentHeight(), 400);
    EXPECT_EQ(chat->holder()->y(), -100);
    // The new row starts at the old content height, 400. With its gap the content grows to 450,
    // and the holder moves on to -150 to keep the end in view.
    chat->pushBackItem(box(400, 45));
    EXPECT_EQ(chat->content().back()->y(), 400);
    EXPECT_EQ(chat->holder()->y(), -150);

    // An item put in front shifts the others by its height and the gap, 20 + 5 = 25.
    chat->pushFrontItem(box(400, 20));
    EXPECT_EQ(chat->content()[1]->y(), 25);
    // Takes away the 20 high and the 45 high item again, so the four original rows have to move
    // back to where they were.
    chat->popFrontItem();
    chat->popBackItem();
    EXPECT_EQ(chat->contentHeight(), 400);
    EXPECT_EQ(chat->content().size(), 4u);
    EXPECT_EQ(chat->content()[0]->y(), 0);
    for (int i = 0; i < 6; ++i) chat->popBackItem();  // past empty: nothing left to take
    EXPECT_EQ(chat->contentHeight(), 0);
    EXPECT_EQ(chat->holder()->y(), 0);
}

}  // namespace
