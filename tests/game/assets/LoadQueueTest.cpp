#include <filesystem>
#include <fstream>

#include "RuntimeTest.h"
#include "Scratch.h"
#include "game/assets/Assets.h"
#include "game/assets/EffectLoader.h"
#include "game/assets/IconLoader.h"
#include "game/assets/LoadManager.h"
#include "platform/clip/Library.h"
#include "platform/net/EventPump.h"

namespace {
constexpr int patienceMs = 5000;

constexpr std::uint32_t brown = 0x402010;

// The smallest GIF, one opaque pixel of this colour; the decoder reads what the bytes are, whatever the file's name.
std::string onePixel(std::uint32_t rgb = brown) {
    std::string gif(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,"
        "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01"
        "\x00;",
        35);
    constexpr std::size_t firstColour = 13;
    gif[firstColour] = char(rgb >> 16);
    gif[firstColour + 1] = char(rgb >> 8);
    gif[firstColour + 2] = char(rgb);
    return gif;
}

// Writes down what the queue answers, in order: the address, "!" when it came without a picture.
class Asker : public Object {
public:
    void got(const Loaded& loaded) {
        heard.push_back(loaded.url + (loaded.failed() ? "!" : ""));
        pixels.push_back(loaded.pixels);
    }
    std::vector<std::string> heard;
    std::vector<Ref<Pixels>> pixels;
};

// Hears answers that hand back their target, and the progress of loads.
class Watcher : public Object {
public:
    void got(const Loaded& loaded, const Ref<Object>& target) {
        heard.push_back(loaded.url + (target ? " with target" : ""));
        frames = loaded.frames.size();
    }
    void progress(std::int64_t loaded, std::int64_t total) { steps.push_back(loaded * 1000 + total); }
    std::vector<std::string> heard;
    std::vector<std::int64_t> steps;
    std::size_t frames = 0;
};

class Completions : public Object {
public:
    void done(Event&) { ++count; }
    int count = 0;
};
}  // namespace

/// The queue over pictures in a folder of its own, laid out as beside the app.
class LoadQueue : public RuntimeTest {
protected:
    LoadQueue() {
        app = scratchFolder("loadQueue");
        std::filesystem::create_directories(app / "assets");
        Library::current().setRoot((app / "assets").string());
    }
    void put(const std::string& path, const std::string& bytes = onePixel()) {
        std::filesystem::create_directories((app / path).parent_path());
        std::ofstream(app / path, std::ios::binary) << bytes;
    }
    void ask(const std::string& path) { queue().load(Assets::validatePath(path), {asker, &Asker::got}); }
    void awaitAnswers(std::size_t n) {
        ASSERT_TRUE(EventPump::runUntil([&] { return asker->heard.size() >= n; }, patienceMs))
            << asker->heard.size() << " of " << n;
    }
    void awaitCompletions(int n) {
        ASSERT_TRUE(EventPump::runUntil([&] { return completions->count >= n; }, patienceMs));
    }
    static LoadManager& queue() { return Assets::loadManager(); }

    std::filesystem::path app;
    Ref<Asker> asker = make<Asker>();
    Ref<Completions> completions = make<Completions>();
};

TEST_F(LoadQueue, OneLoadAtATimeAndTheNewestRequestFirst) {
    for (const char* p : {"a.png", "b.png", "c.png"}) put(p);
    ask("a.png");
    ask("b.png");
    ask("c.png");
    awaitAnswers(3);
    EXPECT_EQ(asker->heard, (std::vector<std::string>{"a.png", "c.png", "b.png"}));
}

TEST_F(LoadQueue, EachAddressIsFetchedOnceForTheRunFailuresIncluded) {
    put("icon.png");
    ask("icon.png");
    ask("icon.png");
    ask("missing.png");
    awaitAnswers(3);
    EXPECT_EQ(asker->heard, (std::vector<std::string>{"icon.png", "icon.png", "missing.png!"}))
        << "joined requests are answered in the order they came";
    EXPECT_EQ(asker->pixels[0], asker->pixels[1]) << "one fetch, one picture";

    std::filesystem::remove(app / "icon.png");
    put("missing.png");
    ask("icon.png");
    ask("missing.png");
    EXPECT_EQ(asker->heard.size(), 5u) << "a kept result is answered inside load";
    EXPECT_EQ(asker->heard[3], "icon.png");
    EXPECT_EQ(asker->pixels[3], asker->pixels[0]);
    EXPECT_EQ(asker->heard[4], "missing.png!") << "a failure is kept like a result";

    queue().clearList(Assets::validatePath("missing.png"));
    ask("missing.png");
    awaitAnswers(6);
    EXPECT_EQ(asker->heard[5], "missing.png") << "a cleared address is fetched again";
}

