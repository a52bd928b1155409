/*
 * A changed group volume or mute reaches sounds already playing, because each setter has the mixer
 * refresh its items.
 */
#include "SoundGroup.h"

#include <algorithm>

#include "../core/Runtime.h"
#include "SoundMixer.h"

void SoundGroup::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    SoundMixer::current().refreshAll();
}

void SoundGroup::setMuted(bool muted) {
    muted_ = muted;
    SoundMixer::current().refreshAll();
}
