/*
 * Bakes one small art tree repeatedly and checks what each run writes, keeps and removes. Between
 * bakes the tests change, delete or break sources, then compare the report's path lists and the
 * output bytes, which shows whether the baker follows the links from drawings to the files made
 * from them.
 */
#include <gtest/gtest.h>

#include "ArtTree.h"

namespace {

// Pine feeds the icon, the bag and the map directly. Plaque feeds the kit, and reaches the bag
// only through the kit's symbol.
ArtTree screens() {
    return ArtTree({
        {"skins/kit.xml", R"~(<skin><symbol name="plaque"><drawing src="plaque"/></symbol></skin>)~"},
        {"skins/bag.xml",
         R"~(<skin><symbol name="bag"><use symbol="kit/plaque"/><drawing src="pine"/></symbol></skin>)~"},
        {"skins/map.xml", R"~(<skin><symbol name="map"><drawing src="pine"/></symbol></skin>)~"},
        {"drawings/plaque.svg", R"~(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#c8492f"/></svg>)~"},
        {"drawings/pine.svg", R"~(<svg viewBox="0 0 4 8"><rect width="4" height="8" fill="#2f8570"/></svg>)~"},
        {"pictures/icons.xml", R"~(<pictures><picture path="assets/icon/pine.png" src="pine"/></pictures>)~"},
        {"tunes/tick.xml",
         R"~(<tune path="assets/sound/tick.mp3" seconds="0.1"><voice instrument="block">1</voice></tune>)~"},
    });
}

}  // namespace

TEST(Baker, SecondBakeRewritesNothingAndAnotherFolderGetsTheSameBytes) {
    ArtTree tree = screens();
    Baker::Report first = tree.bake();
    ASSERT_TRUE(first.ok()) << first.errors.join("\n").toStdString();
    // Three skins, one icon and one tune; drawings have no output of their own, and the manifest
    // is not counted.
    ASSERT_EQ(first.written.size(), 5);
    QByteArray manifest = tree.output(Baker::kManifest);

    Baker::Report second = tree.bake();
    EXPECT_TRUE(second.written.isEmpty());
    EXPECT_EQ(second.kept.size(), 5);
    EXPECT_EQ(tree.output(Baker::kManifest), manifest);

    ArtTree again = screens();
    ASSERT_TRUE(again.bake().ok());
    for (const QString& path : first.written) EXPECT_EQ(again.output(path), tree.output(path)) << path.toStdString();
}

TEST(Baker, RebakesWhatAChangedDrawingFeedsAndRemovesWhatLostItsSource) {
    ArtTree tree = screens();
    ASSERT_TRUE(tree.bake().ok());

    tree.write("drawings/pine.svg", R"~(<svg viewBox="0 0 4 9"><rect width="4" height="9" fill="#2f8570"/></svg>)~");
    Baker::Report changed = tree.bake();
    // The kit and the tune do not use the pine, so they must not appear here.
    EXPECT_EQ(changed.written, QStringList({"assets/icon/pine.png", "assets/skins/bag.clp", "assets/skins/map.clp"}));

    tree.remove("skins/map.xml");
    Baker::Report removed = tree.bake();
    EXPECT_EQ(removed.removed, QStringList({"assets/skins/map.clp"}));
    EXPECT_FALSE(tree.has("assets/skins/map.clp"));

    // An output lost by hand is baked again, though its sources did not change.
    QFile::remove(tree.out() + "/assets/skins/bag.clp");
    EXPECT_EQ(tree.bake().written, QStringList({"assets/skins/bag.clp"}));
}

TEST(Baker, AFailedBakeKeepsTheLastGoodAssets) {
    ArtTree tree = screens();
    ASSERT_TRUE(tree.bake().ok());
    QByteArray bag = tree.output("assets/skins/bag.clp");
    // The fill names a paint that the drawing does not define, which fails the bake. The pine's
    // change below is valid, but must not get through on its own.
    tree.write("drawings/plaque.svg", R"~(<svg viewBox="0 0 10 10"><rect fill="url(#none)"/></svg>)~");
    tree.write("drawings/pine.svg", R"~(<svg viewBox="0 0 4 9"/>)~");
    ASSERT_FALSE(tree.bake().ok());
    EXPECT_EQ(tree.output("assets/skins/bag.clp"), bag);
    // Nothing was recorded either: mending the mistake bakes the pine's change too.
    tree.write("drawings/plaque.svg", R"~(<svg viewBox="0 0 10 10"/>)~");
    // Plaque touches the kit and the bag; pine touches the icon, the bag and the map. Together
    // that is four files, with the tune kept. Had the failed bake recorded the pine's change, only
    // the plaque's two would be written.
    EXPECT_EQ(tree.bake().written.size(), 4);
}
