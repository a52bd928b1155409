/*
 * Plays one clip to its last frame, then puts a looping one in its place.
 */
#include "PreinstallEffectPlay.h"

#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/Event.h"

PreinstallEffectPlay::PreinstallEffectPlay() {
    play(FLARE, false);
    playing_->on(Event::ENTER_FRAME, this, &PreinstallEffectPlay::onFrame);
}

void PreinstallEffectPlay::onFrame(Event&) {
    if (playing_->currentFrame() < playing_->totalFrames()) return;
    // Must come before play, which points playing_ at the new clip and would leave this handler on
    // the old one.
    playing_->off(Event::ENTER_FRAME, this, &PreinstallEffectPlay::onFrame);
    play(SHIMMER, true);
}

void PreinstallEffectPlay::play(const char* symbol, bool loop) {
    if (playing_) removeChild(playing_.get());
    playing_ = Library::current().create(symbol);
    addChild(playing_);
    playing_->setLoops(loop);
    playing_->gotoAndPlay(1);
}
