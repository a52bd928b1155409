#include "DocumentFixture.h"
#include "game/manager/UIManager.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

class UIManagerTest : public DocumentFixture {
protected:
    /// The toasts on the document object, oldest first.
    std::vector<Ref<Clip>> toasts() const {
        std::vector<Ref<Clip>> found;
        for (const auto& child : app->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == "info") found.push_back(clip);
        return found;
    }
    Ref<Clip> toast() const {
        auto all = toasts();
        return all.empty() ? Ref<Clip>() : all.back();
    }

    UIManager& ui = UIManager::inst();
};

TEST_F(UIManagerTest, AToastRisesHoldsForItsWholeSecondsThenRisesFadingAndGoes) {
    struct Case {
        double seconds;
        int holdMs;
    };
    for (const Case c : {Case{2, 2000}, Case{0.5, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.seconds);
        int now = 0;
        auto at = [&](int ms) { step(ms - now), now = ms; };
        ui.info("<font color='#ff6600'>背包已满</font>", 200, c.seconds);
        auto t = toast();
        EXPECT_EQ(t->y(), 200);
        EXPECT_EQ(t->alpha(), 1) << "a toast is shown as built";
        at(350);
        EXPECT_GT(t->y(), 180);
        EXPECT_LT(t->y(), 200);
        if (c.holdMs) {
            at(700 + FRAME);
            EXPECT_EQ(t->y(), 180);
            at(700 + c.holdMs - 10);
            EXPECT_EQ(t->y(), 180) << "the hold is cut short";
            EXPECT_EQ(t->alpha(), 1);
        }
        at(700 + c.holdMs + FRAME + 150);
        EXPECT_GT(t->alpha(), 0);
        EXPECT_LT(t->alpha(), 1);
        EXPECT_GT(t->y(), 150);
        EXPECT_LT(t->y(), 180);
        EXPECT_EQ(t->parent(), app.get());
        at(1000 + c.holdMs + FRAME);
        EXPECT_EQ(t->parent(), nullptr);
        EXPECT_EQ(ui.toastCount(), 0);
    }
}

TEST_F(UIManagerTest, EachToastStillShowingPutsTheNextOneLineLowerWhereverTheyStarted) {
    ui.info("一");
    step(500);
    ui.info("二", 200, 4);
    ui.info("三", 300, 4);
    auto shown = toasts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->y(), 236);
    EXPECT_EQ(shown[2]->y(), 372);
    step(3000);
    ASSERT_EQ(toasts().size(), 2u) << "the first toast should have gone";
    ui.info("四");
    EXPECT_EQ(toast()->y(), 272) << "a toast's place is fixed when it is made: the next one lies over the third";
    EXPECT_EQ(ui.toastCount(), 3);
}

TEST_F(UIManagerTest, TheToastIsCentredOnItsTextAndTakesNoInput) {
    ui.info("装备强化成功");
    auto t = toast();
    auto text = t->part<TextField>("text");
    auto bg = t->part<DisplayObject>("bg");
    EXPECT_EQ(text->text(), "  装备强化成功  ");
    EXPECT_DOUBLE_EQ(t->x(), (640 - text->width()) / 2);
    EXPECT_NEAR(bg->width(), text->textWidth() + 12, 1e-6);
    EXPECT_DOUBLE_EQ(bg->x(), (text->width() - text->textWidth()) / 2);
    EXPECT_EQ(app->childAt(app->numChildren() - 1), t) << "a toast lies over everything on the document object";
    DisplayObject* tapped = stage->hitTarget({320, 218});
    EXPECT_TRUE(tapped != t.get() && !t->contains(tapped));
}

TEST_F(UIManagerTest, ThreeToastsOverTheTitleScene) {
    app->addChild(Library::current().create("welcome"));
    runFrames();
    ui.info("欢迎来到仙山");
    ui.info("<font color='#ff6600'>您已退出组队！！！</font>");
    ui.info("<font color='#7fe0c0'>获得 青锋剑 ×1</font>");
    step(700 + FRAME);
    shot("toasts");
}
