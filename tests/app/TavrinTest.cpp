/*
 * Checks the app's top level on a stage: how it fits the window, what it shows at first, and which
 * children remain when the screen changes or the account is left. Child 0 is the screen and child
 * 1 the border; pop-ups come after them, so the tests read the stacking order from child indexes
 * and counts.
 */
#include "RuntimeTest.h"
#include "Tavrin.h"
#include "game/view/Welcome.h"
#include "game/view/compement/Alert.h"
#include "game/view/compement/ConfirmPanel.h"
#include "game/view/createRole/CreateRoleNew.h"
#include "platform/clip/Library.h"
#include "platform/display/Stage.h"

class TavrinTest : public RuntimeTest {
protected:
    // The asset root is set before a test body makes the app and its screens.
    TavrinTest() { Library::current().setRoot(TAVRIN_ASSETS); }
    Ref<Stage> stage = make<Stage>();
};

TEST_F(TavrinTest, TheDesignIsFittedAndCentredOnAnyScreen) {
    auto app = make<Tavrin>();
    stage->addChild(app);
    struct Case {
        int w, h;
        double scale, x, y;
    };
    // The smaller of width / 640 and height / 960 is the scale, and the space left over is halved.
    // For 720x1280 that is 1.125 rather than 1.33; the design is then 1080 high, 200 remain, and y
    // is 100.
    const Case cases[] = {
        {640, 960, 1, 0, 0},
        {720, 1280, 1.125, 0, 100},
        {1536, 2048, 2048.0 / 960, (1536 - 640 * 2048.0 / 960) / 2, 0},
        {2048, 1536, 1.6, 512, 0},
    };
    // One app goes through all the sizes, so nothing of an earlier fit may linger in the next.
    for (const auto& c : cases) {
        stage->resize(c.w, c.h);
        EXPECT_DOUBLE_EQ(app->scaleX(), c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(app->scaleY(), c.scale);
        EXPECT_NEAR(app->x(), c.x, 1e-9);
        EXPECT_NEAR(app->y(), c.y, 1e-9);
    }
}

TEST_F(TavrinTest, StartsOnTheLoginScreenJustBelowTheBorder) {
    auto app = make<Tavrin>();
    stage->addChild(app);
    ASSERT_EQ(app->numChildren(), 2);
    EXPECT_TRUE(app->childAt(0).as<Welcome>());
    EXPECT_TRUE(app->caches(typeid(Welcome)));
    // The border lies above the screen and must not catch the mouse meant for it.
    EXPECT_FALSE(app->childAt(1)->mouseEnabled());
}

TEST_F(TavrinTest, TheConfirmationLiesOverTheBorderAndStaysOverLaterScreens) {
    auto app = make<Tavrin>();
    stage->addChild(app);
    auto& panel = ConfirmPanel::instance();
    panel.show({}, "确定？");
    ASSERT_EQ(app->numChildren(), 3);
    EXPECT_EQ(app->childAt(2).get(), panel.display().get());
    // Changing the screen must replace child 0 in place; added at the end instead, it would cover
    // the panel.
    app->showCreatRoleNew(Value::object());
    EXPECT_TRUE(app->childAt(0).as<CreateRoleNew>());
    EXPECT_EQ(app->childAt(2).get(), panel.display().get());
}

// Message boxes, the confirmation and whatever else lies over the screens belong to the account that leaves.
TEST_F(TavrinTest, LeavingTheAccountClosesEveryPopUp) {
    auto app = make<Tavrin>();
    stage->addChild(app);
    Alert::show("确定？");
    Alert::show("真的确定？");
    ConfirmPanel::instance().show({}, "确定？");
    app->addChild(make<Sprite>());
    // The screen, the border, two message boxes, the confirmation and the plain sprite.
    ASSERT_EQ(app->numChildren(), 6);
    app->backToWelcome();
    EXPECT_EQ(app->numChildren(), 2);
    EXPECT_TRUE(app->childAt(0).as<Welcome>());
    EXPECT_EQ(Alert::openCount(), 0);
    EXPECT_FALSE(Alert::okBtn()) << "the guide would point at a box that has gone";
    EXPECT_FALSE(ConfirmPanel::instance().shown());
}

TEST_F(TavrinTest, TheCharacterListIsMadeAnewForEachHeroListAndKeptInNoCache) {
    auto app = make<Tavrin>();
    stage->addChild(app);
    Value heroes{{"heroList", Value::list({Value{{"heroId", 8}}, Value{{"heroId", 7}}})}};
    app->showCreatRoleNew(heroes);
    auto* first = dynamic_cast<CreateRoleNew*>(app->state());
    ASSERT_TRUE(first);
    // The ids keep the order of the list; they are not sorted.
    EXPECT_EQ(app->heroID, (std::vector<std::int32_t>{8, 7}));
    EXPECT_TRUE(first->parent() == app.get());

    // Without a heroList the ids of the earlier call must be cleared, not kept.
    app->showCreatRoleNew(Value::object());
    EXPECT_TRUE(app->heroID.empty());
    EXPECT_NE(app->state(), first);
    EXPECT_FALSE(app->caches(typeid(CreateRoleNew)));
}
