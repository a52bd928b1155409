/*
 * Bakes skin sources into clip files and checks the result as text. The shared kit, plate, palette
 * and shop sources feed one large test that compares a complete output, and a smaller one follows
 * a drawing's opaque rectangle onto its art. The parameterized tests put one faulty element at a
 * time into an otherwise good skin and expect its error and no outputs. Since texts and line
 * numbers are compared exactly, a change to a shared source means working out the expected values
 * again.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "ArtTree.h"

namespace {

// Both drawings take the same plate at the same width and differ in frame and alpha, so a clip
// that uses the button needs a single art for the two.
const char* kKit = R"~(<skin>
  <style name="label" font="title" size="28" color="#FDEA8D" align="center" valign="middle"/>
  <symbol name="button" frames="2">
    <param name="label" default="确定"/>
    <param name="width" default="160"/>
    <drawing src="kit/plate" width="{width}" on="1"/>
    <drawing src="kit/plate" width="{width}" on="2" alpha="0.8"/>
    <text width="{width}" height="64" text="{label}" style="label"/>
  </symbol>
</skin>
)~";

// The gradient gold is not defined here but comes from the palette, so a tree that holds this
// plate needs drawings/palette.svg as well.
const char* kPlate = R"~(<svg viewBox="0 0 {width} 64"><param name="width" default="100"/>
  <rect width="{width}" height="64" fill="url(#gold)"/></svg>)~";

// The gradient named unused is there to be left out: the expected plate carries gold alone in its
// defs.
const char* kPalette = R"~(<svg viewBox="0 0 1 1"><defs>
  <linearGradient id="gold"><stop offset="0" stop-color="#d9b45f"/></linearGradient>
  <linearGradient id="unused"/>
</defs></svg>)~";

// Several values are written in a form the output does not keep: keys out of order, frames as
// "2,1", a short colour and a single scale. The symbol named like its file becomes shop, while
// badge becomes shop/badge and can still be used by its short name.
const char* kShop = R"~(<skin>
  <style name="price" size="20" color="#fff"/>
  <symbol name="shop">
    <param name="slots" default="3"/>
    <rect name="veil" width="640" height="960" opacity="0.5"/>
    <repeat var="i" from="1" to="{slots}">
      <use name="{'buy_' + i}" symbol="kit/button" x="{(i - 1) * 170}" y="800" scale="0.5" label="买{i}"
           if="{i != 2}"/>
    </repeat>
    <text name="price" width="100" height="30" style="price" bold="true">{slots * 10} 两</text>
    <group name="spin" frames="2" play="loop">
      <drawing src="kit/plate" scaleX="2" hit="box" on="2,1">
        <key frame="2" rotation="180" ease="out" scale="2"/><key frame="1" rotation="0"/>
      </drawing>
    </group>
    <use symbol="badge"/>
  </symbol>
  <symbol name="badge"><rect width="10" height="10" fill="#c8492f" mask="true"/></symbol>
</skin>
)~";

}  // namespace

TEST(Skin, ResolvesUsesParametersRepeatsConditionsAndStyles) {
    ArtTree tree({{"skins/kit.xml", kKit},
                  {"skins/shop.xml", kShop},
                  {"drawings/kit/plate.svg", kPlate},
                  {"drawings/palette.svg", kPalette}});
    Baker::Report report = tree.bake();
    ASSERT_TRUE(report.ok()) << report.errors.join("\n").toStdString();
    // Each symbol gets a clip of its own, even badge, which shop also carries inside itself;
    // drawings and the palette write nothing by themselves.
    EXPECT_EQ(report.written,
              QStringList({"assets/skins/kit/button.clp", "assets/skins/shop.clp", "assets/skins/shop/badge.clp"}));
    // The width stands in two places, and arg() fills both, so one template serves the plate at
    // 160 and at 100.
    const char* plate =
        R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %1 64"><defs><linearGradient id="gold">)~"
        R"~(<stop offset="0" stop-color="#d9b45f"/></linearGradient></defs>)~"
        R"~(<rect width="%1" height="64" fill="url(#gold)"/></svg>)~";
    // With three slots, i = 1 gives x = 0, which is not written, i = 2 is dropped by its
    // condition, and i = 3 gives (3 - 1) * 170 = 340. Both buttons share art 0, 160 wide from the
    // kit's default, while the spinning plate takes the drawing's own default of 100 and becomes
    // art 1. Frames "2,1" come out as "1-2", the keys are sorted by frame, scale splits into
    // scaleX and scaleY, and #fff becomes #ffffff.
    QString expected =
        QString(R"~(<clip symbol="shop">
  <art id="0" x="0" y="0" width="160" height="64">%1</art>
  <art id="1" x="0" y="0" width="100" height="64">%2</art>
  <rect name="veil" width="640" height="960" fill="#000000" opacity="0.5"/>
  <clip name="buy_1" symbol="kit/button" y="800" scaleX="0.5" scaleY="0.5" frames="2">
    <drawing art="0" on="1"/>
    <drawing art="0" alpha="0.8" on="2"/>
    <text width="160" height="64" text="买1" font="title" size="28" color="#fdea8d" bold="false" align="center" valign="middle" leading="0" wrap="false" input="false" maxChars="0"/>
  </clip>
  <clip name="buy_3" symbol="kit/button" x="340" y="800" scaleX="0.5" scaleY="0.5" frames="2">
    <drawing art="0" on="1"/>
    <drawing art="0" alpha="0.8" on="2"/>
    <text width="160" height="64" text="买3" font="title" size="28" color="#fdea8d" bold="false" align="center" valign="middle" leading="0" wrap="false" input="false" maxChars="0"/>
  </clip>
  <text name="price" width="100" height="30" text="30 两" font="text" size="20" color="#ffffff" bold="true" align="left" valign="top" leading="0" wrap="false" input="false" maxChars="0"/>
  <clip name="spin" frames="2" play="loop">
    <drawing art="1" scaleX="2" on="1-2" hit="box">
      <key frame="1" rotation="0"/>
      <key frame="2" ease="out" scaleX="2" scaleY="2" rotation="180"/>
    </drawing>
  </clip>
  <clip symbol="shop/badge">
    <rect mask="true" width="10" height="10" fill="#c8492f" opacity="1"/>
  </clip>
</clip>
)~")
            .arg(Element::escape(QString(plate).arg(160), false), Element::escape(QString(plate).arg(100), false));
    EXPECT_EQ(QString::fromUtf8(tree.output("assets/skins/shop.clp")).toStdString(), expected.toStdString());
}

// A drawing may say what of its box it paints opaque: the game reads it from its art, Qt never sees it.
TEST(Skin, ADrawingsOpaqueRectangleGoesOnItsArtWithItsParameters) {
    // The use sets w to 6 over the default 8, so "0 2 {w} 8" has to become "0 2 6 8". The rect
    // paints exactly that area, as the bake refuses an opaque rectangle that the drawing leaves
    // partly bare.
    ArtTree tree({{"skins/wall.xml", R"~(<skin><symbol name="wall"><drawing src="wall" w="6"/></symbol></skin>)~"},
                  {"drawings/wall.svg", R"~(<svg viewBox="0 0 {w} 10" opaque="0 2 {w} 8"><param name="w" default="8"/>
  <rect y="2" width="{w}" height="8" fill="#123456"/></svg>)~"}});
    Baker::Report report = tree.bake();
    ASSERT_TRUE(report.ok()) << report.errors.join("\n").toStdString();
    QString clip = QString::fromUtf8(tree.output("assets/skins/wall.clp"));
    EXPECT_TRUE(clip.contains(R"~(<art id="0" x="0" y="0" width="6" height="10" opaque="0 2 6 8">)~"))
        << clip.toStdString();
    // The svg sits escaped inside the art element, so an attribute left in it would be followed by
    // &quot;, unlike the art's own opaque with its plain quote.
    EXPECT_FALSE(clip.contains("opaque=&quot;")) << "the drawing's own text keeps no trace of it";
}

struct BadSource {
    // Ends up in the test's name, so GoogleTest needs it unique among the rows and made of
    // letters, digits and underscores.
    const char* what;
    const char* part;  // written on line 3 of skins/screen.xml
    const char* error;
};

class SkinError : public ::testing::TestWithParam<BadSource> {};

// Each mistake fails the whole bake at its own file and line, and writes nothing, not even the good outputs.
TEST_P(SkinError, IsReportedAtItsLineAndWritesNothing) {
    // The kit is a good skin that would give an output by itself, which is what makes the check
    // for no outputs mean something. The clipped and lost drawings are faulty, and one row each
    // draws them.
    ArtTree tree({{"skins/kit.xml", kKit},
                  {"drawings/kit/plate.svg", kPlate},
                  {"drawings/palette.svg", kPalette},
                  {"drawings/clipped.svg", "<svg viewBox=\"0 0 1 1\">\n<clipPath id=\"c\"/></svg>"},
                  {"drawings/lost.svg", "<svg viewBox=\"0 0 1 1\"><rect fill=\"url(#nowhere)\"/></svg>"}});
    tree.write("skins/screen.xml",
               QByteArray("<skin>\n  <symbol name=\"screen\">\n    ") + GetParam().part +
                   "\n  </symbol>\n  <symbol name=\"loop\"><use symbol=\"screen\"/></symbol>\n</skin>\n");
    Baker::Report report = tree.bake();
    ASSERT_FALSE(report.ok());
    // left() counts characters and strlen() bytes, which agree as long as the expected texts are
    // plain ASCII. Just the first error is compared, up to the length of the row's text.
    EXPECT_EQ(report.errors.value(0).left(int(strlen(GetParam().error))).toStdString(), GetParam().error)
        << report.errors.join("\n").toStdString();
    EXPECT_TRUE(tree.outputs().isEmpty()) << tree.outputs().join(" ").toStdString();
}

// A symbol that states no frames has one, so a key on frame 2 is already outside. In the opaque
// rows the box is 4 by 4: a rect 2 high covers rows 0 and 1, which leaves 0, 2 as the first bare
// spot, and a rectangle 5 wide goes one past the edge.
INSTANTIATE_TEST_SUITE_P(
    Bake, SkinError,
    ::testing::Values(
        BadSource{"UnknownSymbol", R"~(<use symbol="kit/nope"/>)~", "skins/screen.xml:3: no symbol 'kit/nope'"},
        BadSource{"UnknownParameter", R"~(<use symbol="kit/button" lable="x"/>)~",
                  "skins/screen.xml:3: 'kit/button' has no parameter 'lable'"},
        BadSource{"BadExpression", R"~(<rect width="{1 +}" height="1"/>)~", "skins/screen.xml:3: bad expression {1 +}"},
        BadSource{"UnknownName", R"~(<rect width="{wdth}" height="1"/>)~",
                  "skins/screen.xml:3: unknown parameter 'wdth'"},
        BadSource{"MalformedXml", R"~(<rect width="1">)~", "skins/screen.xml:4: malformed XML"},
        BadSource{"MissingDrawing", R"~(<drawing src="nope"/>)~", "skins/screen.xml:3: no drawing 'nope'"},
        BadSource{"BadValue", R"~(<rect width="1" height="1" alpha="2"/>)~",
                  "skins/screen.xml:3: alpha=\"2\" is outside 0-1"},
        BadSource{"BadColour", R"~(<rect width="1" height="1" fill="gold"/>)~",
                  "skins/screen.xml:3: fill=\"gold\" is not a colour"},
        BadSource{"UnknownAttribute", R"~(<rect width="1" height="1" colour="#fff"/>)~",
                  "skins/screen.xml:3: <rect> has no attribute 'colour'"},
        BadSource{"KeyOutsideFrames", R"~(<rect width="1" height="1"><key frame="2" x="1"/></rect>)~",
                  "skins/screen.xml:3: a key on frame 2 of a clip of 1"},
        BadSource{"UsesItself", R"~(<use symbol="loop"/>)~", "skins/screen.xml:5: 'screen' uses itself"},
        BadSource{"IgnoredByQt", R"~(<drawing src="clipped"/>)~", "drawings/clipped.svg:2: Qt ignores <clipPath>"},
        BadSource{"GradientNowhere", R"~(<drawing src="lost"/>)~",
                  "drawings/lost.svg:1: no '#nowhere' in the drawing or the palette"},
        BadSource{"OpaqueButBare",
                  R"~(<drawing><svg viewBox="0 0 4 4" opaque="0 0 4 4"><rect width="4" height="2"/></svg></drawing>)~",
                  "skins/screen.xml:3: the drawing leaves its opaque rectangle bare at 0, 2"},
        BadSource{"OpaqueOutOfTheBox",
                  R"~(<drawing><svg viewBox="0 0 4 4" opaque="0 0 5 4"><rect width="4" height="4"/></svg></drawing>)~",
                  "skins/screen.xml:3: opaque=\"0 0 5 4\" reaches out of the viewBox"}),
    [](const auto& info) { return std::string(info.param.what); });
