#pragma once

#include "platform/clip/Clip.h"
#include "platform/display/Container.h"

/// The level-up flourish: played once in the middle of the design screen over everything, then gone.
class LevelUpEffect : public Sprite {
public:
    static constexpr const char* SYMBOL = "levelUpEffect";

    /// Puts a new effect on top of the document object; nothing when there is none yet.
    static void play();

    explicit LevelUpEffect(Ref<Clip> clip);

private:
    void onFrame();

    Ref<Clip> clip_;
};
