#pragma once

// Private to the sound player: the only place that speaks to SDL_mixer.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

/// A loaded sound: its length and, when there is a device, its decoded samples.
struct SoundData {
    SoundData() = default;
    SoundData(const SoundData&) = delete;
    ~SoundData();
    Mix_Chunk* chunk = nullptr;
    std::int64_t lengthMs = 0;
};

/// What a load on the worker came to; the event thread reads it once `done` is set.
struct LoadResult {
    std::atomic<bool> done{false};
    std::shared_ptr<const SoundData> data;
    std::string error;
};

/// The audio output and the loading worker. Each playing item has a channel of its own; a channel that an item
/// let go returns to the pool only once the audio thread says it has fallen silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    bool open() const noexcept { return open_; }

    std::shared_ptr<LoadResult> load(const std::string& path);
    void waitForLoads();

    /// A channel playing `data` `times` times (0 or less: for ever), or -1 when there is none. The channel holds the
    /// samples until it is free again, whoever else lets go of them.
    int play(std::shared_ptr<const SoundData> data, int times);
    void pause(int channel);
    void resume(int channel);
    /// Stops the channel and gives it back.
    void halt(int channel);
    /// Gives the channel back once what it plays has run out.
    void letGo(int channel);
    void setOutput(int channel, double volume, double panning);

private:
    // Frees the channels that fell silent since they were let go; true while any is still to fall silent.
    bool collectChannels();
    void work();
    void decode(const std::string& path, LoadResult& result);

    bool open_ = false;
    enum class Channel { Free, Busy, Fading };
    std::vector<Channel> channels_;
    /// What each channel plays, while it is not free.
    std::vector<std::shared_ptr<const SoundData>> playing_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::string, std::shared_ptr<LoadResult>>> jobs_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread worker_;
};
