/*
 * Tests a text field's layout, formats, markup and scrolling, mostly through the numbers it
 * reports. Where only the drawn result can tell, a snapshot is taken and the rectangle of its ink
 * is measured. The expected widths rest on Chinese characters being 20 px wide at the default
 * size, with a 2 px gutter on each side. Tests often set the field up in several steps, and later
 * checks depend on the box, wrapping and text left by earlier ones.
 */
#include "RuntimeTest.h"
#include "platform/text/TextField.h"
#include "platform/text/TextSnapshot.h"

namespace {

using Align = TextFormat::Align;

// At 20 px a Chinese character is 20 px wide; the box keeps 2 px clear on each side.
constexpr double kGlyph = 20;
constexpr double kGutter = 2;

class TextFieldTest : public RuntimeTest {
protected:
    Ref<TextField> field = make<TextField>();

    void TearDown() override {
        // The field is let go before the runtime it was made in is torn down.
        field.reset();
        RuntimeTest::TearDown();
    }

    // A box that holds `glyphs` Chinese characters a line.
    void wrapAt(int glyphs) {
        field->setWordWrap(true);
        // For 10 characters this is 10 * 20 + 4 + 1 = 205 px; the spare pixel absorbs rounding and
        // is far too little for an eleventh.
        field->setSize(glyphs * kGlyph + 2 * kGutter + 1, 400);
    }
};

TEST_F(TextFieldTest, LineFeedsBreakLinesAndBlanksStay) {
    field->setText("a  b\nc\r\nd\re");
    // \n, \r\n and \r each break once, giving four lines.
    EXPECT_EQ(field->numLines(), 4);
    EXPECT_EQ(field->lineText(0), "a  b");
    EXPECT_EQ(field->lineText(3), "e");
    EXPECT_EQ(field->text(), "a  b\nc\r\nd\re");
    // The text is kept as it was given, so \r\n counts as two characters: 4 + 1 + 1 + 2 + 1 + 1 +
    // 1 = 11.
    EXPECT_EQ(field->length(), 11);
}

TEST_F(TextFieldTest, ChineseBreaksBetweenAnyCharactersButKeepsPunctuationWithItsWord) {
    wrapAt(10);
    field->setText("一二三四五六七八九十一二三四五六七八九十一二三四五");
    // 25 characters at 10 a line fill two lines and leave five for the third.
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_EQ(field->lineText(0), "一二三四五六七八九十");

    // A full stop that would start the second line takes the last character of the first along.
    field->setText("一二三四五六七八九十。甲乙");
    ASSERT_EQ(field->numLines(), 2);
    EXPECT_EQ(field->lineText(0), "一二三四五六七八九");
    EXPECT_EQ(field->lineText(1), "十。甲乙");

    // An opening quote never ends a line.
    field->setText("一二三四五六七八九「甲」");
    ASSERT_EQ(field->numLines(), 2);
    // The quote would fit as the tenth character, but moves down to stay with what it opens.
    EXPECT_EQ(field->lineText(1), "「甲」");
}

TEST_F(TextFieldTest, AlignmentPlacesTheInk) {
    field->setSize(300, 40);
    field->setDefaultTextFormat({.color = 0xFFFFFF});
    field->setText("中文字");
    auto inkOf = [&](Align a) {
        field->setTextFormat({.align = a});
        return TextSnapshot::of(*field, 300, 40).ink(64);
    };
    Rect left = inkOf(Align::Left), centre = inkOf(Align::Center), right = inkOf(Align::Right);
    ASSERT_FALSE(centre.isEmpty());
    // The ink should start at the 2 px gutter, centre on 300 / 2 = 150, or end at 298; the
    // tolerances allow for the blank margin inside a glyph.
    EXPECT_NEAR(left.x, kGutter, 3);
    EXPECT_NEAR(centre.x + centre.width / 2, 150, 2);
    EXPECT_NEAR(right.right(), 300 - kGutter, 3);
    // Alignment only moves the text; its ink stays as wide.
    EXPECT_NEAR(centre.width, left.width, 1);
}

TEST_F(TextFieldTest, TheOutlineGlowsAroundTheGlyphs) {
    field->setSize(120, 40);
    field->setDefaultTextFormat({.color = 0xFFFFFF});
    field->setText("字");
    Rect plain = TextSnapshot::of(*field, 120, 40).ink(64);
    field->setOutline(0x101010);
    auto shot = TextSnapshot::of(*field, 120, 40);
    Rect glow = shot.ink(64);
    // The glow reaches about 2 px beyond the plain glyph on either side.
    EXPECT_NEAR(plain.x - glow.x, 2, 1);
    EXPECT_NEAR(glow.right() - plain.right(), 2, 1);
    // The glyph itself is still drawn over its glow.
    int midY = static_cast<int>(plain.y + plain.height / 2);
    bool white = false;
    // Looks along the glyph's middle row for a nearly white pixel; the outline's 0x10 lies far
    // below 0xC0, so only the glyph can pass.
    for (int x = static_cast<int>(plain.x); x < plain.right(); ++x) white |= (shot.pixel(x, midY) & 0xFF) > 0xC0;
    EXPECT_TRUE(white);
}

// However long a server's text, an unwrapped line is laid out only as far as its box could show it: what shows is
// the same, and the field still holds the whole text. A box that follows its text stops at a few screens' width;
// wrapped and input fields lay out everything, for scrolling and for the caret.
TEST_F(TextFieldTest, AnUnwrappedLineLaysOutOnlyWhatItsBoxCanShow) {
    auto chinese = [](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += "青";
        return text;
    };
    const std::string endless = chinese(100000);
    field->setSize(330, 40);
    field->setDefaultTextFormat({.color = 0xFFFFFF});
    field->setOutline(0x101010);
    // Twenty characters take 400 px, more than the 330 px box, so this picture is already full and
    // must equal that of the endless text.
    field->setText(chinese(20));
    Rect shown = TextSnapshot::of(*field, 330, 40).ink(64);
    field->setText(endless);
    EXPECT_EQ(field->text(), endless);
    // Length counts characters, not bytes, of which each of these takes three in UTF-8.
    EXPECT_EQ(field->length(), 100000);
    ASSERT_EQ(field->numLines(), 1);
    // lineText gives only what was laid out. Its size is in bytes, so the bound of 331 characters
    // is multiplied by the bytes of one.
    EXPECT_LE(field->lineText(0).size(), 331 * std::string("青").size()) << "no more than one a pixel of the box";
    // What is laid out must still reach past the box, or the cut would show at its edge.
    EXPECT_GT(field->textWidth(), 330);
    EXPECT_EQ(TextSnapshot::of(*field, 330, 40).ink(64), shown);

    // The cut applies to each line by itself: text after the line break is still laid out.
    field->setText(endless + "\n短");
    ASSERT_EQ(field->numLines(), 2);
    EXPECT_EQ(field->lineText(1), "短");

    field->setAutoSize(TextField::AutoSize::Left);
    // A box that follows its text has no width to cut at, so 2000 of the 100000 characters are
    // laid out.
    EXPECT_EQ(field->lineText(0).size(), chinese(2000).size());
    field->setAutoSize(TextField::AutoSize::None);

    wrapAt(10);
    field->setText(chinese(1000));
    // Wrapped, all 1000 characters are laid out, ten a line.
    EXPECT_EQ(field->numLines(), 100);
    field->setWordWrap(false);
    field->setType(TextField::Type::Input);
    // The box is still 205 px wide and no longer wraps, so only the input type accounts for the
    // whole line being there.
    EXPECT_EQ(field->lineText(0).size(), chinese(1000).size());
}

TEST_F(TextFieldTest, MiddleValignCentresTheTextDownTheBox) {
    field->setSize(120, 100);
    field->setText("字");
    field->setValign(TextField::VAlign::Middle);
    Rect ink = TextSnapshot::of(*field, 120, 100).ink(64);
    EXPECT_NEAR(ink.y + ink.height / 2, 50, 4);
}

// Digits always come from the running-text face, and so does any face that is not installed.
TEST_F(TextFieldTest, DigitsAndUnknownFacesUseTheRunningTextFace) {
    auto widthIn = [&](const char* face, const char* text) {
        field->setText(text);
        // Set after the text, so the face applies to the characters just put in.
        field->setTextFormat({.font = face});
        return field->textWidth();
    };
    EXPECT_EQ(widthIn("title", "0123456789"), widthIn("text", "0123456789"));
    EXPECT_EQ(widthIn("No Such Face", "abc"), widthIn("text", "abc"));
    // Shows that the two faces really differ; without this the equal widths above would prove
    // nothing.
    EXPECT_NE(widthIn("title", "abc"), widthIn("text", "abc"));
}

TEST_F(TextFieldTest, AutoSizeFollowsTheTextFromTheChosenEdge) {
    field->setPosition(100, 0);
    field->setSize(200, 50);
    field->setText("中文字");
    field->setAutoSize(TextField::AutoSize::Left);
    // 3 * 20 + 4 = 64 px, in place of the 200 set before.
    EXPECT_NEAR(field->width(), 3 * kGlyph + 2 * kGutter, 1);
    EXPECT_NEAR(field->height(), field->textHeight() + 2 * kGutter, 0.01);
    EXPECT_EQ(field->x(), 100);

    double centre = field->x() + field->width() / 2;
    field->setAutoSize(TextField::AutoSize::Center);
    field->setText("中文字中文字");
    // The centre stays near 132 while six characters widen the box to about 124 px, so x moves
    // left to about 70.
    EXPECT_NEAR(field->x() + field->width() / 2, centre, 0.01);

    double right = field->x() + field->width();
    field->setAutoSize(TextField::AutoSize::Right);
    field->setText("中");
    // Now the right edge is the fixed one, and x moves right as the box shrinks to one character.
    EXPECT_NEAR(field->x() + field->width(), right, 0.01);

    // Wrapped, only the height follows.
    field->setAutoSize(TextField::AutoSize::Left);
    wrapAt(2);
    field->setText("一二三四五");
    EXPECT_NEAR(field->width(), 2 * kGlyph + 2 * kGutter + 1, 0.01);
    // Two characters a line put five on three lines; the width keeps its 45 px and the height no
    // longer stays at the 400 that wrapAt set.
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_NEAR(field->height(), field->textHeight() + 2 * kGutter, 0.01);
}

TEST_F(TextFieldTest, WidthResizesTheBoxNotTheScale) {
    field->setText("字");
    field->setWidth(250);
    field->setHeight(30);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->width(), 250);
    EXPECT_EQ(field->bounds().height, 30);
    field->setScale(2);
    EXPECT_EQ(field->width(), 500);
    // The scaled box is 500 by 60, so the point is inside it though outside the unscaled 250 by
    // 30, and well away from the only glyph.
    EXPECT_TRUE(field->hitTestPoint({490, 50}, true));
}

