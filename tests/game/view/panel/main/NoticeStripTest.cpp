/*
 * Checks that the notice strip slides a text in from the right and takes the next one when its
 * time is up. The strip is registered with the UI manager, the poller feeds it, and the test steps
 * the clock around the expected end.
 */
#include "../../../DocumentFixture.h"
#include "game/manager/NoticeManager.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/main/NoticePanel.h"
#include "platform/text/TextField.h"

using panel::main::NoticePanel;

/// The marquee strip on the document, reporting to the announcement poller.
class NoticeStripTest : public DocumentFixture {
protected:
    NoticeStripTest() {
        app->addChild(strip->display());
        UIManager::inst().np = strip;
    }

    Ref<NoticePanel> strip = UIComponent::create<NoticePanel>("noticeBar");
    Ref<TextField> text = strip->text();
};

TEST_F(NoticeStripTest, ATextSlidesInFromTheRightAtItsOwnPaceAndHandsOver) {
    ASSERT_EQ(strip->display()->scrollRect(), (Rect{0, 0, 565, 29}));
    // The first text shows at once while the second waits in the queue.
    turn([] {
        NoticeManager::inst().onNotice("<font color='#ff6600'>城主归来，全城同庆，今夜烟火满天</font>");
        NoticeManager::inst().onNotice("下一条");
    });
    double width = text->width();
    EXPECT_EQ(text->x(), 500);
    EXPECT_NEAR(width, text->textWidth() + 10, 0.01);
    // The time grows with the text: a width of 300 would give 800 / 40 = 20 whole seconds.
    int seconds = static_cast<int>((width + 500) / 40);
    ASSERT_GT(seconds, 1);

    step(FRAME + 1000);
    EXPECT_LT(text->x(), 500);
    step(seconds * 1000 - 1000 - 50);
    EXPECT_GT(text->x(), 300 - width) << "still on its way just before its time";
    EXPECT_EQ(text->text(), "城主归来，全城同庆，今夜烟火满天");
    // Crosses the end, which was 50 ms away.
    step(100);
    EXPECT_EQ(text->text(), "下一条") << "at its end the poller hands the next text at once";
    EXPECT_NEAR(text->x(), 500, 3) << "and it starts again from the right";
    EXPECT_TRUE(NoticeManager::inst().noticeList().empty());
}
