/*
 * Checks that style rules become text formats found by name, and that text which is not a list of
 * rules is refused as a whole.
 */
#include <gtest/gtest.h>

#include "platform/text/StyleSheet.h"

TEST(StyleSheetTest, RulesBecomeTextFormatsByName) {
    auto sheet = StyleSheet::parse(R"(
        /* titles */
        .Title { font-family: "title"; font-size: 28px; color: #FFCC00; font-weight: bold; text-align: center }
        .body { fontSize: 20; letterSpacing: 1.5; leading: 4; font-style: italic; text-decoration: underline; }
        .body { color: #102030; unknown: 1 }
    )");
    ASSERT_TRUE(sheet);
    TextFormat title;
    title.font = "title";
    title.size = 28;
    title.color = 0xFFCC00;
    title.bold = true;
    title.align = TextFormat::Align::Center;
    // Names match without regard to case: the rule says .Title, and .BODY below finds .body.
    EXPECT_EQ(sheet->style(".title"), title);

    TextFormat body;
    body.size = 20;
    body.letterSpacing = 1.5;
    body.leading = 4;
    body.italic = true;
    body.underline = true;
    body.color = 0x102030;
    // The two .body rules add up, dashed and joined property names both count, and the unknown
    // property is passed over.
    EXPECT_EQ(sheet->style(".BODY"), body);
    EXPECT_EQ(sheet->style(".none"), std::nullopt);
}

TEST(StyleSheetTest, RefusesTextThatIsNotAListOfRules) {
    // In turn: no closing brace, no opening brace, no name, a property without a value, and a rule
    // inside a rule.
    for (const char* text : {".a { color: #fff ", ".a color: #ffffff }", "{ color: #ffffff }", ".a { color }",
                             ".a { .b { color: #ffffff } }"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StyleSheet::parse(text));
    }
    // Blank text is a valid sheet without rules, not a failure.
    EXPECT_TRUE(StyleSheet::parse("  ")->empty());
}