TEST_F(LoadQueue, ViewsOfOnePathShareItsPixelsSoGreyingOneGreysAll) {
    put("assets/icon/item/1.png");
    auto first = make<IconLoader>(Assets::item(1));
    auto second = make<IconLoader>(Assets::item(1));
    second->on(IconLoader::LOAD_COMPLETE, completions.get(), &Completions::done);
    awaitCompletions(1);
    ASSERT_TRUE(first->content().pixels());
    EXPECT_EQ(first->content().pixels(), second->content().pixels());

    first->changeFilters();
    std::uint32_t grey = second->content().pixels()->getPixel32(0, 0);
    EXPECT_NE(grey, 0xff000000u | brown) << "the other view still shows colour";

    auto later = make<IconLoader>(Assets::item(1));
    EXPECT_EQ(later->content().pixels()->getPixel32(0, 0), grey) << "a later view gets the greyed pixels";
    second->setUrl(Assets::item(1));
    EXPECT_EQ(completions->count, 1) << "the same path again did something";

    second->clear();
    EXPECT_FALSE(second->content().pixels());
    second->setUrl(Assets::item(1));
    awaitCompletions(2);
    EXPECT_EQ(second->content().pixels()->getPixel32(0, 0), 0xff000000u | brown) << "no fresh copy after clear";
    EXPECT_EQ(first->content().pixels()->getPixel32(0, 0), grey);
}

TEST_F(LoadQueue, ClearingAViewWithdrawsOnlyItsOwnRequest) {
    for (const char* p : {"a.png", "b.png", "c.png"}) put(p);
    auto alone = make<IconLoader>("a.png");
    auto leaving = make<IconLoader>("b.png");
    auto staying = make<IconLoader>("b.png");
    for (const auto& view : {alone, leaving, staying})
        view->on(IconLoader::LOAD_COMPLETE, completions.get(), &Completions::done);
    ask("c.png");

    alone->clear();  // its load was in flight and nobody else waits: the next one starts at once
    leaving->clear();
    awaitAnswers(1);
    awaitCompletions(1);
    EventPump::runFor(20);
    EXPECT_EQ(asker->heard, std::vector<std::string>{"c.png"});
    EXPECT_EQ(completions->count, 1);
    EXPECT_TRUE(staying->content().pixels()) << "another view's clear withdrew this one's request";
    EXPECT_FALSE(leaving->content().pixels());
    EXPECT_FALSE(alone->content().pixels());
}

TEST_F(LoadQueue, APictureForAPathTheViewHasLeftIsIgnored) {
    put("old.png");
    put("new.png", onePixel(0x102030));
    auto view = make<IconLoader>("old.png");
    view->on(IconLoader::LOAD_COMPLETE, completions.get(), &Completions::done);
    view->setUrl("new.png");
    awaitCompletions(1);
    EventPump::runFor(20);
    EXPECT_EQ(completions->count, 1);
    EXPECT_EQ(view->content().pixels()->getPixel32(0, 0), 0xff102030u);
    ask("old.png");
    EXPECT_EQ(asker->heard, std::vector<std::string>{"old.png"}) << "the old path was still fetched and kept";
}

TEST_F(LoadQueue, AnEmptyPathFailsAndTheViewEndsEmptyWithItsEvent) {
    auto view = make<IconLoader>();
    view->on(IconLoader::LOAD_COMPLETE, completions.get(), &Completions::done);
    view->setUrl("x.png");
    awaitCompletions(1);
    view->setUrl("");
    awaitCompletions(2);
    EXPECT_FALSE(view->content().pixels());
}

// The app may stop in the middle of a load: the loader, its file and its picture go with the runtime.
TEST_F(LoadQueue, ALoadInFlightWhenTheAppStopsLeavesNothingBehind) {
    put("late.png");
    auto view = make<IconLoader>("late.png");
    EventPump::runFor(1);
}