TEST_F(TextFieldTest, FormatsChangeOnlyWhatTheySet) {
    field->setDefaultTextFormat({.size = 30, .color = 0x123456});
    // Sets the colour alone, so the size of 30 from the call before must remain.
    field->setDefaultTextFormat({.color = 0xFF0000});
    EXPECT_EQ(field->defaultTextFormat().size, 30);
    EXPECT_EQ(field->defaultTextFormat().color, 0xFF0000u);

    field->setText("一二三四");
    // The end is not included: 1 to 3 covers the second and third characters.
    field->setTextFormat({.bold = true}, 1, 3);
    EXPECT_EQ(field->textFormat(1, 3).bold, true);
    EXPECT_EQ(field->textFormat(1, 3).size, 30);
    EXPECT_EQ(field->textFormat(0).bold, false);
    TextFormat all = field->textFormat();
    // Over a range, an attribute has a value only where all its characters agree; bold differs
    // here while the colour does not.
    EXPECT_EQ(all.bold, std::nullopt) << "mixed";
    EXPECT_EQ(all.color, 0xFF0000u);

    field->setTextFormat({.color = 0x00FF00});
    EXPECT_EQ(field->textFormat(1, 3).bold, true);
    EXPECT_EQ(field->textFormat().color, 0x00FF00u);
    // Bold still splits the text into one plain character, two bold ones and one plain, though the
    // colour is now the same throughout.
    EXPECT_EQ(field->runs().size(), 3u);
}

