#include "FightingEnd.h"

#include "FightingPanel.h"

// Until the result panel exists a battle simply ends: its screen quits.
FightingEnd::FightingEnd(FightingPanel& panel) : panel_(&panel) {}

void FightingEnd::getRaidResult() {
    Ref<FightingPanel> panel = panel_.lock();
    showReward(panel && panel->isRaidEnd());
}

void FightingEnd::playHandsBattle() { getRaidResult(); }

void FightingEnd::showReward(bool /*result*/, const Value& /*reward*/) {}

void FightingEnd::fightingGuide(const std::string& /*button*/) {}
