/*
 * Checks how the library finds, reads, keeps and reports on skin files. Tests write clip files
 * into the fixture's folder and ask Library::current() for symbols; the library reads a file once,
 * then builds a fresh clip per create() from what it kept, with the artwork shared between
 * instances. Calling setRoot, even with the same folder, makes it read the files again, which the
 * loops over several versions of one file depend on.
 */
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "platform/clip/ClipReader.h"
#include "platform/clip/Drawing.h"
#include "platform/display/Graphics.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"

namespace {
// Both drawings use art 0, so they can be compared for sharing; only the face asks for box hits.
std::string button() {
    return R"(<clip symbol="kit/button" frames="2">
  <art id="0" x="0" y="0" width="40" height="40">)" +
           ClipFixture::escaped(ClipFixture::disc()) + R"(</art>
  <drawing name="face" art="0" hit="box"/>
  <drawing name="lit" art="0" on="2"/>
</clip>
)";
}
}  // namespace

class Libraries : public ClipFixture {};

namespace {
// A fill under the clip that counts how often it is painted.
class Ground : public Sprite {
public:
    Ground() {
        graphics().beginFill(0xff0000, 0.5);
        graphics().drawRect(0, 0, 40, 40);
    }
    mutable int paints = 0;

protected:
    // Counts, then paints as a Sprite does, so the fill still reaches the canvas. The counter is
    // mutable because painting is const.
    void paintContent(Canvas& canvas) const override {
        ++paints;
        Sprite::paintContent(canvas);
    }
};
}  // namespace

// What the baker found a drawing paints opaque comes with its art; nothing under it there is painted.
TEST_F(Libraries, ADrawingsOpaqueRectangleComesWithItsArtAndHidesWhatLiesUnder) {
    const std::string square =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><rect width="40" height="40"/></svg>)";
    // The first rectangle covers the art's whole 40 × 40 box, and with it the stage, so the ground
    // is skipped. The second vouches for rows 0 to 19 only, so the ground is painted once,
    // although the square fills the box all the same: the attribute decides, not the pixels.
    for (const char* opaque : {"0 0 40 40", "0 0 40 20"}) {
        write("skins/wall.clp",
              std::string(R"(<clip symbol="wall"><art id="0" x="0" y="0" width="40" height="40" opaque=")") + opaque +
                  "\">" + escaped(square) + R"(</art><drawing art="0"/></clip>)");
        Library::current().setRoot(Library::current().root());
        auto stage = make<Stage>();
        stage->resize(40, 40);
        auto ground = stage->addChild(make<Ground>());
        stage->addChild(Library::current().create("wall"));
        make<OffscreenSurface>()->present(*stage);
        EXPECT_EQ(ground->paints, std::string(opaque) == "0 0 40 40" ? 0 : 1) << opaque;
    }
}

TEST_F(Libraries, EachInstanceIsFreshWhileTheFileIsReadOnceAndItsDrawingsShared) {
    write("skins/kit/button.clp", button());
    Library& library = Library::current();
    EXPECT_TRUE(library.has("kit/button"));
    EXPECT_FALSE(library.has("kit/missing"));
    auto a = library.create("kit/button");
    // With the file gone, the second create() can succeed only from what the library kept of the
    // first read.
    remove("skins/kit/button.clp");
    auto b = library.create("kit/button");
    EXPECT_NE(a, b);
    EXPECT_NE(a->part<Drawing>("face"), b->part<Drawing>("face"));
    // The comparison crosses instances as well as parts: the face of one and the lit of the other
    // hold the same art.
    EXPECT_EQ(a->part<Drawing>("face")->art(), b->part<Drawing>("lit")->art());
    EXPECT_TRUE(a->part<Drawing>("face")->hitsBox());
    EXPECT_FALSE(a->part<Drawing>("lit")->hitsBox());
}

TEST_F(Libraries, ASkinFileMayHoldSeveralSymbols) {
    write("skins/kit.clp", R"(<skin>
  <clip symbol="kit/plaque"><rect name="red" width="4" height="4" fill="#c8492f" opacity="1"/></clip>
  <clip symbol="kit/cell" frames="3"/>
</skin>)");
    // The symbol is found in skins/kit.clp, not in a skins/kit/cell.clp: the folder part of its
    // name may itself be a file that holds it.
    EXPECT_EQ(Library::current().create("kit/cell")->totalFrames(), 3);
    EXPECT_TRUE(Library::current().create("kit/plaque")->findPart<Sprite>("red"));
}

TEST_F(Libraries, MoviesAreClipFilesGivenByPath) {
    write("movie/intro.clp", R"(<clip symbol="assets/movie/intro" frames="12" play="once"/>)");
    auto movie = Library::current().loadMovie("assets/movie/intro.clp");
    EXPECT_EQ(movie->totalFrames(), 12);
    EXPECT_TRUE(movie->isPlaying());
    // The leading assets/ is optional, and the symbol comes from the file's own text, not from the
    // path given.
    EXPECT_EQ(Library::current().loadMovie("movie/intro.clp")->symbol(), "assets/movie/intro");
    EXPECT_THROW(Library::current().loadMovie("movie/none.clp"), MissingError);
}

TEST_F(Libraries, AMissingOrBrokenSkinIsAnErrorNamingFileAndReason) {
    EXPECT_THROW(Library::current().create("kit/none"), MissingError);
    const std::pair<const char*, const char*> broken[] = {
        {"<clip symbol=\"bad\"><drawing art=\"3\"/></clip>", "skins/bad.clp:1: no drawing 3"},
        {"<clip symbol=\"bad\">\n<rect x=\"ten\"/></clip>", "skins/bad.clp:2: x=\"ten\" is not a number"},
        {"<clip symbol=\"bad\"><key frame=\"1\" ease=\"wobble\"/></clip>", "ease=\"wobble\""},
        {"<clip symbol=\"bad\"><circle/></clip>", "<circle> does not belong here"},
        {"<clip symbol=\"bad\"><art id=\"0\">&lt;svg</art></clip>", "drawing 0"},
        {"<clip symbol=\"bad\"><art id=\"0\" opaque=\"0 0 4\"/></clip>", "opaque=\"0 0 4\" is not four numbers"},
        {"<clip symbol=\"bad\"><rect>", "skins/bad.clp:1:"},
    };
    for (auto [text, expected] : broken) {
        write("skins/bad.clp", text);
        Library::current().setRoot(Library::current().root());
        try {
            Library::current().create("bad");
            ADD_FAILURE() << "no error for " << text;
        } catch (const ClipError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}