TEST_F(LoadQueue, AnAnswerGetsItsTargetBackAndHearsTheBytesArriveAndOneCanBeWithdrawn) {
    put("target.png");
    auto watcher = make<Watcher>();
    const std::string url = Assets::validatePath("target.png");
    queue().load(url, {watcher, &Watcher::got}, nullptr);
    queue().load(url, {watcher, &Watcher::got}, make<Object>(), {watcher.get(), &Watcher::progress});
    queue().load(url, {asker, &Asker::got});
    queue().unload(url, watcher.get());
    awaitAnswers(1);
    EXPECT_EQ(watcher->heard, std::vector<std::string>{"target.png with target"}) << "only the first was withdrawn";
    EXPECT_EQ(watcher->steps, std::vector<std::int64_t>{35035}) << "all 35 bytes of 35";
}

TEST_F(LoadQueue, ADeletedLoaderIsFetchedAgainAndAStoppedOneCanStartAgain) {
    put("kept.png");
    ask("kept.png");
    awaitAnswers(1);
    auto stray = make<MyLoader>(Assets::validatePath("kept.png"));
    queue().deleteMe(*stray);  // not the queue's: left alone
    EXPECT_EQ(queue().loadedLength(), 1u);
    queue().deleteMe(*queue().loaderFor(Assets::validatePath("kept.png")));
    EXPECT_EQ(queue().loadedLength(), 0u);
    ask("kept.png");
    EXPECT_EQ(asker->heard.size(), 1u) << "forgotten: fetched again";
    awaitAnswers(2);

    std::filesystem::remove(app / "kept.png");
    auto loader = make<MyLoader>(Assets::validatePath("kept.png"));
    loader->load({asker, &Asker::got});
    put("kept.png");
    loader->startLoad();
    loader->stop();
    EXPECT_FALSE(loader->isLoading());
    EventPump::runFor(50);
    EXPECT_EQ(asker->heard.size(), 2u) << "a stopped load answers nobody";
    loader->startLoad();
    awaitAnswers(3);
    EXPECT_EQ(asker->heard[2], "kept.png");
}

TEST_F(LoadQueue, TheArtLibraryMakesItsSymbolsByName) {
    Library::current().setRoot(TAVRIN_ASSETS);
    EXPECT_TRUE(LoadManager::getInstance("BigStars"));
    EXPECT_FALSE(LoadManager::getInstance("noSuchSymbol"));
}

TEST_F(LoadQueue, AMovieAskedForAsPicturesComesWithAPictureForEachFrameButTheLast) {
    std::filesystem::create_directories(app / "assets/effect");
    std::filesystem::copy_file(std::filesystem::path(TAVRIN_ASSETS) / "effect/loading.clp",
                               app / "assets/effect/loading.clp");
    auto watcher = make<Watcher>();
    queue().load("assets/effect/loading.clp", {watcher, &Watcher::got}, nullptr, {}, true);
    step(33);  // a movie is read on the next turn of the clock
    ASSERT_EQ(watcher->heard.size(), 1u);
    auto movie = Library::current().loadMovie("assets/effect/loading.clp");
    EXPECT_EQ(watcher->frames, std::size_t(movie->totalFrames() - 1));
}

TEST_F(LoadQueue, TheStarsOfAnEffectViewTakeTheirTierFromTheGrade) {
    Library::current().setRoot(TAVRIN_ASSETS);
    auto view = make<EffectLoader>();
    ASSERT_TRUE(view->starClip());
    EXPECT_EQ(view->starClip()->parent(), nullptr) << "never shown";
    struct Case {
        int value;
        std::vector<int> frames;
    };
    for (const Case& c :
         {Case{0, {3, 3, 3, 3, 3}}, Case{3, {1, 1, 1, 3, 3}}, Case{7, {2, 2, 1, 1, 1}}, Case{10, {2, 2, 2, 2, 2}}}) {
        view->setStar(c.value);
        std::vector<int> frames;
        for (int k = 1; k <= 5; ++k)
            frames.push_back(view->starClip()->part<Clip>("star" + std::to_string(k))->currentFrame());
        EXPECT_EQ(frames, c.frames) << c.value;
    }
}
