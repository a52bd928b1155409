/*
 * Checks how markup text becomes formatted runs, how colours are read, and that written markup
 * parses back to the same runs. For the table of cases the runs are flattened into one line of
 * text, so that a whole result can be compared with a short literal.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/text/Markup.h"

namespace {

// "text[attributes]" for each run, the attributes the markup set: face, size, colour, b, i, u, align.
std::string describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        const TextFormat& f = r.format;
        std::vector<std::string> attrs;
        // Only attributes that are set are printed, in this fixed order and not in the order of
        // the markup: color before size still gives "size=28 color=00CC66".
        if (f.font) attrs.push_back("face=" + *f.font);
        if (f.size) attrs.push_back(fmt::format("size={}", *f.size));
        // Padded to six digits, so 0xCC66 prints as 00CC66.
        if (f.color) attrs.push_back(fmt::format("color={:06X}", *f.color));
        if (f.bold) attrs.push_back("b");
        if (f.italic) attrs.push_back("i");
        if (f.underline) attrs.push_back("u");
        // The cases set only center and right, so two words are enough.
        if (f.align) attrs.push_back(f.align == TextFormat::Align::Center ? "center" : "right");
        out += r.text;
        // A run without attributes prints bare, so neighbouring plain runs look like one: "hi
        // link" does not tell how many there were.
        if (!attrs.empty()) out += "[" + fmt::format("{}", fmt::join(attrs, " ")) + "]";
    }
    return out;
}

struct Case {
    const char* markup;
    const char* runs;
};

class MarkupCases : public testing::TestWithParam<Case> {};

TEST_P(MarkupCases, ReadsIntoRuns) { EXPECT_EQ(describe(Markup::parse(GetParam().markup)), GetParam().runs); }

// Nested tags add to the outer format, and closing returns to it: "<b>a<i>b</i></b>" gives a[b]
// and b[b i]. Paragraphs break the line on both sides, but two neighbours share one break, so x,
// mid, end and y are parted by three. An unusable value drops only its own attribute, as with
// color='' beside size='30'.
INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupCases,
    testing::Values(
        // As the game writes it: the 'bold' attribute is not ours and is passed over.
        Case{"<font color='#cc66' size='28' bold = 'true'>购买成功</font>", "购买成功[size=28 color=00CC66]"},
        Case{"<font color=\"#ff00000\">a</font>", "a[color=F00000]"},
        Case{"<font  size = \"24\"  face=title >a</font>b", "a[face=title size=24]b"},
        Case{"<FONT COLOR='#FF0000'>a</FONT>", "a[color=FF0000]"},
        Case{"<font color='' size='30'>a</font>", "a[size=30]"}, Case{"<font color='red' size='big'>a</font>", "a"},
        Case{"<b>a<i>b</i></b><u>c</u>", "a[b]b[b i]c[u]"},
        Case{"<font size='30'>a<font color='#00ff00'>b</font>c</font>", "a[size=30]b[size=30 color=00FF00]c[size=30]"},
        Case{"&lt;&gt;&amp;&quot;&apos;&nbsp;&#65;&#x4e2d;", "<>&\"'\u00a0A中"},
        Case{"&bogus; & &#xZZ; &", "&bogus; & &#xZZ; &"},
        Case{"<blink>hi</blink> <a href='event:go'>link</a><img src='x.png'/>", "hi link"},
        Case{"a  \n  b\r\nc", "a  \n  b\r\nc"}, Case{"one<br>two<br/>three", "one\ntwo\nthree"},
        Case{"x<p align='center'>mid</p><p align=\"right\">end</p>y", "x\nmid[center]\nend[right]\ny"},
        // Broken markup shows what it can.
        Case{"a < b <> c", "a < b <> c"}, Case{"<font color='#ff0000>red</font>after", "red[color=FF0000]after"},
        Case{"<b>unclosed", "unclosed[b]"}, Case{"<b><i>x</b>y</i>", "x[b i]y"}, Case{"</font>stray", "stray"},
        Case{"tail<font size='3", "tail<font size='3"}, Case{"end<", "end<"}));

TEST(MarkupColor, ReadsAnyNumberOfHexDigitsKeepingTheLow24Bits) {
    EXPECT_EQ(Markup::parseColor("#cc66"), 0x00CC66u);
    EXPECT_EQ(Markup::parseColor("#ff00000"), 0xF00000u);
    EXPECT_EQ(Markup::parseColor("FFFFFF"), 0xFFFFFFu);
    // Nine digits lose their top three: 0x123456789 keeps 0x456789. In the same way ff00000 above
    // keeps F00000.
    EXPECT_EQ(Markup::parseColor("#123456789"), 0x456789u);
    EXPECT_EQ(Markup::parseColor(""), std::nullopt);
    EXPECT_EQ(Markup::parseColor("#"), std::nullopt);
    // One character that is no hex digit refuses the whole colour, not just the rest of it.
    EXPECT_EQ(Markup::parseColor("#12g"), std::nullopt);
}

TEST(MarkupWrite, ParsesBackToTheSameRuns) {
    // The same base goes to parse, write and parse again; the round trip holds only against one
    // common base.
    const TextFormat base{.font = "text", .size = 20, .color = 0, .align = TextFormat::Align::Left};
    for (const char* markup :
         {"<font color='#cc66' size='28'>购买<b>成功</b></font>", "a &lt;tag&gt; &amp; 'q'\n<u>b</u>",
          "top\n<p align='center'><font face='title'>mid</font></p>\nbottom"}) {
        auto runs = Markup::parse(markup, base);
        // Runs are compared, not markup, since the same runs can be spelled in more than one way.
        EXPECT_EQ(Markup::parse(Markup::write(runs, base), base), runs) << markup;
    }
}

}  // namespace
