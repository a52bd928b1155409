/*
 * Keeps every sound under an id, with a second list of the scene sounds and a map of named groups.
 * Starting a sound by id goes through playSound, which obeys the player's sound setting; most
 * other calls look the item up and do nothing for an unknown id. The items report loading, ending
 * and failing to this manager, which finds the id again and sends the news on as its own events. A
 * sound has to be added before anything else can be done with it.
 */
#include "SoundManager.h"

#include <algorithm>
#include <stdexcept>

#include "SoundVolume.h"
#include "game/configs/NameConst.h"
#include "game/data/Role/RoleData.h"
#include "game/events/CustomEvent.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"
#include "platform/sound/SoundGroup.h"
#include "platform/sound/SoundItem.h"
#include "platform/sound/SoundMixer.h"
#include "platform/tween/Tween.h"

namespace {
constexpr const char* SOURCE_KEY = "sound";

// A parameter given as the text "true" or "false" is a flag.
bool flagOf(const Value& v) {
    // Text is judged first and only the exact "true" counts, so "false", "1" and "TRUE" all give
    // false.
    if (v.isText()) return v.text() == "true";
    return v.toBool();
}

// Sets the parameters of `params` that the item has, past its source.
void configure(SoundItem& item, const Value& params) {
    if (!params.isObject()) return;
    // Keys not named here, the source among them, are passed over, and a parameter left out keeps
    // the item's own setting.
    for (const auto& [key, value] : params.entries()) {
        if (key == "timesToPlay")
            item.setTimesToPlay(value.toInt());
        else if (key == "volume")
            item.setVolume(value.toNumber());
        else if (key == "panning")
            item.setPanning(value.toNumber());
        else if (key == "mute")
            item.setMuted(flagOf(value));
    }
}

// The sound paths are the app's own ("assets/sound/…"), found beside the art library's folder.
std::string onDisk(const std::string& source) {
    // With the library at /app/art, "assets/sound/a.mp3" becomes "/app/art/../assets/sound/a.mp3";
    // an absolute path is used as it is.
    if (source.empty() || source.front() == '/') return source;
    return Library::current().root() + "/../" + source;
}

void fadeTo(SoundItem* item, double volume, double seconds) {
    // Callers pass the result of getSound straight in, so an unknown id arrives as null and
    // nothing fades.
    if (!item) return;
    Tween::to(make<SoundVolume>(Ref<SoundItem>(item)), seconds, {{SoundVolume::VOLUME, volume}});
}
}  // namespace

// Both groups exist from the start but stay empty: adding a sound gives it no group,
// moveSoundToGroup does.
SoundManager::SoundManager() {
    addGroup(GROUP_BGM);
    addGroup(GROUP_SFX);
}

SoundManager::~SoundManager() = default;

SoundManager& SoundManager::getInstance() { return Runtime::current().single<SoundManager>(); }

bool SoundManager::isSceneSound(std::string_view id) {
    return id == NameConst::SOUND_SCENE || id == NameConst::SOUND_FIGHTING || id == NameConst::SOUND_WORDMAP;
}

// Read at every use: the settings screen changes it at any time.
bool SoundManager::soundOn() { return RoleData::inst().soundOpen(); }

void SoundManager::addSound(const std::string& id, const Value& params) {
    // Checked ahead of the id, so parameters without a source throw even for a sound already
    // added.
    if (!params.has(SOURCE_KEY))
        throw std::invalid_argument("SoundManager addSound() sound:" + id +
                                    "can't be added with no sound definition in the params.");
    // The first sound under an id stays; the new source and parameters are ignored.
    if (sounds_.count(id)) return;
    auto item = make<SoundItem>(onDisk(params[SOURCE_KEY].toText()));
    configure(*item, params);
    item->on(SoundItem::LOAD_COMPLETE, this, &SoundManager::onSoundLoaded);
    item->on(SoundItem::SOUND_COMPLETE, this, &SoundManager::onSoundComplete);
    item->on(SoundItem::LOAD_ERROR, this, &SoundManager::onSoundFailed);
    sounds_.emplace(id, item);
    // This list shares the item with the map, so whoever removes a sound has to clear both.
    if (isSceneSound(id)) sceneSounds_.push_back(item);
}

void SoundManager::playSound(const std::string& id) {
    // With the sound setting off the request is dropped, not remembered for later.
    if (SoundItem* item = getSound(id); item && soundOn()) item->play();
}

void SoundManager::playSenceSound(const std::string& id) {
    // The scene sounds stop even when the new one cannot start, because the id is unknown or the
    // setting is off. The requested sound is itself stopped first if it is a scene sound.
    for (const auto& scene : sceneSounds_) scene->stop();
    playSound(id);
}

void SoundManager::pauseAll() {
    for (const auto& [id, item] : sounds_)
        if (item->playing()) item->pause();
}

void SoundManager::resumeAll() {
    if (!soundOn()) return;
    // Resumes whatever is paused, including sounds paused one by one through pauseSound and not by
    // pauseAll.
    for (const auto& [id, item] : sounds_)
        if (item->paused()) item->resume();
}

void SoundManager::stopSound(const std::string& id) {
    if (SoundItem* item = getSound(id)) item->stop();
}

void SoundManager::pauseSound(const std::string& id) {
    if (SoundItem* item = getSound(id)) item->pause();
}

void SoundManager::resumeSound(const std::string& id) {
    if (SoundItem* item = getSound(id)) item->resume();
}

void SoundManager::removeSound(const std::string& id) {
    auto found = sounds_.find(id);
    if (found == sounds_.end()) return;
    // A reference of its own, because the map entry is gone by the time the scene list is searched
    // for the item.
    Ref<SoundItem> item = found->second;
    item->stop();
    sounds_.erase(found);
    std::erase(sceneSounds_, item);
}

