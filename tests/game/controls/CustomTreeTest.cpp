/*
 * Tests two controls by touch: a tree whose nodes open to show selectable rows, and a scroller
 * that drags a text field and lets it glide back. The tree's changes gather in the shared heard
 * object, and a helper drains them so that each check sees only what happened since the last one.
 * The scroller works over time, so its tests run stage frames and step the clock between touches
 * and then read the field's position and the scroller's state.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "game/controls/CustomTree.h"
#include "game/controls/TextFieldScroll.h"
#include "game/manager/UIManager.h"

namespace {

class Trees : public ControlsTest {
protected:
    /// Twelve nodes "n0" … "n11", each with rows "r0", "r1" whose values are {node, row}.
    static Value twelveNodes() {
        Value data = Value::object();
        // Twelve nodes reach two-digit names and indexes, so that "n1", "n10" and "n11" exist side
        // by side.
        for (int n = 0; n < 12; ++n) {
            Value rows = Value::object();
            for (int r = 0; r < 2; ++r) rows.set("r" + std::to_string(r), Value::object({{"node", n}, {"row", r}}));
            data.set("n" + std::to_string(n), rows);
        }
        return data;
    }
    Ref<CustomTree> onStage() {
        auto tree = make<CustomTree>(twelveNodes());
        stage->addChild(tree);
        tree->on(CustomTree::TREE_CHANGE, heard.get(), &Heard::custom);
        return tree;
    }
    // Turns each reported value into "node/row" text and empties heard->data in the same step. A
    // second call without a tap in between returns nothing.
    std::vector<std::string> reported() {
        std::vector<std::string> found;
        for (const Value& v : std::exchange(heard->data, {}))
            found.push_back(v["node"].toText() + "/" + v["row"].toText());
        return found;
    }
};

TEST_F(Trees, OpensOneNodeAtATimeAndReportsItsChosenRow) {
    auto tree = onStage();
    const auto& nodes = tree->nodes();
    ASSERT_EQ(nodes.size(), 12u);
    // Nodes keep the order in which they were put into the data. Sorted as text, "n10" and "n11"
    // would follow "n1", and index 11 would hold "n9".
    EXPECT_EQ(nodes[11]->part<TextField>("label")->text(), "n11");

    // Past ten nodes: the eleventh is told from the second and the first.
    tap(middle(*nodes[10]));
    EXPECT_EQ(tree->openIndex(), 10);
    EXPECT_EQ(nodes[10]->currentFrame(), 2);
    // Opening a node also chooses its first row and reports it, so a listener gets a value before
    // any row is tapped.
    EXPECT_EQ(reported(), std::vector<std::string>{"10/0"});
    ASSERT_EQ(tree->rows().size(), 2u);
    EXPECT_TRUE(tree->rows()[0]->background());
    // The open rows lie between their node and the next one, which has moved down to make room.
    EXPECT_GT(tree->rows()[0]->localToGlobal({}).y, nodes[10]->y() + nodes[10]->height());
    EXPECT_LT(tree->rows()[1]->localToGlobal({}).y, nodes[11]->y());

    // Tapping the row that is already chosen reports it again, so listeners must cope with
    // repeats.
    tap(middle(*tree->rows()[1]));
    tap(middle(*tree->rows()[1]));
    EXPECT_EQ(reported(), (std::vector<std::string>{"10/1", "10/1"}));
    EXPECT_FALSE(tree->rows()[0]->background());

    // Opening another node closes the open one: node 10 goes back to frame 1, and only the new
    // node's first row is reported.
    tap(middle(*nodes[1]));
    EXPECT_EQ(reported(), std::vector<std::string>{"1/0"});
    EXPECT_EQ(nodes[10]->currentFrame(), 1);
    EXPECT_EQ(nodes[1]->currentFrame(), 2);

    // A tap on the open node closes it without a report and takes its rows away.
    tap(middle(*nodes[1]));
    EXPECT_TRUE(reported().empty());
    EXPECT_TRUE(tree->rows().empty());
    EXPECT_EQ(nodes[1]->currentFrame(), 1);
    // With nothing open, nodes stand one node height plus 10 apart, so closing has undone the
    // shift.
    EXPECT_EQ(nodes[2]->y(), 2 * (nodes[0]->height() + 10));
}

class Scrollers : public ControlsTest {
protected:
    // Extra time stepped beyond the settling second, so the glide has surely finished when the
    // field is read.
    static constexpr int FRAME = 34;
    static constexpr double viewHeight = 200;

    // The field's height against the 200 high view picks the case: 600 is taller than the view,
    // 120 shorter. The field stays in a member because the tests read its position directly.
    Ref<TextFieldScroll> scroller(double fieldHeight) {
        field = make<TextField>();
        field->setSize(300, fieldHeight);
        field->setText("公告");
        field->setPosition(100, 100);
        auto s = make<TextFieldScroll>(field, 300, viewHeight);
        stage->addChild(s);
        return s;
    }
    /// Drags by dy over one frame tick, without letting go.
    void dragBy(double dy) {
        press({200, 150});
        move({200, 150 + dy});
        // The frame has to run before a test reads the field, since dragging is checked as of a
        // frame and not of a single move.
        stage->frame();
    }

    Ref<TextField> field;
};

TEST_F(Scrollers, FollowsTheFingerAndSettlesBackWithinASecond) {
    auto s = scroller(600);
    dragBy(70.6);
    // The field was placed at y 100, yet a drag of 70.6 leaves it at 70.6: the scroller counts its
    // position from 0.
    EXPECT_NEAR(field->y(), 70.6, 1e-9);
    // The shared manager gets the offset without its fraction, while the field itself keeps 70.6.
    EXPECT_EQ(UIManager::inst().noticeBarMoveY, 70);
    EXPECT_EQ(s->state(), TextFieldScroll::DRAGGING);

    release({200, 220.6});
    EXPECT_EQ(s->state(), TextFieldScroll::SETTLING);
    press({200, 150});  // ignored while it settles
    move({200, 300});
    // Had the second press been taken, the field would have followed this finger's 150. The frame
    // alone doesn't advance the glide either; that takes the clock step below.
    stage->frame();
    EXPECT_NEAR(field->y(), 70.6, 1e-9);
    release({200, 300});
    step(1000 + FRAME);
    EXPECT_EQ(field->y(), 0);
    EXPECT_EQ(s->state(), TextFieldScroll::IDLE);

    s->bottomText();
    // The field's lower edge meets the view's lower edge at 200 - 600 = -400.
    EXPECT_EQ(field->y(), viewHeight - 600);
    s->topText();
    EXPECT_EQ(field->y(), 0);
}

TEST_F(Scrollers, AShortFieldSettlesOnTheBottomEdgeAndLosingFocusEndsADrag) {
    // Gives the stage focus first, so that there is focus to lose later on.
    stage->activate();
    auto s = scroller(120);
    dragBy(-30);
    // The finger is still down here. Losing focus must end the drag by itself, because a release
    // may never come.
    stage->deactivate();
    EXPECT_EQ(s->state(), TextFieldScroll::SETTLING);
    step(1000 + FRAME);
    // A field shorter than the view rests with its lower edge on the view's, at 200 - 120 = 80,
    // and not at the top.
    EXPECT_EQ(field->y(), viewHeight - 120);
    // The stage no longer moves the field.
    move({200, 400});
    stage->frame();
    EXPECT_EQ(field->y(), viewHeight - 120);
}

}  // namespace
