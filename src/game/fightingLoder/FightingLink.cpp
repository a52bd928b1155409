#include "FightingLink.h"

#include "platform/core/Runtime.h"

namespace {
constexpr int NORMAL_SPEED = 1;

// Holds the link in use for the run.
class LinkSlot : public Object {
public:
    Ref<FightingLink> link = make<FightingLink>();
};
}  // namespace

FightingLink& FightingLink::inst() { return *Runtime::current().single<LinkSlot>().link; }

void FightingLink::use(Ref<FightingLink> link) {
    Runtime::current().single<LinkSlot>().link = link ? std::move(link) : make<FightingLink>();
}

// Each of these is one call on the battle's manager.
int FightingLink::fightingSpeed() { return NORMAL_SPEED; }

void FightingLink::setAttick(bool) {}

void FightingLink::progressLength() {}

void FightingLink::skillActionOver(int, int) {}

void FightingLink::attackActionOver(bool, bool) {}

void FightingLink::effectDisplacementM(int) {}

void FightingLink::effectActionOver() {}