TEST_F(TextFieldTest, LeadingAndLetterSpacingAddRoom) {
    field->setText("一二三\n四");
    double width = field->textWidth(), height = field->textHeight();
    field->setTextFormat({.leading = 10, .letterSpacing = 5});
    // The widest line has three characters, and each adds its 5 px, the last one included.
    EXPECT_NEAR(field->textWidth() - width, 3 * 5, 1);
    // Two lines grow by 10 px in all, so the leading counts once, not for each line.
    EXPECT_NEAR(field->textHeight() - height, 10, 0.5);
}

TEST_F(TextFieldTest, MarkupComesBackFromTheField) {
    field->setHtmlText("<font color='#cc66' size='28' bold = 'true'>购买成功</font>，<b>好</b>");
    EXPECT_EQ(field->text(), "购买成功，好");
    // Characters 0 to 3 come from the font tag, 4 is the comma, and 5 is the bold one.
    EXPECT_EQ(field->textFormat(0, 4).color, 0x00CC66u);
    EXPECT_EQ(field->textFormat(5).bold, true);
    std::string markup = field->htmlText();
    auto copy = make<TextField>();
    // The copy starts from other defaults, so the runs match only if the markup itself carries
    // size and colour.
    copy->setDefaultTextFormat({.size = 40, .color = 0xFFFFFF});
    copy->setHtmlText(markup);
    EXPECT_EQ(copy->runs(), field->runs());
}

TEST_F(TextFieldTest, ScrollsByLines) {
    field->setText("1\n2\n3\n4\n5");
    double line = field->textHeight() / 5;
    // Room for two of the five lines, with a pixel to spare for rounding.
    field->setSize(100, 2 * line + 2 * kGutter + 1);
    // Lines count from 1: with two visible, the last useful top line is 5 - 2 + 1 = 4.
    EXPECT_EQ(field->maxScrollV(), 4);
    EXPECT_EQ(field->bottomScrollV(), 2);
    field->setScrollV(9);
    // A position past the end is held to the maximum.
    EXPECT_EQ(field->scrollV(), 4);
    field->setText("1");
    // A shorter text pulls the position back, as nothing is left to scroll.
    EXPECT_EQ(field->scrollV(), 1);
}

}  // namespace