void SoundManager::removeAllSounds() {
    for (const auto& [id, item] : sounds_) item->stop();
    sounds_.clear();
    sceneSounds_.clear();
}

void SoundManager::stopAllPlayingSounds(const std::vector<std::string>& spared) {
    // Paused sounds are not playing, so they stay paused even when their ids are not spared.
    for (const auto& [id, item] : sounds_)
        if (item->playing() && std::find(spared.begin(), spared.end(), id) == spared.end()) item->stop();
}

bool SoundManager::soundIsAdded(const std::string& id) const { return sounds_.count(id) != 0; }

bool SoundManager::soundIsPlaying(const std::string& id) const {
    SoundItem* item = getSound(id);
    return item && item->playing();
}

bool SoundManager::soundIsPaused(const std::string& id) const {
    SoundItem* item = getSound(id);
    return item && item->paused();
}

// The pointer is borrowed from the map and should not be kept past the sound's removal.
SoundItem* SoundManager::getSound(const std::string& id) const {
    auto found = sounds_.find(id);
    return found == sounds_.end() ? nullptr : found->second.get();
}

void SoundManager::setVolume(const std::string& id, double volume) {
    if (SoundItem* item = getSound(id)) item->setVolume(volume);
}

void SoundManager::setPanning(const std::string& id, double panning) {
    if (SoundItem* item = getSound(id)) item->setPanning(panning);
}

void SoundManager::setMute(const std::string& id, bool mute) {
    if (SoundItem* item = getSound(id)) item->setMuted(mute);
}

double SoundManager::masterVolume() const { return SoundMixer::current().masterVolume(); }

void SoundManager::setMasterVolume(double volume) {
    // A value out of range means full volume, not the nearest bound: -0.2 gives 1, just as 1.5
    // does.
    bool inRange = volume >= 0 && volume <= 1;  // false for NaN too
    SoundMixer::current().setMasterVolume(inRange ? volume : 1);
}

bool SoundManager::masterMute() const { return SoundMixer::current().masterMuted(); }

void SoundManager::setMasterMute(bool mute) { SoundMixer::current().setMasterMuted(mute); }

// Works through the mixer's global volume, apart from the master mute. Lifting it sets the volume
// to 1, whatever it was before.
void SoundManager::setGlobalMute(bool mute) { SoundMixer::current().setGlobalVolume(mute ? 0 : 1); }

bool SoundManager::globalMute() const { return SoundMixer::current().globalVolume() == 0; }

std::string SoundManager::idOf(const Event& event) const {
    // The event carries the item but no id, so the map is searched by address; an item no longer
    // kept gives an empty id.
    for (const auto& [id, item] : sounds_)
        if (item.get() == event.currentTarget()) return id;
    return {};
}

void SoundManager::onSoundLoaded(Event& event) {
    dispatch(CustomEvent(SOUND_LOADED, Value::object({{"id", idOf(event)}})));
    // With sounds a and b, the first to load sends only its own event and the second sends the
    // common one as well. A sound added later brings the common event again once it has loaded.
    bool all = std::all_of(sounds_.begin(), sounds_.end(), [](const auto& entry) { return entry.second->loaded(); });
    if (all) dispatch(CustomEvent(ALL_SOUNDS_LOADED));
}

void SoundManager::onSoundComplete(Event& event) {
    dispatch(CustomEvent(SOUND_COMPLETE, Value::object({{"id", idOf(event)}})));
}

void SoundManager::onSoundFailed(Event& event) {
    dispatch(CustomEvent(SOUND_LOAD_ERROR, Value::object({{"id", idOf(event)}})));
}

void SoundManager::tweenVolume(const std::string& id, double volume, double seconds) {
    // Only a playing sound is faded here; crossFade does not ask this of the sound it fades out.
    if (soundIsPlaying(id)) fadeTo(getSound(id), volume, seconds);
}

void SoundManager::crossFade(const std::string& fadeOutId, const std::string& fadeInId, double seconds) {
    // Started before the fade, and left running if it already plays. With the setting off nothing
    // starts, yet both volumes still move to 0 and 1.
    if (!soundIsPlaying(fadeInId)) playSound(fadeInId);
    fadeTo(getSound(fadeOutId), 0, seconds);
    fadeTo(getSound(fadeInId), 1, seconds);
}

void SoundManager::addGroup(const std::string& name) {
    // A group already there is kept, together with the sounds in it.
    if (!groups_.count(name)) groups_.emplace(name, make<SoundGroup>());
}

void SoundManager::removeGroup(const std::string& name) {
    auto found = groups_.find(name);
    if (found == groups_.end()) return;
    // Each item holds its group itself, so dropping the map entry alone would leave these sounds
    // in the removed group.
    for (const auto& [id, item] : sounds_)
        if (item->group() == found->second) item->setGroup({});
    groups_.erase(found);
}

SoundGroup* SoundManager::getGroup(const std::string& name) const {
    auto found = groups_.find(name);
    return found == groups_.end() ? nullptr : found->second.get();
}

void SoundManager::moveSoundToGroup(const std::string& id, const std::string& group) {
    SoundItem* item = getSound(id);
    if (!item) return;
    auto found = groups_.find(group);
    // An unknown group name takes the sound out of the group it was in.
    item->setGroup(found == groups_.end() ? Ref<SoundGroup>() : found->second);
}

void SoundManager::destroy() {
    Ref<SoundManager> self(this);  // the runtime lets go of the instance below
    // The sounds go first, so the groups can be cleared without detaching any kept sound as
    // removeGroup does.
    removeAllSounds();
    groups_.clear();
    Runtime::current().dropSingle<SoundManager>();
}
