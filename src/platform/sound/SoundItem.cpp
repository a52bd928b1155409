/*
 * Runs one sound through its states, with the game clock and not the device deciding when a run
 * ends. A play begins at once if the samples are here; otherwise it asks the mixer to load them,
 * and `loadEnded` begins it. Pausing and resuming shift the start time, from which the end is
 * scheduled. Stopping a long sound also arranges for its samples to be dropped on a later turn.
 */
#include "SoundItem.h"

#include <algorithm>

#include "../core/Runtime.h"
#include "AudioDevicePrivate.h"
#include "SoundMixer.h"

namespace {
Clock& gameClock() { return Runtime::current().clock(); }

// The mixer while it is there: the items may outlive it at tear-down.
SoundMixer* mixer() {
    if (!Runtime::exists() || !Runtime::current().hasSingle<SoundMixer>()) return nullptr;
    return &SoundMixer::current();
}
}  // namespace

SoundItem::SoundItem(std::string source, int timesToPlay) : source_(std::move(source)), timesToPlay_(timesToPlay) {
    SoundMixer::current().enlist(*this);
}

SoundItem::~SoundItem() {
    if (end_ && Runtime::exists()) gameClock().cancel(end_);
    if (forget_ && Runtime::exists()) gameClock().cancel(forget_);
    if (auto* m = mixer()) m->device().halt(channel_);
}

void SoundItem::play() {
    if (failed()) return;
    cancelEnd();
    silence();
    // The count is copied, so `setTimesToPlay` during a run does not move the end already worked
    // out from it.
    runTimes_ = timesToPlay_;
    state_ = State::Playing;
    if (loaded()) {
        // With a load already under way neither branch runs: the Playing state alone makes
        // `loadEnded` begin the sound.
        begin();
    } else if (load_ == Load::None) {
        load_ = Load::Loading;
        SoundMixer::current().load(*this);
    }
}

void SoundItem::stop() {
    cancelEnd();
    silence();
    state_ = State::Stopped;
    forgetLater();
}

void SoundItem::pause() {
    if (!playing()) return;
    state_ = State::Paused;
    // Paused before its file arrived, the sound has no position to keep; `resume` then begins it
    // from the start.
    if (!started_) return;
    pausedAt_ = gameClock().now() - runStart_;
    cancelEnd();
    SoundMixer::current().device().pause(channel_);
}

void SoundItem::resume() {
    if (!paused()) return;
    state_ = State::Playing;
    if (!started_) {
        if (loaded()) begin();
        return;
    }
    // Moves the start on by the time spent paused. Begun at 1000 and paused at 1400, it was 400
    // in; resumed at 5000, it counts as begun at 4600, so a sound of 2000 ms ends at 6600.
    runStart_ = gameClock().now() - pausedAt_;
    SoundMixer::current().device().resume(channel_);
    scheduleEnd();
}

void SoundItem::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    refreshOutput();
}

void SoundItem::setPanning(double panning) {
    panning_ = std::clamp(panning, -1.0, 1.0);
    refreshOutput();
}

void SoundItem::setMuted(bool muted) {
    muted_ = muted;
    refreshOutput();
}

void SoundItem::setGroup(Ref<SoundGroup> group) {
    group_ = std::move(group);
    refreshOutput();
}

double SoundItem::outputVolume() const {
    const auto& mixer = SoundMixer::current();
    if (muted_ || mixer.masterMuted() || (group_ && group_->muted())) return 0;
    return volume_ * (group_ ? group_->volume() : 1) * mixer.masterVolume() * mixer.globalVolume();
}

void SoundItem::loadEnded(std::shared_ptr<const SoundData> data, const std::string& error) {
    if (!data) {
        // Failed is final: `play` returns at once from here on, and the file is not tried again.
        load_ = Load::Failed;
        state_ = State::Stopped;
        trace("sound: " + source_ + " stays silent: " + error);
        dispatch(LOAD_ERROR);
        return;
    }
    data_ = std::move(data);
    lengthMs_ = data_->lengthMs;
    load_ = Load::Done;
    dispatch(LOAD_COMPLETE);
    // Checked after the event, since a listener may have called `play` or `stop`. A play from
    // there has already set `started_`, so it is not begun twice.
    if (playing() && !started_) {
        begin();
    } else if (!playing() && !paused()) {
        forgetLater();  // stopped while it loaded
    }
}

void SoundItem::refreshOutput() {
    if (channel_ >= 0) SoundMixer::current().device().setOutput(channel_, outputVolume(), panning_);
}

// The file is here and the play is wanted: the run starts now.
void SoundItem::begin() {
    started_ = true;
    runStart_ = gameClock().now();
    // The channel may be -1, without a device or with none free; the run is still timed and ends
    // as usual.
    channel_ = SoundMixer::current().device().play(data_, runTimes_);
    refreshOutput();
    scheduleEnd();
}

void SoundItem::silence() {
    started_ = false;
    if (auto* m = mixer()) m->device().halt(channel_);
    channel_ = -1;
}

// A run that ends holds its item until then; one that repeats for ever lasts while someone holds the item.
void SoundItem::scheduleEnd() {
    if (runTimes_ <= 0) return;
    // The strong reference keeps the item alive until its end. `cancelEnd` has to drop this timer
    // on a pause or stop, or the run would end anyway.
    Ref<SoundItem> self(this);
    end_ = gameClock().at(runStart_ + lengthMs_ * runTimes_, [self] { self->ranThrough(); });
}

void SoundItem::cancelEnd() {
    if (end_) gameClock().cancel(end_);
    end_ = 0;
}

void SoundItem::ranThrough() {
    end_ = 0;
    started_ = false;
    state_ = State::Stopped;
    // Let go and not halted, as the device may lag behind the game clock and still have the last
    // samples to play.
    SoundMixer::current().device().letGo(channel_);
    // All run state is reset before the event, so that a listener can call `play` again without
    // cutting off the old channel's tail.
    channel_ = -1;
    dispatch(SOUND_COMPLETE);
}

// A music stopped to be played again at once (its scene begun anew) keeps its samples. Its channel, should one
// still play out its end, holds them until then.
void SoundItem::forgetLater() {
    if (load_ != Load::Done || lengthMs_ < LONG_MS || forget_) return;
    Weak<SoundItem> self(this);
    forget_ = gameClock().after(0, [self] {
        if (Ref<SoundItem> item = self.lock()) item->forgetIfStopped();
    });
}

void SoundItem::forgetIfStopped() {
    forget_ = 0;
    // Played or paused again since the stop, the sound keeps its samples. Otherwise Load::None
    // makes the next `play` fetch the file anew.
    if (playing() || paused() || load_ != Load::Done) return;
    data_.reset();
    load_ = Load::None;
}
