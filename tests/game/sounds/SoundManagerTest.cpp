/*
 * Tests playing, pausing, volume and event reports of the sound manager on the game clock. The
 * fixture selects an audio driver that does not exist, registers three long-running music loops
 * and one click, and puts the environment and the sound setting back afterwards. Tests start
 * sounds, call `loaded` so that files and lengths are available, move time with `step`, and
 * compare the ids that are playing or paused. To see a loop end, a test cuts its play count to 1
 * and starts it again.
 */
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "RuntimeTest.h"
#include "game/data/Role/RoleData.h"
#include "game/events/CustomEvent.h"
#include "game/sounds/SoundManager.h"
#include "platform/clip/Library.h"
#include "platform/sound/SoundItem.h"
#include "platform/sound/SoundMixer.h"

/// The game's sounds on the baked music, with no audio device: every rule holds on the game clock, nothing is
/// heard.
class SoundManagerTest : public RuntimeTest {
protected:
    SoundManagerTest() {
        // The value is copied into a string because the pointer from getenv may no longer hold it
        // once setenv has run.
        if (const char* was = std::getenv(driverSetting)) driverBefore = was;
        setenv(driverSetting, "no-such-driver", 1);
        Library::current().setRoot(TAVRIN_ASSETS);
        for (const char* music : {"wordMap", "scene", "fighting"})
            sounds().addSound(music,
                              {{"sound", std::string("assets/sound/") + music + ".mp3"}, {"timesToPlay", 300000}});
        sounds().addSound("click", {{"sound", "assets/sound/click.mp3"}});
    }
    void TearDown() override {
        // Some tests leave sound switched off in RoleData, which is reached through a shared
        // instance, so it is switched on again before the runtime is torn down.
        RoleData::inst().setSoundOpen(true);
        RuntimeTest::TearDown();
        if (driverBefore) {
            setenv(driverSetting, driverBefore->c_str(), 1);
        } else {
            // An unset variable is removed again and not set to empty; the optional keeps those
            // two cases apart.
            unsetenv(driverSetting);
        }
    }
    static SoundManager& sounds() { return SoundManager::getInstance(); }
    // Lets the files of the sounds played so far arrive.
    void loaded() {
        // Loading runs on real time, so it is waited for first; the step then lets the game clock
        // take in what arrived.
        SoundMixer::current().waitForLoads();
        step(33);
    }
    // Results follow the fixed order of this list, not the order of starting. Expected lists must
    // be written the same way: wordMap, fighting, click, even when click began before fighting.
    std::vector<std::string> playing() const {
        std::vector<std::string> found;
        for (const char* id : {"wordMap", "scene", "fighting", "click"})
            if (sounds().soundIsPlaying(id)) found.push_back(id);
        return found;
    }
    std::vector<std::string> paused() const {
        std::vector<std::string> found;
        for (const char* id : {"wordMap", "scene", "fighting", "click"})
            if (sounds().soundIsPaused(id)) found.push_back(id);
        return found;
    }

    static constexpr const char* driverSetting = "SDL_AUDIODRIVER";
    std::optional<std::string> driverBefore;
};

using Ids = std::vector<std::string>;

namespace {
// What the manager passed on, as "type id".
class Notices : public Object {
public:
    void heard(Event& e) {
        // The cast gives null for an event of another class, and an event without an id is logged
        // by its type alone, as with "allSoundsLoaded".
        auto* custom = dynamic_cast<CustomEvent*>(&e);
        std::string id = custom && custom->data.has("id") ? custom->data["id"].toText() : "";
        log.push_back(e.type() + (id.empty() ? "" : " " + id));
    }
    std::vector<std::string> log;
};
}  // namespace

TEST_F(SoundManagerTest, TheMusicLoopsAreBakedAtTheirLengths) {
    sounds().playSenceSound("wordMap");
    sounds().playSound("fighting");
    sounds().playSound("scene");
    loaded();
    // The bounds are in milliseconds and wide enough to accept a range of lengths, while still
    // catching a loop that is cut short or far too long.
    struct Case {
        const char* id;
        std::int64_t minMs, maxMs;
    } cases[] = {{"wordMap", 20000, 30000}, {"scene", 15000, 30000}, {"fighting", 15000, 20000}};
    for (const Case& c : cases) {
        SoundItem* item = sounds().getSound(c.id);
        ASSERT_TRUE(item && item->loaded()) << c.id;
        EXPECT_GE(item->length(), c.minMs) << c.id;
        EXPECT_LE(item->length(), c.maxMs) << c.id;
        EXPECT_EQ(item->timesToPlay(), 300000);
    }
}

