/*
 * Drives an input text field through its stage with taps, keys, committed and composed text, then
 * checks the text, the caret and the count of change events. The fixture's constructor puts the
 * field on the stage, connects the counter and taps the field, so each test begins with focus
 * already given. Input goes to the stage and not to the field, so the tests cover the routing by
 * focus as well as the editing.
 */
#include "RuntimeTest.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/Clipboard.h"
#include "platform/text/TextField.h"

namespace {

using Key = KeyboardEvent::Key;

class ChangeCounter : public Object {
public:
    void hear() { ++changes; }
    int changes = 0;
};

/// An input field on a stage, focused by a tap, its "change" events counted.
class TextInputTest : public RuntimeTest {
protected:
    TextInputTest() {
        field->setType(TextField::Type::Input);
        field->setPosition(100, 100);
        field->setSize(300, 40);
        stage->addChild(field);
        field->on(Event::CHANGE, counter.get(), &ChangeCounter::hear);
        // The field covers 100 to 400 across and 100 to 140 down, so a tap at (150, 120) lands
        // inside it and gives it focus.
        stage->touchBegin(0, {150, 120});
        stage->touchEnd(0, {150, 120});
    }
    void TearDown() override {
        stage.reset();
        field.reset();
        counter.reset();
        RuntimeTest::TearDown();
    }

    void key(int code, std::uint32_t modifiers = 0) { stage->keyDown(code, modifiers, ""); }
    // Sends one key press per byte, so it suits ASCII only: a Chinese character would arrive in
    // pieces. Such text goes through commitText.
    void type(const std::string& text) {
        for (char c : text) stage->keyDown(0, 0, std::string(1, c));
    }

    Ref<Stage> stage = make<Stage>();
    Ref<TextField> field = make<TextField>();
    Ref<ChangeCounter> counter = make<ChangeCounter>();
};

TEST_F(TextInputTest, ATapFocusesAndTheCaretBlinksOnTheClock) {
    EXPECT_EQ(stage->focus(), field.get());
    EXPECT_TRUE(field->caretShown());
    step(500);
    EXPECT_FALSE(field->caretShown());
    step(500);
    EXPECT_TRUE(field->caretShown());
    ASSERT_TRUE(stage->textCursor());
    EXPECT_NEAR(stage->textCursor()->x, 100 + 2, 2);

    stage->setFocus(nullptr);
    EXPECT_FALSE(field->caretShown());
    EXPECT_FALSE(stage->textCursor());
}

TEST_F(TextInputTest, TypingAndEditingKeys) {
    type("abc");
    stage->commitText("中文");
    EXPECT_EQ(field->text(), "abc中文");
    // Three typed letters make three changes, and the commit of two characters makes one more.
    EXPECT_EQ(counter->changes, 4);

    key(Key::BACKSPACE);
    EXPECT_EQ(field->text(), "abc中");
    key(Key::HOME);
    key(Key::DELETE);
    EXPECT_EQ(field->text(), "bc中");
    key(Key::RIGHT);
    type("x");
    EXPECT_EQ(field->text(), "bxc中");
    key(Key::END);
    key(Key::LEFT);
    type("y");
    EXPECT_EQ(field->text(), "bxcy中");
    // Backspace, Delete, "x" and "y" add one change each to the 4 before; moving the caret adds
    // none.
    EXPECT_EQ(counter->changes, 8);

    // Nothing to erase: no edit, no change.
    key(Key::HOME);
    key(Key::BACKSPACE);
    EXPECT_EQ(counter->changes, 8);
}

TEST_F(TextInputTest, ATapPutsTheCaretNearestToIt) {
    field->setText("中文字");
    // The tap is 4 units into the third 20-unit character, less than half its width, so the
    // nearest gap is the one before it, index 2.
    stage->touchBegin(0, {100 + 2 + 2 * 20 + 4, 120});
    stage->touchEnd(0, {100 + 2 + 2 * 20 + 4, 120});
    EXPECT_EQ(field->caretIndex(), 2);
}

TEST_F(TextInputTest, TheCaretMovesThePopupAlong) {
    Rect before = *stage->textCursor();
    stage->commitText("中文");
    EXPECT_NEAR(stage->textCursor()->x - before.x, 40, 2);
}

TEST_F(TextInputTest, MaxCharsCountsCharactersNotBytes) {
    field->setMaxChars(4);
    // Three characters leave one place, so only the first of the next three gets in. At three
    // UTF-8 bytes each, a count of bytes would have allowed just one character.
    stage->commitText("一二三");
    stage->commitText("四五六");
    EXPECT_EQ(field->text(), "一二三四");
    EXPECT_EQ(field->length(), 4);
}

TEST_F(TextInputTest, RestrictFiltersWhatIsEntered) {
    struct Case {
        const char* rule;
        const char* typed;
        const char* kept;
    };
    // A leading "^" takes everything but what follows, a later one removes from what came before
    // ("a-z^q" drops the q), and an escaped hyphen stands for itself.
    for (auto c : {Case{"0-9", "a1b2", "12"}, Case{"0-9a-zA-Z", "Az-9 中", "Az9"}, Case{"^ ", "a b c", "abc"},
                   Case{"a-z^q", "aqz", "az"}, Case{"\\-0-9", "-5+", "-5"}, Case{"一-龥", "中a文", "中文"}}) {
        field->setText("");
        field->setRestrict(c.rule);
        stage->commitText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.rule;
    }
}

TEST_F(TextInputTest, ACompositionShowsButCountsOnlyOnceCommitted) {
    field->setMaxChars(3);
    stage->commitText("ab");
    // Five letters show although only one place is left, since the limit applies on commit: "中文"
    // is then cut to "中".
    stage->composeText("zhong", 5);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->length(), 2);
    EXPECT_EQ(field->composition(), "zhong");
    EXPECT_GT(field->textWidth(), 0);
    EXPECT_EQ(counter->changes, 1);

    // Keys meanwhile belong to the input method.
    key(Key::BACKSPACE);
    EXPECT_EQ(field->text(), "ab");

    stage->commitText("中文");
    EXPECT_EQ(field->text(), "ab中");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(counter->changes, 2);
}

TEST_F(TextInputTest, PasteGoesThroughTheSameRules) {
    field->setRestrict("0-9");
    field->setMaxChars(4);
    // The filter must run before the limit. Cutting to four characters first would leave "电话 1",
    // and so only "1".
    Clipboard::setText("电话 12345678");
    key(Key::V, KeyboardEvent::CONTROL);
    EXPECT_EQ(field->text(), "1234");
    EXPECT_EQ(counter->changes, 1);
}

TEST_F(TextInputTest, OnlyAMultilineFieldTakesLineBreaks) {
    key(Key::ENTER);
    stage->commitText("a\r\nb");
    EXPECT_EQ(field->text(), "ab");
    field->setMultiline(true);
    key(Key::ENTER);
    // A "\r\n" pair counts as one break, so with the one from Enter the text has three lines.
    stage->commitText("c\r\nd");
    EXPECT_EQ(field->text(), "ab\nc\nd");
    EXPECT_EQ(field->numLines(), 3);
}

TEST_F(TextInputTest, ADynamicFieldTakesNoInput) {
    field->setType(TextField::Type::Dynamic);
    stage->commitText("x");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
