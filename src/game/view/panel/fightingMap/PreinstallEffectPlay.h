#pragma once

#include "platform/display/Container.h"

class Clip;
class Event;

/// The glow of a queued skill that the player's power reaches: it flares up once, then shimmers until the screen
/// takes it away.
class PreinstallEffectPlay : public Sprite {
public:
    static constexpr const char* FLARE = "fighting_preinstallSkill_2";
    static constexpr const char* SHIMMER = "fighting_preinstallSkill_1";

    PreinstallEffectPlay();

    /// The clip playing now.
    const Ref<Clip>& playing() const { return playing_; }

private:
    void onFrame(Event& e);
    void play(const char* symbol, bool loop);

    Ref<Clip> playing_;
};