TEST_F(SoundManagerTest, OnlyOneSceneMusicAtATimeAndPlayingItAgainStartsOver) {
    sounds().playSenceSound("wordMap");
    sounds().playSound("click");
    loaded();
    sounds().playSound("fighting");
    EXPECT_EQ(playing(), (Ids{"wordMap", "fighting", "click"})) << "playSound leaves the other music";
    loaded();

    step(5000);
    // wordMap is paused first because a paused sound is already missing from `playing`; only the
    // check of `paused` shows that the scene change stopped it.
    sounds().pauseSound("wordMap");
    sounds().playSenceSound("fighting");
    EXPECT_EQ(playing(), Ids{"fighting"});
    EXPECT_EQ(paused(), Ids{}) << "a paused scene music was not stopped";

    // A restarted music runs its full length again from the restart.
    std::int64_t length = sounds().getSound("fighting")->length();
    // With one play left the end can be seen. For a length of 18000: after 17900 the music is
    // restarted, and another 17900 leaves 100 to go, so it still plays. Had it gone on from the
    // old position, it would have ended 100 into that step. The last 200 take it past the end.
    sounds().getSound("fighting")->setTimesToPlay(1);
    sounds().playSenceSound("fighting");
    step(length - 100);
    sounds().playSenceSound("fighting");
    step(length - 100);
    EXPECT_TRUE(sounds().soundIsPlaying("fighting")) << "it went on from where it was";
    step(200);
    EXPECT_FALSE(sounds().soundIsPlaying("fighting"));

    sounds().playSenceSound("noSuchSound");
    EXPECT_EQ(playing(), Ids{}) << "an unknown id leaves silence";
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysButSceneMusicStillStops) {
    sounds().playSenceSound("wordMap");
    loaded();
    // Switching sound off does not stop what is playing: wordMap goes on and just the new click is
    // held back. A scene change then stops wordMap without starting fighting.
    RoleData::inst().setSoundOpen(false);
    sounds().playSound("click");
    EXPECT_EQ(playing(), Ids{"wordMap"});
    sounds().playSenceSound("fighting");
    EXPECT_EQ(playing(), Ids{}) << "the scene music kept playing";
    RoleData::inst().setSoundOpen(true);
    sounds().playSenceSound("wordMap");
    EXPECT_EQ(playing(), Ids{"wordMap"});
}

TEST_F(SoundManagerTest, TheBackgroundPausesTheMusicAndTheReturnResumesItOnlyWithSoundOn) {
    sounds().playSenceSound("wordMap");
    loaded();
    std::int64_t length = sounds().getSound("wordMap")->length();
    sounds().getSound("wordMap")->setTimesToPlay(1);
    sounds().playSenceSound("wordMap");
    step(1000);
    sounds().pauseAll();
    EXPECT_EQ(paused(), Ids{"wordMap"});
    // Longer than the 30000 allowed for this loop, so music that kept running during the pause
    // would have ended by now.
    step(60000);
    sounds().resumeAll();
    EXPECT_EQ(playing(), Ids{"wordMap"});
    // For a length of 25000: 1000 were played before the pause, and 23999 more bring it to 24999,
    // one short of the end. The next step of 2 passes it.
    step(length - 1000 - 1);
    EXPECT_TRUE(sounds().soundIsPlaying("wordMap")) << "it did not continue where it was";
    step(2);
    EXPECT_FALSE(sounds().soundIsPlaying("wordMap"));

    // The settings screen switches sound off and pauses; trips to the background bring nothing back.
    sounds().playSenceSound("wordMap");
    RoleData::inst().setSoundOpen(false);
    // Pausing twice must be harmless, and the one resume must not undo it while sound is off: the
    // music stays paused, neither playing nor stopped.
    sounds().pauseAll();
    sounds().pauseAll();
    sounds().resumeAll();
    EXPECT_EQ(playing(), Ids{});
    EXPECT_EQ(paused(), Ids{"wordMap"});
}

