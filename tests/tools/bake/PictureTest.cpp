#include <QImage>

#include <gtest/gtest.h>

#include "ArtTree.h"

// A picture is painted at twice its viewBox and marked so; the palette and included drawings are painted with it.
TEST(Picture, IsBakedAtTwiceItsViewBoxWithIncludesAndPalette) {
    ArtTree tree({
        {"drawings/palette.svg", R"~(<svg viewBox="0 0 1 1"><linearGradient id="jade">
           <stop offset="0" stop-color="#2f8570"/><stop offset="1" stop-color="#2f8570"/></linearGradient></svg>)~"},
        {"drawings/stone.svg", R"~(<svg viewBox="0 0 10 10"><param name="fill" default="#000000"/>
           <rect width="10" height="10" fill="{fill}"/></svg>)~"},
        {"drawings/scene.svg", R"~(<svg viewBox="0 0 50 30"><rect width="50" height="30" fill="url(#jade)"/>
           <include src="stone" x="30" y="10" fill="#c8492f"/></svg>)~"},
        {"pictures/scenes.xml", R"~(<pictures>
           <picture path="assets/scene/a.png" src="scene"/>
           <picture path="assets/scene/a.jpg" src="scene"/>
           <picture path="ftData/sequence/a.png" src="scene"/>
         </pictures>)~"},
    });
    Baker::Report report = tree.bake();
    ASSERT_TRUE(report.ok()) << report.errors.join("\n").toStdString();
    for (const char* path : {"assets/scene/a.png", "assets/scene/a.jpg", "ftData/sequence/a.png"}) {
        QImage image = QImage::fromData(tree.output(path));
        ASSERT_FALSE(image.isNull()) << path;
        EXPECT_EQ(image.size(), QSize(100, 60)) << path;
        EXPECT_EQ(image.text("density"), "2") << path;
        // Jade from the palette, and the stone placed at (30, 10) in design pixels, in its own colour.
        auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
        };
        EXPECT_TRUE(near(image.pixelColor(10, 10), QColor("#2f8570"))) << path;
        EXPECT_TRUE(near(image.pixelColor(70, 30), QColor("#c8492f"))) << path;
        EXPECT_TRUE(near(image.pixelColor(95, 30), QColor("#2f8570"))) << path;
    }
}

// Pictures go under assets/ or beside the battle's animation files, nowhere else, and nothing is written then.
TEST(Picture, OutsideItsTwoRootsIsRefusedAtItsLine) {
    ArtTree tree({
        {"drawings/dot.svg", R"~(<svg viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)~"},
        {"pictures/dots.xml",
         "<pictures>\n<picture path=\"assets/dot.png\" src=\"dot\"/>\n"
         "<picture path=\"bin/dot.png\" src=\"dot\"/>\n</pictures>"},
    });
    Baker::Report report = tree.bake();
    ASSERT_EQ(report.errors.size(), 1);
    EXPECT_TRUE(report.errors[0].startsWith("pictures/dots.xml:3:")) << report.errors[0].toStdString();
    EXPECT_FALSE(tree.has("assets/dot.png"));
}
