#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../core/Object.h"
#include "../time/Clock.h"

class SoundItem;
class AudioDevice;
struct SoundData;

/// The runtime's one mixer: the master volume and mute, the audio device (or none, when the machine has no sound
/// and the game plays silently) and the loads under way.
class SoundMixer : public Object {
public:
    SoundMixer();
    ~SoundMixer() override;

    static SoundMixer& current();

    double masterVolume() const noexcept { return volume_; }
    void setMasterVolume(double volume);
    bool masterMuted() const noexcept { return muted_; }
    void setMasterMuted(bool muted);
    /// The runtime's own output level over everything, apart from the master volume: 0 silences the app.
    double globalVolume() const noexcept { return global_; }
    void setGlobalVolume(double volume);

    /// Whether sound reaches a device; false when none could be opened.
    bool audible() const;
    /// Blocks until the files being loaded have been read; they are handed over on the next poll of the clock.
    void waitForLoads();

    // The items' side.
    void load(SoundItem& item);
    void enlist(SoundItem& item);
    /// Sets every held item's output after a master or group change.
    void refreshAll();
    AudioDevice& device() { return *device_; }

private:
    struct PendingLoad;

    void wake();
    void poll();

    double volume_ = 1;
    bool muted_ = false;
    double global_ = 1;
    std::unique_ptr<AudioDevice> device_;
    std::vector<std::unique_ptr<PendingLoad>> loads_;
    std::vector<Weak<SoundItem>> items_;
    Clock::Id pending_ = 0;
};
