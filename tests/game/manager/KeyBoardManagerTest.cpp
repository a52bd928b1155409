#include <gtest/gtest.h>

#include "../DocumentFixture.h"
#include "game/manager/KeyBoardManager.h"
#include "platform/events/InputEvents.h"

namespace {

constexpr double KEYBOARD_TOP = 600;
constexpr double INPUT_HEIGHT = 40;

}  // namespace

/// A text input on the app, the keyboard coming up over the lower part of the stage.
class KeyBoardManagerTest : public DocumentFixture {
protected:
    KeyBoardManagerTest() {
        KeyBoardManager::inst();
        input->setSize(200, INPUT_HEIGHT);
        app->addChild(input);
    }

    /// Focuses the input with its bottom edge `above` pixels over the keyboard's top and brings the keyboard up.
    void open(double above) {
        input->setY(KEYBOARD_TOP - above - INPUT_HEIGHT - app->y());
        turn([&] { stage->setFocus(input.get()); });
        stage->setSoftKeyboardRect({0, KEYBOARD_TOP, 640, 960 - KEYBOARD_TOP});
    }
    void close() { stage->setSoftKeyboardRect({}); }

    Ref<TextField> input = make<TextField>();
};

TEST_F(KeyBoardManagerTest, TheAppIsLiftedOnlyWhenTheInputWouldBeCovered) {
    struct Case {
        double above;
        double y;
    } cases[] = {{100, 0}, {KeyBoardManager::MARGIN, 0}, {0, -KeyBoardManager::MARGIN}, {-10, -42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.above);
        open(c.above);
        EXPECT_EQ(app->y(), c.y);
        close();
        EXPECT_EQ(app->y(), 0);
    }
}

// The screen fit may have placed the app lower; the lift replaces that offset, and closing brings it back.
TEST_F(KeyBoardManagerTest, ClosingTheKeyboardRestoresTheOffsetAlsoWhileTheInputKeepsItsFocus) {
    app->setY(30);
    open(-10);
    EXPECT_EQ(app->y(), -42);
    close();
    EXPECT_EQ(app->y(), 30);
    EXPECT_EQ(stage->focus(), input.get());
}

TEST_F(KeyBoardManagerTest, LosingTheFocusPutsTheAppBackOnce) {
    app->setY(30);
    open(-10);
    turn([&] { stage->setFocus(nullptr); });
    EXPECT_EQ(app->y(), 30);
    // The handler went with the first loss: a later lift and focus change follow the keyboard alone.
    app->setY(-5);
    turn([&] { stage->setFocus(input.get()); });
    turn([&] { stage->setFocus(nullptr); });
    EXPECT_EQ(app->y(), -5);
}

// A keyboard that changes its height while up keeps the place remembered when it first came up.
TEST_F(KeyBoardManagerTest, AKeyboardResizedWhileUpKeepsTheFirstPosition) {
    app->setY(30);
    open(-10);
    stage->setSoftKeyboardRect({0, KEYBOARD_TOP - 100, 640, 1060 - KEYBOARD_TOP});
    // Measured where the input stands now, already lifted.
    EXPECT_EQ(app->y(), -70);
    close();
    EXPECT_EQ(app->y(), 30);
}
