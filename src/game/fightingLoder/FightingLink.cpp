/*
 * Passes the animations' questions and reports on to the FightingManager singleton through a link
 * object that can be swapped at run time. The link sits in a slot owned by the runtime, and the
 * methods are virtual, so a subclass given to use() receives every later call made through inst().
 */
#include "FightingLink.h"

#include "game/manager/FightingManager.h"
#include "platform/core/Runtime.h"

namespace {
// Holds the link in use for the run.
class LinkSlot : public Object {
public:
    Ref<FightingLink> link = make<FightingLink>();
};
}  // namespace

FightingLink& FightingLink::inst() { return *Runtime::current().single<LinkSlot>().link; }

void FightingLink::use(Ref<FightingLink> link) {
    // A null argument becomes a plain link, so inst() can dereference the slot unchecked.
    Runtime::current().single<LinkSlot>().link = link ? std::move(link) : make<FightingLink>();
}

int FightingLink::fightingSpeed() { return FightingManager::inst().fightingSpeed; }

void FightingLink::setAttick(bool on) { FightingManager::inst().isAttick = on; }

void FightingLink::progressLength() { FightingManager::inst().progressLength(); }

void FightingLink::skillActionOver(int type, int uId) { FightingManager::inst().skillActionOver(type, uId); }

void FightingLink::attackActionOver(bool isEffect, bool isRecoverPoint) {
    FightingManager::inst().attackActionOver(isEffect, isRecoverPoint);
}

void FightingLink::effectDisplacementM(int uId) { FightingManager::inst().effectDisplacementM(uId); }

void FightingLink::effectActionOver() { FightingManager::inst().effectActionOver(); }
