/*
 * Sends keys, text, focus changes, soft keyboard rectangles and activation to a stage and compares
 * the lines that heard() returns with the expected ones, order included. heard() also empties the
 * log, so a bare call drops what the setup produced. Helper listens where those lines say too
 * little, or acts from inside a listener by refusing an event or taking the focus.
 */
#include "InputFixture.h"

using Lines = std::vector<std::string>;

namespace {
class Helper : public Object {
public:
    void refuse(Event& e) { e.preventDefault(); }
    void takeFocus(Event& e) {
        // The cast is unchecked and the stage is used at once, so this may listen only on display
        // objects that are on a stage.
        auto* at = static_cast<DisplayObject*>(e.currentTarget());
        at->stage()->setFocus(at);
    }
    void related(FocusEvent& e) { relatedNames.push_back(e.relatedObject ? e.relatedObject->name() : "-"); }
    void throttled(ThrottleEvent& e) { seen = {e.throttled, e.targetFrameRate}; }
    std::vector<std::string> relatedNames;
    std::pair<bool, double> seen;
};
}  // namespace

// Two fields to type into, side by side.
class Keyboard : public InputTest {
protected:
    Ref<Sprite> field = box(*stage, "field", {0, 0, 200, 40});
    Ref<Sprite> second = box(*stage, "second", {300, 0, 200, 40});
    void TearDown() override {
        // Members would otherwise live until the fixture's destructor, which runs after TearDown;
        // the fields are let go before the base cleans up.
        field.reset(), second.reset();
        InputTest::TearDown();
    }
};

TEST_F(Keyboard, KeysAndTextGoToTheFocusOrElseToTheStage) {
    stage->keyDown('A', 0, "a");
    stage->keyUp('A', 0);
    stage->setFocus(field.get());
    heard();
    stage->keyDown('A', KeyboardEvent::SHIFT, "A");
    // This key and the next each carry a text, yet only keyDown is expected: neither a control
    // character nor a key held with CONTROL types.
    stage->keyDown(KeyboardEvent::BACKSPACE, 0, "\b");
    stage->keyDown('V', KeyboardEvent::CONTROL, "v");
    stage->commitText("你好");
    stage->commitText("");
    EXPECT_EQ(heard(),
              (Lines{"keyDown field", "textInput field A", "keyDown field", "keyDown field", "textInput field 你好"}));

    auto refuser = make<Helper>();
    field->on("keyDown", refuser.get(), &Helper::refuse);
    stage->keyDown('B', 0, "b");
    EXPECT_EQ(heard(), Lines{"keyDown field"}) << "a refused key types nothing";

    turn([&] { field->removeFromParent(); });
    stage->keyDown('C', 0, "c");
    EXPECT_EQ(heard(), (Lines{"keyDown stage", "textInput stage c"})) << "a focus off the stage takes no keys";
}

TEST_F(Keyboard, CompositionReachesTheFocusAndEndsOnce) {
    stage->setFocus(field.get());
    heard();
    stage->composeText("", 0);
    stage->composeText("ni", 2);
    stage->composeText("nih", 3);
    stage->commitText("你好");
    // The commit has already ended the composition, so this adds no line. After "ma" there is no
    // commit: the first empty call reports the end and the second is silent.
    stage->composeText("", 0);
    stage->composeText("ma", 2);
    stage->composeText("", 0);
    stage->composeText("", 0);
    EXPECT_EQ(heard(), (Lines{"composition field ni", "composition field nih", "textInput field 你好",
                              "composition field ", "composition field ma", "composition field "}));
}

TEST_F(Keyboard, FocusMovesWithOutBeforeInAndAPressElsewhereTakesIt) {
    auto probe = make<Helper>();
    second->on("focusIn", probe.get(), &Helper::related);
    stage->setFocus(field.get());
    stage->setTextCursor(Rect{10, 10, 1, 20});
    stage->setFocus(second.get());
    EXPECT_FALSE(stage->textCursor()) << "the new focus tells its own cursor";
    stage->setFocus(second.get());
    EXPECT_EQ(probe->relatedNames, Lines{"field"});

    press(350, 20);
    release(350, 20);
    EXPECT_EQ(stage->focus(), second.get()) << "a press on the focus keeps it";
    press(600, 600);
    release(600, 600);
    EXPECT_EQ(stage->focus(), nullptr);
    Lines focus;
    for (const auto& line : heard())
        if (line.starts_with("focus")) focus.push_back(line);
    EXPECT_EQ(focus, (Lines{"focusIn field", "focusOut field", "focusIn second", "focusOut second"}));
}

TEST_F(Keyboard, APressThatFocusesSomethingElseKeepsThatFocus) {
    auto probe = make<Helper>();
    second->on("mouseDown", probe.get(), &Helper::takeFocus);
    stage->setFocus(field.get());
    // A press outside field would by itself take the focus away from it; the focus that the
    // mouseDown listener gives to second must outlast the press.
    press(350, 20);
    release(350, 20);
    EXPECT_EQ(stage->focus(), second.get());
}

TEST_F(Keyboard, TheSoftKeyboardComingAndGoingIsToldToTheFocus) {
    stage->setFocus(field.get());
    heard();
    stage->setSoftKeyboardRect({0, 600, 640, 360});
    // The five calls make three lines: the repeated rectangle is silent, the changed one activates
    // again, and the zero rectangle after the empty one is no change.
    stage->setSoftKeyboardRect({0, 600, 640, 360});
    stage->setSoftKeyboardRect({0, 560, 640, 400});
    stage->setSoftKeyboardRect({});
    stage->setSoftKeyboardRect({0, 0, 0, 0});
    EXPECT_EQ(heard(),
              (Lines{"softKeyboardActivate field", "softKeyboardActivate field", "softKeyboardDeactivate field"}));
    EXPECT_EQ(stage->softKeyboardRect(), Rect{});
}

TEST_F(Keyboard, GoingToTheBackgroundReachesEveryListenerOnTheStageOrOffIt) {
    // Never added to the stage, so it shows that activation is not sent through the display tree
    // alone.
    auto loose = make<Sprite>();
    loose->setName("loose");
    watch(*loose);
    stage->activate();
    stage->activate();
    stage->deactivate();
    stage->deactivate();
    EXPECT_EQ(heard(), (Lines{"activate stage", "activate field", "activate second", "activate loose",
                              "deactivate stage", "deactivate field", "deactivate second", "deactivate loose"}));

    auto probe = make<Helper>();
    stage->on("throttle", probe.get(), &Helper::throttled);
    stage->throttle(true, 4);
    EXPECT_EQ(probe->seen, (std::pair<bool, double>{true, 4}));
    turn([&] { loose.reset(); });
}
