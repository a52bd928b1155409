#pragma once

#include "platform/core/Object.h"

/// What the animations ask of the battle and tell it: the speed to play at, the sprites' frame reports and the
/// loading bar's steps. Each goes to the one battle; none does anything while no battle is open.
class FightingLink : public Object {
public:
    /// The link in use.
    static FightingLink& inst();
    /// Puts another link in place (a test's listener); an empty one brings back the battle's.
    static void use(Ref<FightingLink> link);

    /// 0 fast, 1 normal.
    virtual int fightingSpeed();
    virtual void setAttick(bool on);
    virtual void progressLength();
    virtual void skillActionOver(int type, int uId);
    virtual void attackActionOver(bool isEffect, bool isRecoverPoint);
    virtual void effectDisplacementM(int uId);
    virtual void effectActionOver();
};