TEST_F(SoundManagerTest, TheFirstRegistrationStandsAndASourceIsRequired) {
    // The second registration differs in both file and play count, and both are checked, so a
    // partial overwrite would show too.
    sounds().addSound("wordMap", {{"sound", "assets/sound/click.mp3"}, {"timesToPlay", 1}});
    EXPECT_EQ(sounds().getSound("wordMap")->timesToPlay(), 300000);
    EXPECT_NE(sounds().getSound("wordMap")->source().find("wordMap.mp3"), std::string::npos);
    // The exception is caught by hand because its text is compared as well as its type.
    try {
        sounds().addSound("skill7", {{"timesToPlay", 1}});
        FAIL() << "no error without a source";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "SoundManager addSound() sound:skill7can't be added with no sound definition in the params.");
    }
    EXPECT_FALSE(sounds().soundIsAdded("skill7"));
    // All four calls take an id that was never registered and must return without throwing or
    // leaving any state behind.
    for (auto call :
         {&SoundManager::playSound, &SoundManager::stopSound, &SoundManager::pauseSound, &SoundManager::resumeSound})
        (sounds().*call)("skill7");
    EXPECT_FALSE(sounds().soundIsPlaying("skill7") || sounds().soundIsPaused("skill7"));
}

TEST_F(SoundManagerTest, TheMasterVolumeStaysBetweenZeroAndOne) {
    struct Case {
        // Above 1 is cut to 1, but a negative value gives full volume, not silence. The 0 set just
        // before -0.2 shows that the 1 is newly set and not left from an earlier case.
        double set, expected;
    } cases[] = {{0.4, 0.4}, {1.5, 1}, {0, 0}, {-0.2, 1}, {1, 1}};
    for (const Case& c : cases) {
        sounds().setMasterVolume(c.set);
        EXPECT_DOUBLE_EQ(sounds().masterVolume(), c.expected) << c.set;
    }
    sounds().setMasterVolume(0.5);
    sounds().setVolume("click", 0.5);
    // The output is the product of the sound's own volume and the master: 0.5 * 0.5 = 0.25. Muting
    // the master brings it to 0 whatever those two are.
    EXPECT_DOUBLE_EQ(sounds().getSound("click")->outputVolume(), 0.25);
    sounds().setMasterMute(true);
    EXPECT_DOUBLE_EQ(sounds().getSound("click")->outputVolume(), 0);
}

TEST_F(SoundManagerTest, TheGlobalMuteSilencesEverythingAndLeavesTheMasterAlone) {
    sounds().setMasterVolume(0.5);
    sounds().setGlobalMute(true);
    EXPECT_TRUE(sounds().globalMute());
    EXPECT_DOUBLE_EQ(sounds().getSound("click")->outputVolume(), 0);
    EXPECT_DOUBLE_EQ(sounds().masterVolume(), 0.5);
    sounds().setGlobalMute(false);
    // The sound comes back at 0.5 without the master being set again, as the mute is kept apart
    // from the volume.
    EXPECT_DOUBLE_EQ(sounds().getSound("click")->outputVolume(), 0.5);
}

TEST_F(SoundManagerTest, WhatTheSoundsReportIsPassedOnWithTheirIds) {
    auto notices = make<Notices>();
    for (const char* type : {SoundManager::SOUND_LOADED, SoundManager::ALL_SOUNDS_LOADED, SoundManager::SOUND_COMPLETE,
                             SoundManager::SOUND_LOAD_ERROR})
        sounds().on(type, notices.get(), &Notices::heard);
    sounds().playSound("click");
    loaded();
    step(sounds().getSound("click")->length() + 100);
    // No "allSoundsLoaded" here: the three music files are registered but have not been loaded
    // yet.
    EXPECT_EQ(notices->log, (Ids{"soundLoaded click", "soundComplete click"}));

    notices->log.clear();
    for (const char* music : {"wordMap", "scene", "fighting"}) sounds().playSound(music);
    loaded();
    // Three "soundLoaded" entries and the final notice. Just the last is compared, so the files
    // may arrive in any order; the size is asserted first because `back` needs an entry.
    ASSERT_EQ(notices->log.size(), 4u);
    EXPECT_EQ(notices->log.back(), "allSoundsLoaded") << "once the last of the four is in";

    notices->log.clear();
    // Registering a missing file raises no error; the failure is reported once the sound is played
    // and its load has failed.
    sounds().addSound("gone", {{"sound", "assets/sound/no-such-sound.mp3"}});
    sounds().playSound("gone");
    loaded();
    EXPECT_EQ(notices->log, Ids{"soundLoadError gone"});
}
