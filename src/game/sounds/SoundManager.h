#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

class Event;
class SoundItem;
class SoundGroup;

/// The game's named sounds: the music of the world map and of battles, the button click and the skill sounds.
/// Nothing plays while the player has switched sound off; only one scene music plays at a time; music
/// pauses while the app is in the background and resumes when it returns, when sound is on.
///
/// It passes on what its sounds report, as a `CustomEvent` with the sound's {id} (none for ALL_SOUNDS_LOADED).
class SoundManager : public EventDispatcher {
public:
    static constexpr const char* GROUP_BGM = "BGM";
    static constexpr const char* GROUP_SFX = "SFX";

    /// A sound's file has arrived whole.
    static constexpr const char* SOUND_LOADED = "soundLoaded";
    /// Every registered sound's file has arrived.
    static constexpr const char* ALL_SOUNDS_LOADED = "allSoundsLoaded";
    /// A sound has run through all its plays.
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* SOUND_LOAD_ERROR = "soundLoadError";

    SoundManager();
    ~SoundManager() override;

    static SoundManager& getInstance();

    /// Registers a sound once: `params` names its file under "sound" and may set "timesToPlay" (1 by default; 0
    /// or less: for ever). A second registration of the same id leaves the first. Throws std::invalid_argument
    /// without "sound".
    void addSound(const std::string& id, const Value& params);
    /// Plays the sound from its beginning, when it is registered and sound is on.
    void playSound(const std::string& id);
    /// Stops every scene music, whatever the setting, then plays `id` as `playSound` does.
    void playSenceSound(const std::string& id);
    void pauseAll();
    /// Resumes every paused sound, only while sound is on.
    void resumeAll();

    void stopSound(const std::string& id);
    void pauseSound(const std::string& id);
    void resumeSound(const std::string& id);
    void removeSound(const std::string& id);
    void removeAllSounds();
    /// Stops every playing sound but those named.
    void stopAllPlayingSounds(const std::vector<std::string>& spared = {});

    bool soundIsAdded(const std::string& id) const;
    bool soundIsPlaying(const std::string& id) const;
    bool soundIsPaused(const std::string& id) const;
    /// The item of a registered id, null for any other.
    SoundItem* getSound(const std::string& id) const;

    void setVolume(const std::string& id, double volume);
    void setPanning(const std::string& id, double panning);
    void setMute(const std::string& id, bool mute);

    double masterVolume() const;
    /// 0..1; any other value sets 1.
    void setMasterVolume(double volume);
    bool masterMute() const;
    void setMasterMute(bool mute);
    /// Silences the whole app, or lets it be heard again, without touching the master volume or the sounds.
    void setGlobalMute(bool mute);
    bool globalMute() const;

    /// Moves the volume of a playing sound to `volume` over `seconds`; a sound that is not playing is left.
    void tweenVolume(const std::string& id, double volume = 0, double seconds = 2);
    /// Starts `fadeInId` when it is not playing, then fades it in while `fadeOutId` fades out.
    void crossFade(const std::string& fadeOutId, const std::string& fadeInId, double seconds = 2);

    void addGroup(const std::string& name);
    void removeGroup(const std::string& name);
    SoundGroup* getGroup(const std::string& name) const;
    /// Puts the sound in the group, or in none when the name is empty.
    void moveSoundToGroup(const std::string& id, const std::string& group = {});

    /// Lets go of every sound and group and forgets the instance; the next `getInstance()` makes a new one.
    void destroy();

private:
    static bool isSceneSound(std::string_view id);
    static bool soundOn();
    /// The id a sound is registered under; empty for an item that is not ours.
    std::string idOf(const Event& event) const;
    void onSoundLoaded(Event& event);
    void onSoundComplete(Event& event);
    void onSoundFailed(Event& event);

    std::map<std::string, Ref<SoundItem>> sounds_;
    std::vector<Ref<SoundItem>> sceneSounds_;
    std::map<std::string, Ref<SoundGroup>> groups_;
};
