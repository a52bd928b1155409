/*
 * Checks how AnmationdataManger turns animation files into shared ActionData entries, from bytes
 * handed to setAnimation or from files in a scratch folder fetched with load. An entry has two
 * flags: `loaded` once its bytes are read, `ready` once its atlas is cut or given up. Cutting
 * finishes in the event loop, so a test must pump it through awaitReady or awaitProgress before
 * looking at the frames. The cache is one shared instance that keeps its entries apart from the
 * ids of its download queue; clearAnmation empties the former, reLoad the latter.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AnimationFixture.h"
#include "Scratch.h"
#include "framework/utils/Debug.h"
#include "platform/clip/Library.h"

using namespace animation;

/// The cache over animation files in a folder of its own, laid out as beside the app.
class AnimationCache : public RuntimeTest {
protected:
    AnimationCache() {
        app = scratchFolder("animationCache");
        std::filesystem::create_directories(app / "assets");
        // The root is the assets folder, while put() writes relative to its parent, so a file at
        // `ftData/...` lies beside `assets`.
        Library::current().setRoot((app / "assets").string());
        Debug::setDebug(true);
        FightingLink::use(reports);
    }
    void put(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories((app / path).parent_path());
        std::ofstream(app / path, std::ios::binary) << bytes;
    }
    Ref<ActionData> entry(const std::string& name, int action = 0) {
        return cache().getAnmationData("myLoad", name, action);
    }
    // Every finished or failed download moves the loading bar once.
    bool awaitProgress(std::size_t n) {
        return EventPump::runUntil([&] { return progress() >= n; }, patienceMs);
    }
    std::size_t progress() const { return std::ranges::count(reports->heard, "progress"); }
    bool traces(const std::string& part) const {
        return std::ranges::any_of(traced, [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
    static AnmationdataManger& cache() { return AnmationdataManger::inst(); }

    std::filesystem::path app;
    Ref<Reports> reports = make<Reports>();
};

TEST_F(AnimationCache, AFileIsCutIntoOnePictureAFrameWithItsAnchors) {
    std::string atlas = png(6, 3, columnColour);
    // Each record is width, height, anchor x, anchor y, then the corner in the atlas: frame 1 is 2
    // × 3 with anchor (1, 11), cut from x = 2.
    std::vector<Frame> frames = {{2, 3, 0, 10, 0, 0}, {2, 3, 1, 11, 2, 0}, {2, 3, 2, 12, 4, 0}};
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"as written", datFile(4, 50, frames, atlas)},
        {"an atlas length of 0 takes the rest", datFile(4, 50, frames, atlas, 0)},
        {"what follows the atlas is left", datFile(4, 50, frames, atlas) + "trailing bytes"},
    };
    for (const Case& c : cases) {
        cache().setAnimation("myLoad", c.what, 1, c.bytes);
        Ref<ActionData> e = entry(c.what, 1);
        // Reading the bytes sets `loaded` at once; `ready` and the pictures follow only when the
        // event loop runs.
        EXPECT_TRUE(e->loaded);
        ASSERT_TRUE(awaitReady({e})) << c.what;
        ASSERT_EQ(e->itmelen, 3) << c.what;
        EXPECT_EQ(e->offX, 4);
        EXPECT_EQ(e->offY, 50);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e->itmerect[i].ox, i);
            EXPECT_EQ(e->itmerect[i].oy, 10 + i);
            EXPECT_EQ(e->itmerect[i].rect.x, 2 * i);
            Ref<Pixels> p = e->bitarr[i]->pixels();
            ASSERT_EQ(p->width(), 2);
            ASSERT_EQ(p->height(), 3);
            // One pixel from the bottom left and one from the top right pin down corner and size:
            // frame 1 must show atlas columns 2 and 3, whose reds are 47 and 63.
            EXPECT_EQ(p->getPixel32(0, 2), columnColour(2 * i, 0)) << c.what << " frame " << i;
            EXPECT_EQ(p->getPixel32(1, 0), columnColour(2 * i + 1, 0));
        }
    }
}

// The baker packs a frame that repeats once and points its records at one rectangle.
TEST_F(AnimationCache, FramesOfOneRectangleShareOnePicture) {
    std::vector<Frame> frames = {{2, 3, 0, 0, 0, 0}, {2, 3, 5, 0, 2, 0}, {2, 3, 9, 0, 0, 0}};
    cache().setAnimation("myLoad", "again", 0, datFile(0, 0, frames, png(4, 3, columnColour)));
    Ref<ActionData> e = entry("again", 0);
    ASSERT_TRUE(awaitReady({e}));
    ASSERT_EQ(e->itmelen, 3);
    // Records 0 and 2 both cut the rectangle at x = 0; record 1 starts at x = 2 and needs a
    // picture of its own.
    EXPECT_EQ(e->bitarr[0], e->bitarr[2]);
    EXPECT_NE(e->bitarr[0], e->bitarr[1]);
    EXPECT_EQ(e->itmerect[2].ox, 9) << "each record keeps its own anchor";
}

TEST_F(AnimationCache, AFileWithoutFramesIsReadyWithNone) {
    for (int count : {0, -3}) {
        std::string name = "none" + std::to_string(count);
        cache().setAnimation("myLoad", name, 0, datFile(1, 2, {}, "", -1, count));
        ASSERT_TRUE(awaitReady({entry(name)}));
        EXPECT_EQ(entry(name)->itmelen, 0);
        EXPECT_TRUE(entry(name)->bitarr.empty());
    }
}

// A broken file must not stall the battle: it is logged and plays as an action without frames.
TEST_F(AnimationCache, ABrokenFileIsLoggedAndPlaysWithoutFrames) {
    std::string atlas = png(4, 4, columnColour);
    // The good file holds one 2 × 2 frame in a 4 × 4 atlas, and the cases depart from it. Five
    // bytes end inside the head of eight; 400 records would take 4800 bytes; 0xfffffff0 is -16
    // when read as a signed 32-bit number; corner 3 plus a width or height of 2 gives 5, past the
    // atlas edge at 4.
    std::string good = datFile(0, 0, {{2, 2, 0, 0, 0, 0}}, atlas);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shortHead", good.substr(0, 5)},
        {"countPastTheEnd", datFile(0, 0, {{2, 2, 0, 0, 0, 0}}, atlas, -1, 400)},
        {"atlasPastTheEnd", datFile(0, 0, {{2, 2, 0, 0, 0, 0}}, atlas, atlas.size() + 1)},
        {"atlasLengthNegative", datFile(0, 0, {{2, 2, 0, 0, 0, 0}}, atlas, 0xfffffff0LL)},
        {"noAtlas", datFile(0, 0, {{2, 2, 0, 0, 0, 0}}, "")},
        {"zeroWidth", datFile(0, 0, {{0, 2, 0, 0, 0, 0}}, atlas)},
        {"negativeHeight", datFile(0, 0, {{2, -2, 0, 0, 0, 0}}, atlas)},
        {"negativeCorner", datFile(0, 0, {{2, 2, 0, 0, -1, 0}}, atlas)},
        {"hugeFrame", datFile(0, 0, {{30000, 30000, 0, 0, 0, 0}}, atlas)},
        {"outsideTheAtlas", datFile(0, 0, {{2, 2, 0, 0, 3, 0}}, atlas)},
        {"belowTheAtlas", datFile(0, 0, {{2, 2, 0, 0, 0, 3}}, atlas)},
        {"notAnImage", datFile(0, 0, {{2, 2, 0, 0, 0, 0}}, "this is no picture at all")},
    };
    std::vector<Ref<ActionData>> entries;
    for (const Case& c : cases) {
        cache().setAnimation("myLoad", c.name, 0, c.bytes);
        entries.push_back(entry(c.name));
    }
    ASSERT_TRUE(awaitReady(entries));
    for (const Case& c : cases) {
        Ref<ActionData> e = entry(c.name);
        EXPECT_TRUE(e->loaded) << c.name;
        EXPECT_EQ(e->itmelen, 0) << c.name;
        EXPECT_TRUE(e->bitarr.empty() && e->itmerect.empty()) << c.name;
        EXPECT_TRUE(traces(c.name)) << c.name << " left no line in the log";
    }
}

TEST_F(AnimationCache, OneSetNameSharesOneEntryAndOneDownloadWhateverTheFolder) {
    // The two files differ in length, 2 frames against 5, so itmelen tells which folder was read.
    put("ftData/monster/1001/breath.dat", strip(2));
    put("ftData/roleShade/1001/breath.dat", strip(5));
    Ref<ActionData> monster = cache().getAnmationData("myLoad", "1001", 0);
    Ref<ActionData> shade = cache().getAnmationData("other", "1001", 0);
    ASSERT_EQ(monster, shade);
    EXPECT_EQ(monster->category, "myLoad") << "the first lookup names the entry";
    cache().load(monster, "monster");
    cache().load(shade, "roleShade");
    ASSERT_TRUE(awaitProgress(1));
    ASSERT_TRUE(awaitReady({monster}));
    // awaitProgress stops at the first report, so the loop runs a little longer to let a second
    // download show itself.
    EventPump::runFor(20);
    EXPECT_EQ(progress(), 1u) << "the second folder was fetched as well";
    EXPECT_EQ(monster->itmelen, 2) << "the first folder wins";
    EXPECT_EQ(cache().getAnmationData("myLoad", "1001", 1), cache().getAnmationData("myLoad", "1001", 1));
    EXPECT_NE(cache().getAnmationData("myLoad", "1001", 1), monster) << "actions have entries of their own";
}

TEST_F(AnimationCache, AMissingFileIsGivenUpAndAskedAgainOnlyAfterTheQueueIsEmptied) {
    Ref<ActionData> e = entry("5001", 3);
    cache().load(e, "monster");
    ASSERT_TRUE(awaitProgress(1));
    EXPECT_TRUE(e->ready) << "a missing file plays without frames";
    EXPECT_FALSE(e->loaded);

    // The file exists from here on, yet the failed id stays in the queue and blocks the load until
    // reLoad empties it.
    put("ftData/monster/5001/death.dat", strip(4));
    cache().load(e, "monster");
    EventPump::runFor(50);
    EXPECT_EQ(progress(), 1u) << "a failed id started a download";

    cache().reLoad();
    cache().load(e, "monster");
    ASSERT_TRUE(awaitProgress(2));
    // `ready` has been true since the failure, so awaitReady could return too early here; the
    // frame count shows that the new file was cut.
    ASSERT_TRUE(EventPump::runUntil([&] { return e->itmelen == 4; }, patienceMs));
    EXPECT_TRUE(e->loaded && e->ready);
}

TEST_F(AnimationCache, EmptyingTheCacheLeavesHeldEntriesAndTheQueuesIds) {
    put("ftData/1002/breath.dat", strip(3));
    Ref<ActionData> old = entry("1002");
    cache().load(old);
    // The cache is emptied before the event loop has brought the download. What arrives is stored
    // by name and action, so it goes to the entry the new cache hands out and not to the object
    // still held in `old`.
    cache().clearAnmation();
    ASSERT_TRUE(awaitProgress(1));
    Ref<ActionData> fresh = entry("1002");
    ASSERT_NE(fresh, old);
    ASSERT_TRUE(awaitReady({fresh})) << "the arriving file fills the new cache";
    EXPECT_EQ(fresh->itmelen, 3);
    EXPECT_FALSE(old->loaded || old->ready) << "the held entry is not filled";

    cache().clearAnmation();
    Ref<ActionData> later = entry("1002");
    cache().load(later);
    EventPump::runFor(50);
    EXPECT_FALSE(later->loaded) << "the queue still holds the id, so nothing is fetched";
    cache().reLoad();
    cache().load(later);
    ASSERT_TRUE(awaitReady({later}));
    EXPECT_EQ(later->itmelen, 3);
}

// A battle's files arrive within a moment; their atlases are decoded a few at a time.
TEST_F(AnimationCache, EveryAtlasOfABurstIsCutAndAnEmptiedCacheStallsNoLaterOne) {
    auto burst = [&](const std::string& prefix, int n) {
        std::vector<Ref<ActionData>> entries;
        for (int i = 0; i < n; ++i) {
            cache().setAnimation("myLoad", prefix + std::to_string(i), 0, strip(2 + i % 3));
            entries.push_back(entry(prefix + std::to_string(i), 0));
        }
        return entries;
    };
    ASSERT_TRUE(awaitReady(burst("a", 7)));
    // This burst is dropped while its atlases may still wait for decoding; if they kept their
    // turns, the next burst would never get ready.
    burst("b", 5);
    cache().clearAnmation();
    std::vector<Ref<ActionData>> after = burst("c", 4);
    ASSERT_TRUE(awaitReady(after));
    EXPECT_EQ(after[1]->itmelen, 3);
}

TEST_F(AnimationCache, PathsNameTheFolderWhenThereIsOne) {
    // The action picks the file name (4 is skillFt1, 8 is skillFt5, 0 is breath), and the set name
    // is a folder of its own below the optional one.
    EXPECT_EQ(AnmationdataManger::path("role3010011", 4, "role30/1001"), "ftData/role30/1001/role3010011/skillFt1.dat");
    EXPECT_EQ(AnmationdataManger::path("10000001", 0), "ftData/10000001/breath.dat");
    EXPECT_EQ(AnmationdataManger::path("5001", 8), "ftData/5001/skillFt5.dat");
}
