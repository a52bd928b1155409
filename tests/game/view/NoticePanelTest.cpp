/*
 * Covers the notice panel in two parts: the static sizing rule of its scroll thumb, and the touch
 * handling of a panel placed on a live stage. The thumb runs on a stage frame listener, so the
 * tests watch that listener to tell whether it is moving.
 */
#include "../DocumentFixture.h"
#include "game/view/panel/NoticePanel.h"
#include "platform/events/InputEvents.h"

namespace {
Point middle(const DisplayObject& o) {
    Rect r = o.bounds(nullptr);
    return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
}
}  // namespace

class NoticePanelTest : public DocumentFixture {
protected:
    NoticePanelTest() { app->addChild(notice); }

    Ref<DisplayObject> skinPart(const char* name) const {
        return notice->childAt(0).as<Clip>()->part<DisplayObject>(name);
    }

    Ref<NoticePanel> notice = make<NoticePanel>();
};

TEST_F(NoticePanelTest, TheThumbIsSizedByHowFarTheTextOverflowsItsWindow) {
    struct Case {
        int lines;
        double height, ratio;
    };
    // The rows fit an overflow of 35 a line less 440. For 20 lines that is 260, so the thumb is
    // 412 - 260 = 152 at ratio 1. For 30 lines it is 610; the thumb stops at 20, and its 392 of
    // travel must cover all 610.
    for (Case c : {Case{3, 412, 0}, Case{12, 412, 0}, Case{20, 152, 1}, Case{30, 20, 392.0 / 610}, Case{24, 12, 1}}) {
        auto [height, ratio] = NoticePanel::measure(c.lines);
        EXPECT_DOUBLE_EQ(height, c.height) << c.lines;
        EXPECT_DOUBLE_EQ(ratio, c.ratio) << c.lines;
    }
    // The fixed notice fits: its thumb fills the track and a drag leaves it where it is.
    EXPECT_NEAR(notice->thumb()->height(), NoticePanel::TRACK, 0.5);
    EXPECT_EQ(notice->ratio(), 0);
}

TEST_F(NoticePanelTest, TheThumbStopsOnAnyReleaseAndTheDialogGoesOnOk) {
    Point text{300, 500};
    stage->touchBegin(0, text);
    EXPECT_TRUE(stage->hasEventListener(Event::ENTER_FRAME)) << "a press on the text starts the thumb";
    step(100);
    stage->touchEnd(0, {20, 20});  // over the veil, off the skin
    EXPECT_FALSE(stage->hasEventListener(Event::ENTER_FRAME));
    EXPECT_EQ(stage->hitTarget({20, 20}), notice.get()) << "the veil takes every tap on what lies under it";

    stage->touchBegin(0, text);
    // Pressing the text again first shows that closing by OK also leaves no frame listener behind.
    Point ok = middle(*skinPart("okBtn"));
    stage->touchEnd(0, text);
    stage->touchBegin(0, ok);
    stage->touchEnd(0, ok);
    EXPECT_EQ(notice->parent(), nullptr);
    EXPECT_FALSE(stage->hasEventListener(Event::ENTER_FRAME));
}
