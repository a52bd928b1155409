/*
 * Tests sounds by the game clock instead of by ear: a tone is encoded to an MP3 file, played, and
 * the clock is stepped to just before and exactly onto the moments where something must happen.
 * The fixture chooses the SDL audio driver through the environment, first one that does not exist
 * and then, in the derived fixture, the dummy device. A listener writes down each event with its
 * game time, so tests can check order, count and moment together.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <optional>

#include <lame/lame.h>

#include "RuntimeTest.h"
#include "Scratch.h"
#include "platform/sound/SoundItem.h"
#include "platform/sound/SoundMixer.h"
#include "platform/time/GameTime.h"

namespace {
constexpr int toneHz = 440;
constexpr int sampleRate = 22050;
constexpr int kbps = 32;

// Writes `ms` of a quiet tone as a mono MP3.
void writeTone(const std::string& path, int ms) {
    // Multiplying before dividing keeps the fraction of a second: 500 ms gives 22050 * 500 / 1000
    // = 11025 samples. The product fits an int up to 97391 ms.
    std::vector<short> samples(static_cast<std::size_t>(sampleRate * ms / 1000));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(8000 * std::sin(2 * std::numbers::pi * toneHz * double(i) / sampleRate));
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    // Leaves out the extra information frame at the front, so the file holds only audio frames.
    lame_set_bWriteVbrTag(lame, 0);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(lame_init_params(lame), 0);
    // LAME's worst case is 1.25 bytes a sample plus 7200, and the second 7200 leaves room for the
    // flush. For 11025 samples that is 13781 + 14400 = 28181 bytes.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 * 2);
    int n = lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()), out.data(),
                               static_cast<int>(out.size()));
    ASSERT_GE(n, 0);
    // The encoder holds back its last frames until flushed; they go right after the n bytes
    // already written.
    n += lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
    lame_close(lame);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), n);
}

// Writes down what a sound sends, with the game time.
class Ear : public Object {
public:
    void listenTo(SoundItem& item) {
        for (const char* type : {SoundItem::SOUND_COMPLETE, SoundItem::LOAD_COMPLETE, SoundItem::LOAD_ERROR})
            item.on(type, this, &Ear::hear);
    }
    // The entry joins type and time, as in "loadComplete@33", so one comparison covers both.
    void hear(Event& e) { heard.push_back(e.type() + "@" + std::to_string(gameTime())); }
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;
}  // namespace

/// Sounds on a machine without an audio device: every rule holds, nothing is heard.
class SilentSound : public RuntimeTest {
protected:
    explicit SilentSound(const char* driver = "no-such-driver") {
        if (const char* was = std::getenv(driverSetting)) driverBefore = was;
        // Set during construction, so the driver is in place before a test body first asks for the
        // mixer.
        setenv(driverSetting, driver, 1);
    }
    void TearDown() override {
        // The listener is let go while the runtime still stands, and the environment is restored
        // only after the runtime is torn down.
        ear.reset();
        RuntimeTest::TearDown();
        if (driverBefore) {
            setenv(driverSetting, driverBefore->c_str(), 1);
        } else {
            unsetenv(driverSetting);
        }
    }

    // A playing item whose file came at `loadedAt`.
    Ref<SoundItem> loadedTone(int times = 1, int ms = 500) {
        std::string path = (scratchFolder("tone") / ("tone" + std::to_string(ms) + ".mp3")).string();
        writeTone(path, ms);
        auto item = make<SoundItem>(path, times);
        // Listening starts before play, so no event of the load can be missed.
        ear->listenTo(*item);
        item->play();
        EXPECT_TRUE(item->playing()) << "a play waits for its file";
        // Waiting ends the work on the file at no cost in game time; the step then delivers the
        // result at a known moment, which is 33 for a test's first tone.
        SoundMixer::current().waitForLoads();
        step(33);  // the next frame hands the load over
        loadedAt = gameTime();
        EXPECT_TRUE(item->loaded());
        return item;
    }

    static constexpr const char* driverSetting = "SDL_AUDIODRIVER";
    std::optional<std::string> driverBefore;
    Ref<Ear> ear = make<Ear>();
    std::int64_t loadedAt = 0;
};

TEST_F(SilentSound, APlayRunsThroughTheFilesLengthOnTheGameClockAndKeepsItsItemTillThen) {
    Weak<SoundItem> weak;
    std::int64_t length = 0;
    // The only strong reference held by the test ends with this turn, so from here on the playing
    // itself must keep the item alive.
    turn([&] {
        auto item = loadedTone();
        weak = item;
        length = item->length();
    });
    EXPECT_FALSE(SoundMixer::current().audible());
    // MP3 works in whole frames and the encoder adds padding, so the file runs somewhat longer
    // than the 500 ms asked for.
    EXPECT_GE(length, 500);
    EXPECT_LE(length, 650);
    // Stops one millisecond short of the end; the single step after it must both finish the sound
    // and release the item.
    step(length - 1);
    ASSERT_TRUE(weak.alive()) << "a sound nobody holds stopped before its end";
    EXPECT_TRUE(weak.lock()->playing());
    step(1);
    EXPECT_FALSE(weak.alive()) << "a sound that ran through is still held";
    EXPECT_EQ(ear->heard, (Heard{"loadComplete@33", "soundComplete@" + std::to_string(loadedAt + length)}));
}

TEST_F(SilentSound, PauseKeepsThePlaceStopForgetsItAndPlayStartsOver) {
    auto item = loadedTone(3);
    std::int64_t length = item->length();
    // One whole play and 100 ms of the second are over, leaving 2 * length - 100 of the three
    // plays.
    step(length + 100);
    item->pause();
    EXPECT_TRUE(item->paused());
    EXPECT_FALSE(item->playing());
    // Paused time must not count, however long it is.
    step(10 * length);
    item->resume();
    // Leaves exactly 1 ms of the remaining 2 * length - 100.
    step(2 * length - 101);
    EXPECT_TRUE(item->playing());
    step(1);
    EXPECT_FALSE(item->playing());
    EXPECT_FALSE(item->paused());
    // One load and one completion: the three plays in a row complete once, at their very end.
    EXPECT_EQ(ear->heard.size(), 2u);

    item->play();
    step(length);
    item->stop();
    EXPECT_FALSE(item->playing() || item->paused());
    item->resume();
    EXPECT_FALSE(item->playing()) << "a stopped sound resumed";
    item->play();
    // All three plays lie ahead again; had the place been kept, the sound would have ended a whole
    // length earlier.
    step(3 * length - 1);
    EXPECT_TRUE(item->playing()) << "play did not start over";
    step(1);
    // Only the last run adds an event, since the stopped one never completed.
    EXPECT_EQ(ear->heard.size(), 3u);
}

TEST_F(SilentSound, ASoundForEverPlaysWhileHeldAndStopsWhenLetGo) {
    Weak<SoundItem> weak;
    turn([&] {
        auto item = loadedTone(0);
        weak = item;
        // A count of 0 means without end, so twenty lengths do not finish it.
        step(20 * item->length());
        EXPECT_TRUE(item->playing());
    });
    // Unlike a sound with an end, an endless one is not kept alive by its playing; otherwise
    // nothing could ever let it go.
    EXPECT_FALSE(weak.alive());
    EXPECT_EQ(ear->heard, Heard{"loadComplete@33"});
}

TEST_F(SilentSound, OutputIsSilentWhenAnythingIsMutedAndTheProductOfTheVolumesElse) {
    struct Case {
        double item;
        bool itemMuted;
        double group;
        bool groupMuted;
        double master;
        bool masterMuted;
        double expected;
    };
    // With nothing muted the volumes multiply: 0.5 * 0.5 * 0.8 = 0.2. Each mute alone brings the
    // result to 0, and an item volume of 2 counts as 1.
    const Case cases[] = {
        {1, false, 1, false, 1, false, 1},  {0.5, false, 0.5, false, 0.8, false, 0.2},
        {0.5, true, 1, false, 1, false, 0}, {1, false, 0.7, true, 1, false, 0},
        {1, false, 1, false, 0.3, true, 0}, {2, false, 1, false, 1, false, 1},  // volumes stop at 1
    };
    auto item = make<SoundItem>("any.mp3");
    auto group = make<SoundGroup>();
    item->setGroup(group);
    auto& mixer = SoundMixer::current();
    for (const auto& c : cases) {
        item->setVolume(c.item), item->setMuted(c.itemMuted);
        group->setVolume(c.group), group->setMuted(c.groupMuted);
        mixer.setMasterVolume(c.master), mixer.setMasterMuted(c.masterMuted);
        EXPECT_DOUBLE_EQ(item->outputVolume(), c.expected) << c.item << " " << c.group << " " << c.master;
    }
    // Without a group only the item's volume and the master count; the last case left both at 1.
    item->setGroup(nullptr);
    mixer.setMasterMuted(false);
    EXPECT_DOUBLE_EQ(item->outputVolume(), 1);
}

TEST_F(SilentSound, AFileThatFailsToLoadLeavesItsItemSilentForGood) {
    const std::string folder = scratchFolder("sound").string();
    std::string notSound = folder + "/notes.mp3";
    std::ofstream(notSound) << "these are words, not a sound";
    // Two ways to fail: no file at all, and a file that holds no sound.
    for (const std::string& path : {folder + "/missing.mp3", notSound}) {
        ear->heard.clear();
        auto item = make<SoundItem>(path);
        ear->listenTo(*item);
        item->play();
        SoundMixer::current().waitForLoads();
        step(34);
        EXPECT_TRUE(item->failed()) << path;
        EXPECT_FALSE(item->playing());
        item->play();
        EXPECT_FALSE(item->playing()) << "a sound that failed to load plays";
        step(1000);
        // The second play neither tries the file again nor reports again, so the one loadError
        // stays alone.
        EXPECT_EQ(ear->heard.size(), 1u) << path;
        EXPECT_NE(ear->heard.front().find("loadError"), std::string::npos);
    }
}

/// The same sounds through SDL's device that needs no hardware.
class DeviceSound : public SilentSound {
protected:
    // SDL's dummy driver opens like a real device, so here the mixer is audible and samples are
    // really decoded.
    DeviceSound() : SilentSound("dummy") {}
};

TEST_F(DeviceSound, ALoadedToneDecodesAndPlaysThroughItsChannel) {
    auto item = loadedTone(2);
    ASSERT_TRUE(SoundMixer::current().audible());
    item->setPanning(-0.5);
    item->setVolume(0.5);
    EXPECT_TRUE(item->playing());
    step(item->length());
    item->pause();
    EXPECT_TRUE(item->paused());
    item->resume();
    // The pause came after exactly one of the two plays, so one more length ends the sound.
    step(item->length());
    EXPECT_FALSE(item->playing());
    EXPECT_EQ(ear->heard.size(), 2u);
    item->play();
    EXPECT_TRUE(item->playing()) << "a loaded sound waits again";
    item->stop();
}

// A scene's music stays stopped for the whole of another scene: it holds no samples meanwhile. A short sound keeps
// them, and so does a paused music or one stopped to start over.
TEST_F(DeviceSound, AStoppedMusicLetsGoOfItsSamplesAndLoadsThemAgainAtItsNextPlay) {
    auto click = loadedTone(1);
    // Longer than LONG_MS, which sets it apart from the short click, and endless, so only a stop
    // ends it.
    auto music = loadedTone(0, SoundItem::LONG_MS + 500);
    music->pause();
    EXPECT_TRUE(music->loaded());
    music->resume();
    music->stop();
    // Stopped and started again with no frame between, so the samples must survive.
    music->play();
    step(33);
    EXPECT_TRUE(music->loaded()) << "a music played again at once let go of its samples";
    music->stop();
    click->stop();
    // Now a frame passes while both are stopped: the long one gives up its samples and the short
    // one keeps them.
    step(33);
    EXPECT_FALSE(music->loaded());
    EXPECT_TRUE(click->loaded());
    // The count is taken first, so that the reload shows as exactly one more event.
    std::size_t heard = ear->heard.size();
    music->play();
    EXPECT_TRUE(music->playing()) << "the play waits for its file";
    SoundMixer::current().waitForLoads();
    step(33);
    EXPECT_TRUE(music->loaded());
    EXPECT_EQ(ear->heard.size(), heard + 1) << "the file was not loaded again";
    step(10 * SoundItem::LONG_MS);
    EXPECT_TRUE(music->playing());
    music->stop();
}
