#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "../events/EventDispatcher.h"
#include "../time/Clock.h"
#include "SoundGroup.h"

struct SoundData;

/// One sound of the game, played from an MP3 file. The file is loaded on the first play, off the event thread;
/// the play waits for it. A sound runs through its `timesToPlay` plays and sends "soundComplete"; a play that
/// runs through keeps the item alive until it ends, while one that repeats for ever lasts as long as someone
/// holds the item. Without an audio device it plays silently, taking the same time on the game clock.
///
/// A long sound (a scene's music) keeps its samples only while it plays or is paused: one that is still stopped a
/// turn after it stopped lets go of them and loads them again at its next play, as a scene's music stays stopped for
/// the whole of another scene. Short ones keep theirs, to play again at once.
class SoundItem : public EventDispatcher {
public:
    /// From this length up a sound is long: a second of samples weighs 172 KB.
    static constexpr std::int64_t LONG_MS = 3000;

    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* LOAD_COMPLETE = "loadComplete";
    static constexpr const char* LOAD_ERROR = "loadError";

    explicit SoundItem(std::string source, int timesToPlay = 1);
    ~SoundItem() override;

    const std::string& source() const noexcept { return source_; }
    /// How many times a play runs through the sound; 0 or less: for ever. Takes effect on the next play.
    int timesToPlay() const noexcept { return timesToPlay_; }
    void setTimesToPlay(int times) { timesToPlay_ = times; }

    /// Plays from the beginning, with every play to come. Does nothing once the file failed to load.
    void play();
    /// Stops and forgets where it was.
    void stop();
    /// Stops where it is, to go on with `resume`.
    void pause();
    void resume();
    /// Under way (also while it waits for its file), and held. After the last play ran through it is neither.
    bool playing() const noexcept { return state_ == State::Playing; }
    bool paused() const noexcept { return state_ == State::Paused; }

    bool loaded() const noexcept { return load_ == Load::Done; }
    bool failed() const noexcept { return load_ == Load::Failed; }
    /// Milliseconds of one play through, once loaded.
    std::int64_t length() const noexcept { return lengthMs_; }

    double volume() const noexcept { return volume_; }
    void setVolume(double volume);
    /// -1 (left) .. 1 (right).
    double panning() const noexcept { return panning_; }
    void setPanning(double panning);
    bool muted() const noexcept { return muted_; }
    void setMuted(bool muted);
    const Ref<SoundGroup>& group() const noexcept { return group_; }
    void setGroup(Ref<SoundGroup> group);

    /// What reaches the speakers: nothing when the item, its group or the master is muted, else the product of
    /// the three volumes and the mixer's global volume.
    double outputVolume() const;

    // The mixer's side.
    void loadEnded(std::shared_ptr<const SoundData> data, const std::string& error);
    void refreshOutput();

private:
    enum class State { Stopped, Playing, Paused };
    enum class Load { None, Loading, Done, Failed };

    void begin();
    void silence();
    void scheduleEnd();
    void cancelEnd();
    void ranThrough();
    /// Lets go of a long sound's samples on a later turn, should it still be stopped then.
    void forgetLater();
    void forgetIfStopped();

    std::string source_;
    int timesToPlay_;
    int runTimes_ = 1;  // the plays of the run under way
    State state_ = State::Stopped;
    Load load_ = Load::None;
    std::shared_ptr<const SoundData> data_;
    std::int64_t lengthMs_ = 0;
    // Game time of the run under way: when it began (moved on by pauses) and, while paused, how far it was.
    std::int64_t runStart_ = 0;
    std::int64_t pausedAt_ = 0;
    bool started_ = false;  // its output has begun
    Clock::Id end_ = 0;
    Clock::Id forget_ = 0;
    int channel_ = -1;
    double volume_ = 1;
    double panning_ = 0;
    bool muted_ = false;
    Ref<SoundGroup> group_;
};
