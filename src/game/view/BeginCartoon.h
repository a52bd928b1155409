#pragma once

#include "../core/State.h"

class EffectLoader;

/// The intro a player without a hero sees after the login: the cartoon plays, then role creation follows. It
/// lasts a fixed count of frame ticks from its making, however long the cartoon takes to arrive.
class BeginCartoon : public State {
public:
    BeginCartoon();

    /// Leaving the screen ends the cartoon and drops the screen from the cache, so the next intro starts afresh.
    void destroy() override;
    /// Stops, unloads and forgets the cartoon.
    void dispose();

    static constexpr int CARTOON_ID = 1001;
    static constexpr int LENGTH_TICKS = 350;
    // What the document class shows after the intro.
    static constexpr int CREATE_ROLE = 1;

private:
    void onFrame();
    void onLoaded();

    Ref<EffectLoader> effect_;
};
