/*
 * Plays decoded sounds on SDL_mixer channels and loads files on a worker thread. A load queues a
 * job and returns a result object at once; the worker fills it and then sets `done`. The mutex
 * guards the job queue and the `busy_` and `quit_` flags, while `channels_` and `playing_` have no
 * lock, as the worker does not touch them. The audio thread reports only through the `fellSilent`
 * flags, and the channel table is brought up to date from them later.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_mixer.h>

#include "../core/Runtime.h"
#include "AudioDevicePrivate.h"
#include "Mp3LengthPrivate.h"

namespace {
constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bufferSamples = 1024;
constexpr int channelsAtFirst = 8;
constexpr int channelsAtMost = 64;
constexpr int fullPan = 255;

// Set on the audio thread when a channel falls silent, read on the event thread.
std::array<std::atomic<bool>, channelsAtMost> fellSilent;

void onChannelFinished(int channel) {
    // Runs on the audio thread, where SDL_mixer forbids calls back into it, so it does no more
    // than set a flag.
    if (channel >= 0 && channel < channelsAtMost) fellSilent[channel].store(true, std::memory_order_release);
}

bool openOutput(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, speakers, bufferSamples) != 0) {
        why = Mix_GetError();
        // Undoes the subsystem start above, so that a failed open leaves nothing for the
        // destructor to close.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    return true;
}
}  // namespace

SoundData::~SoundData() {
    if (chunk) Mix_FreeChunk(chunk);
}

AudioDevice::AudioDevice() {
    std::string why;
    open_ = openOutput(why);
    if (open_) {
        for (auto& flag : fellSilent) flag.store(false);
        // The table takes its size from the count the mixer really allocated, so index and channel
        // number stay the same.
        channels_.assign(Mix_AllocateChannels(channelsAtFirst), Channel::Free);
        playing_.resize(channels_.size());
        Mix_ChannelFinished(onChannelFinished);
    } else {
        trace("sound: no audio device (" + why + "); the game plays silently");
    }
    // Started last, since `decode` reads `open_` without the lock. It runs without a device too,
    // because a silent play still needs the length of its sound.
    worker_ = std::thread([this] { work(); });
}

AudioDevice::~AudioDevice() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        // Jobs still queued are dropped and their `done` is never set; the one being decoded is
        // finished before `join` returns.
        jobs_.clear();
    }
    wake_.notify_all();
    worker_.join();
    if (!open_) return;
    // The callback goes first and the channels are halted next, so that no channel is reading
    // samples when `playing_` lets go of them. The device closes after that.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    playing_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<LoadResult> AudioDevice::load(const std::string& path) {
    auto result = std::make_shared<LoadResult>();
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back(path, result);
    }
    wake_.notify_one();
    return result;
}

void AudioDevice::waitForLoads() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the job being decoded has already left it, and `busy_` stands
    // for that one.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void AudioDevice::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        if (quit_) return;
        auto [path, result] = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Decoding runs unlocked, so `load` can queue more files meanwhile without waiting.
        lock.unlock();
        decode(path, *result);
        // The release store publishes the data and error written by `decode`; a reader that sees
        // `done` through an acquire load sees them complete.
        result->done.store(true, std::memory_order_release);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

// On the worker: reads the file, measures it and, when there is a device, decodes it for the mixer.
void AudioDevice::decode(const std::string& path, LoadResult& result) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        result.error = "cannot read the file";
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto length = mp3Length(bytes);
    if (!length) {
        result.error = "not an MP3 stream";
        return;
    }
    auto data = std::make_shared<SoundData>();
    data->lengthMs = *length;
    if (open_) {
        // The final 1 has the mixer close the stream. `bytes` need only outlast this call, as the
        // chunk has its own decoded samples.
        data->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!data->chunk) {
            result.error = Mix_GetError();
            return;
        }
    }
    result.data = std::move(data);
}

bool AudioDevice::collectChannels() {
    bool fading = false;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        // Busy channels are passed over even when silent: their item still holds the number and
        // must give it back by `halt` or `letGo`.
        if (channels_[i] != Channel::Fading) continue;
        if (fellSilent[i].load(std::memory_order_acquire) || !Mix_Playing(static_cast<int>(i))) {
            channels_[i] = Channel::Free;
            playing_[i].reset();
        } else {
            fading = true;
        }
    }
    return fading;
}

int AudioDevice::play(std::shared_ptr<const SoundData> data, int times) {
    if (!open_ || !data || !data->chunk) return -1;
    collectChannels();
    auto free = std::find(channels_.begin(), channels_.end(), Channel::Free);
    if (free == channels_.end()) {
        if (channels_.size() >= channelsAtMost) return -1;
        // Doubles the pool up to the limit: 8, 16, 32, 64. With all 64 taken, the play gets -1.
        int more = std::min<int>(static_cast<int>(channels_.size()) * 2, channelsAtMost);
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), Channel::Free);
        playing_.resize(channels_.size());
        free = std::find(channels_.begin(), channels_.end(), Channel::Free);
        if (free == channels_.end()) return -1;
    }
    int channel = static_cast<int>(free - channels_.begin());
    // Cleared before the start, because a very short sound could end on the audio thread before a
    // later reset and its signal would be lost.
    fellSilent[channel].store(false);
    // The mixer counts repeats after the first play: 3 times becomes 2, once becomes 0, and 0 or
    // less becomes -1, which loops for ever.
    if (Mix_PlayChannel(channel, data->chunk, times <= 0 ? -1 : times - 1) < 0) return -1;
    *free = Channel::Busy;
    playing_[channel] = std::move(data);
    return channel;
}

void AudioDevice::pause(int channel) {
    if (channel >= 0) Mix_Pause(channel);
}

void AudioDevice::resume(int channel) {
    if (channel >= 0) Mix_Resume(channel);
}

void AudioDevice::halt(int channel) {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) return;
    Mix_HaltChannel(channel);
    channels_[channel] = Channel::Free;
    playing_[channel].reset();
}

void AudioDevice::letGo(int channel) {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) return;
    // A channel still sounding keeps its samples and becomes Fading, to be freed by a later
    // `collectChannels`; a silent one is free at once.
    channels_[channel] = Mix_Playing(channel) ? Channel::Fading : Channel::Free;
    if (channels_[channel] == Channel::Free) playing_[channel].reset();
}

void AudioDevice::setOutput(int channel, double volume, double panning) {
    if (channel < 0) return;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    auto side = [](double share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.0, 1.0) * fullPan)); };
    // Each side is lowered only when the sound leans away from it. Panning -0.25 gives left 1.25,
    // held to 255, and right 0.75, which is 191; the centre gives 255 on both.
    Mix_SetPanning(channel, side(1 - panning), side(1 + panning));
}
