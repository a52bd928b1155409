/*
 * Taps the buttons of the two confirmation panels and checks their answers, texts and visible
 * parts. Each panel is a single shared object reached through instance(), so its state carries
 * over from one show to the next, and the tests check what must be cleared and what stays. show()
 * takes the OK callback, the content, an optional cancel callback and a parameter that is handed
 * back to whichever callback runs. Replies records those calls.
 */
#include "../DocumentFixture.h"
#include "game/view/compement/ConfirmPanel.h"
#include "game/view/compement/ConfirmResourcePanel.h"
#include "platform/display/Shape.h"

/// Hears what a confirmation answers.
class Replies : public Object {
public:
    void ok(const Value& params) { oks.push_back(params); }
    void cancel(const Value& params) { cancels.push_back(params); }
    /// Asks again from inside the answer.
    void askAgain(const Value&) { ConfirmPanel::instance().show({this, &Replies::ok}, "再次确认？"); }

    std::vector<Value> oks, cancels;
};

class ConfirmPanelsTest : public DocumentFixture {
protected:
    // Releases the test's reference before the base teardown, since members outlast TearDown.
    void TearDown() override {
        replies.reset();
        DocumentFixture::TearDown();
    }

    void tap(const Clip& skin, const char* part) {
        Rect r = skin.part<Clip>(part)->bounds(stage.get());
        Point at{r.x + r.width / 2, r.y + r.height / 2};
        stage->touchBegin(1, at);
        stage->touchEnd(1, at);
    }

    Ref<Replies> replies = make<Replies>();
};

TEST_F(ConfirmPanelsTest, EachButtonAnswersOnceClosesAndForgetsTheCaller) {
    auto& panel = ConfirmPanel::instance();
    auto& skin = *panel.display();
    auto msg = skin.part<TextField>("tfMsg");
    for (const char* button : {"btOK", "btCancel"}) {
        SCOPED_TRACE(button);
        replies = make<Replies>();
        panel.show({replies, &Replies::ok}, "花费<font color='#ffff00'>50</font>元宝购买？",
                   {replies, &Replies::cancel}, 7);
        // The skin is the last child of app, which puts it in front of everything else there.
        EXPECT_EQ(app->childAt(app->numChildren() - 1).get(), &skin);
        EXPECT_EQ(msg->text(), "花费50元宝购买？");
        // Near the bottom left corner of the stage, outside the panel's box but within its
        // dimming.
        DisplayObject* corner = stage->hitTarget({3, 957});
        EXPECT_TRUE(skin.contains(corner)) << "a tap outside the panel reached the screen";
        tap(skin, button);
        EXPECT_FALSE(panel.shown());
        EXPECT_EQ(msg->text(), "");
        const bool ok = std::string(button) == "btOK";
        ASSERT_EQ(replies->oks.size(), ok ? 1u : 0u);
        ASSERT_EQ(replies->cancels.size(), ok ? 0u : 1u);
        EXPECT_EQ(ok ? replies->oks[0] : replies->cancels[0], 7);

        // This show passes no callbacks. A tap that still raised the count would mean the panel
        // had kept those of the previous caller.
        panel.show({}, "");
        tap(skin, button);
        EXPECT_EQ(replies->oks.size() + replies->cancels.size(), 1u) << "the last caller's answer ran again";
    }
    EXPECT_TRUE(skin.childAt(0).as<Shape>()) << "the dimming lies behind the skin's parts";
}

TEST_F(ConfirmPanelsTest, AnAnswerMayAskAgain) {
    auto& panel = ConfirmPanel::instance();
    // The answer calls show() on the same panel it is answering for, so closing the first question
    // must not wipe the text or callback of the second.
    panel.show({replies, &Replies::askAgain}, "购买？");
    tap(*panel.display(), "btOK");
    EXPECT_TRUE(panel.shown());
    EXPECT_EQ(panel.display()->part<TextField>("tfMsg")->text(), "再次确认？");
    tap(*panel.display(), "btOK");
    EXPECT_EQ(replies->oks.size(), 1u);
}

TEST_F(ConfirmPanelsTest, TheKindOfShortagePicksTheWayOut) {
    auto& panel = ConfirmResourcePanel::instance();
    auto& skin = *panel.display();
    auto shown = [&](const char* name) { return skin.part<Clip>(name)->visible(); };
    struct Case {
        int type;
        const char* pressed;
        bool recharge, go, ok;
    };
    // Type 3 follows type 4, so it keeps go.
    for (const Case& c : {Case{2, "btChongZhi", true, false, false}, Case{4, "btGo", false, true, false},
                          Case{3, "btGo", false, true, false}, Case{6, "btOK", false, false, true}}) {
        SCOPED_TRACE(c.type);
        replies = make<Replies>();
        // The type is also passed as the parameter, so the recorded answer can be compared with
        // it. On screen it picks the frame of mcType: type 4 shows frame 4.
        panel.show({replies, &Replies::ok}, c.type, "元宝不足", "×120", {replies, &Replies::cancel}, c.type);
        EXPECT_EQ(shown("btChongZhi"), c.recharge);
        EXPECT_EQ(shown("btGo"), c.go);
        EXPECT_EQ(shown("btOK"), c.ok);
        EXPECT_TRUE(shown("btCancel"));
        EXPECT_EQ(skin.part<Clip>("mcType")->currentFrame(), c.type);
        EXPECT_EQ(skin.part<TextField>("tfNum")->text(), "×120");
        tap(skin, c.pressed);
        EXPECT_FALSE(panel.shown());
        ASSERT_EQ(replies->oks.size(), 1u);
        EXPECT_EQ(replies->oks[0], c.type);
        EXPECT_EQ(skin.part<TextField>("tfDesc")->text(), "");
    }
    // Without a parameter the callback still runs and receives a Value for which isNone() holds.
    panel.show({replies, &Replies::ok}, 6, "", "", {replies, &Replies::cancel});
    tap(skin, "btCancel");
    EXPECT_EQ(replies->cancels.size(), 1u);
    EXPECT_TRUE(replies->cancels[0].isNone());
}

TEST_F(ConfirmPanelsTest, ThereIsOnlyOneOfEach) {
    // Both instances have to exist first, so that each create below is a second one.
    ConfirmPanel::instance();
    ConfirmResourcePanel::instance();
    EXPECT_EQ(&ConfirmPanel::instance(), &ConfirmPanel::instance());
    // Turns the thrown logic_error into its text. A creation that does not throw yields an empty
    // string and fails the comparison.
    auto second = [](auto made) {
        try {
            made();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(second([] { UIComponent::create<ConfirmPanel>("ConfirmUI"); }), "ConfirmPanel has instance");
    EXPECT_EQ(second([] { UIComponent::create<ConfirmResourcePanel>("TipsResource"); }),
              "ConfirmResourcePanel has instance");
}

TEST_F(ConfirmPanelsTest, BothOverTheTitleScene) {
    app->addChild(Library::current().create("welcome"));
    runFrames();
    ConfirmPanel::instance().show({}, "确定花费<font color='#ffff00'>50</font>元宝购买体力？");
    step(FRAME);
    shot("confirm");
    ConfirmPanel::instance().show({}, "");
    tap(*ConfirmPanel::instance().display(), "btCancel");
    // The panel stays up between types, so a type that leaves the buttons alone, as type 3 does,
    // is pictured with those of the type before it.
    for (int type = 1; type <= 6; ++type) {
        ConfirmResourcePanel::instance().show({}, type, "您的资源不足，是否前往获取？", std::to_string(type * 100));
        step(FRAME);
        shot("resource" + std::to_string(type));
    }
}
