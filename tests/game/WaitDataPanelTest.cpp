#include "DocumentFixture.h"
#include "game/assets/Assets.h"
#include "game/assets/LoadManager.h"
#include "game/view/compement/WaitDataPanel.h"
#include "platform/clip/Clip.h"
#include "platform/display/Graphics.h"

class WaitDataPanelTest : public DocumentFixture {
protected:
    WaitDataPanelTest() {
        button->graphics().beginFill(0xc8492f);
        button->graphics().drawRect(220, 440, 200, 80);
        app->addChild(button);
    }

    void TearDown() override {
        button.reset();
        DocumentFixture::TearDown();
    }

    bool animating() { return panel.view().childByName("loading").as<Clip>()->isPlaying(); }

    Ref<Sprite> button = make<Sprite>();
    WaitDataPanel& panel = WaitDataPanel::instance();
};

TEST_F(WaitDataPanelTest, BlocksAtOnceUnseenAndShowsItselfAfterASecond) {
    EXPECT_EQ(stage->hitTarget({320, 480}), button.get());
    panel.showAlert();
    EXPECT_EQ(app->childAt(app->numChildren() - 1).get(), &panel.view());
    EXPECT_EQ(panel.view().alpha(), 0);
    EXPECT_EQ(stage->hitTarget({320, 480}), &panel.view()) << "taps reach what lies under the wait";
    EXPECT_EQ(stage->hitTarget({5, 955}), &panel.view());
    step(600);
    panel.showAlert();
    step(400 + FRAME);
    EXPECT_EQ(panel.view().alpha(), 1) << "a second call started the wait again";
    EXPECT_TRUE(animating());
    panel.removeAlert();
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(animating());
    EXPECT_EQ(stage->hitTarget({320, 480}), button.get());
}

TEST_F(WaitDataPanelTest, AReplyWithinTheSecondEndsTheWaitSoTheNextShowIsSeenAtOnce) {
    panel.showAlert();
    step(500);
    panel.removeAlert();
    EXPECT_FALSE(panel.shown());
    EXPECT_EQ(panel.view().alpha(), 1);
    EXPECT_FALSE(animating());
    step(1000);
    EXPECT_FALSE(animating()) << "the ended wait still fired";
    panel.show();
    EXPECT_TRUE(panel.shown());
    EXPECT_EQ(panel.view().alpha(), 1);
    EXPECT_TRUE(animating());
}

TEST_F(WaitDataPanelTest, TheAnimationComesThroughTheQueueWhichThenForgetsIt) {
    panel.show();
    EXPECT_EQ(panel.view().childByName("loading"), nullptr) << "the queue answers on a later turn";
    step(FRAME);
    EXPECT_TRUE(animating()) << "shown while it came: it plays at once";
    EXPECT_EQ(Assets::loadManager().loadedLength(), 0u);
}

TEST_F(WaitDataPanelTest, HidingLeavesAPendingWaitToRunOut) {
    for (bool force : {false, true}) {
        panel.showAlert();
        step(500);
        force ? panel.forceHide() : panel.hide();
        EXPECT_FALSE(panel.shown());
        EXPECT_EQ(panel.view().alpha(), 0) << "the wait was ended";
        step(500 + FRAME);
        EXPECT_EQ(panel.view().alpha(), 1);
        EXPECT_FALSE(panel.shown());
        panel.removeAlert();
    }
}

TEST_F(WaitDataPanelTest, TheAnimationIsCentredAndThereIsOnlyOne) {
    step(FRAME);
    auto mc = panel.view().childByName("loading").as<Clip>();
    EXPECT_DOUBLE_EQ(mc->x(), (640 - mc->width()) / 2);
    EXPECT_DOUBLE_EQ(mc->y(), (960 - mc->height()) / 2);
    try {
        make<WaitDataPanel>();
        ADD_FAILURE() << "a second indicator was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "WaitDataPanel has instance");
    }
}

TEST_F(WaitDataPanelTest, TheWaitOverTheTitleScene) {
    app->addChildAt(Library::current().create("welcome"), 0);
    button->setVisible(false);
    runFrames();
    panel.showAlert();
    step(1000 + 20 * FRAME);
    shot("wait");
}
