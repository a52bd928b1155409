#pragma once

#include "../core/Object.h"

/// Sounds that are louder or quieter together, such as the music or the effects.
class SoundGroup : public Object {
public:
    double volume() const noexcept { return volume_; }
    /// 0..1.
    void setVolume(double volume);
    bool muted() const noexcept { return muted_; }
    void setMuted(bool muted);

private:
    double volume_ = 1;
    bool muted_ = false;
};
