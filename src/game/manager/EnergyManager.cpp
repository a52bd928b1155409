/*
 * Drives the loop functions from one timer that runs from construction to destruction.
 */
#include "EnergyManager.h"

#include <stdexcept>

#include "game/data/Role/RoleDataN.h"
#include "platform/core/Runtime.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerEvent.h"

EnergyManager& EnergyManager::instance() { return Runtime::current().single<EnergyManager>(); }

EnergyManager::EnergyManager() : timer_(make<Timer>(LOOP_MS)) {
    if (Runtime::current().hasSingle<EnergyManager>()) throw std::logic_error("EnergyManager has instance");
    timer_->on(TimerEvent::TIMER, this, &EnergyManager::onTimer);
    timer_->start();
}

EnergyManager::~EnergyManager() { timer_->stop(); }

void EnergyManager::startTime() {
    // Without this check a repeated call would reset a running timer and put off its next tick.
    if (timer_->running()) return;
    timer_->reset();
    timer_->start();
}

void EnergyManager::onTimer() {
    // Comes before the dispatch, so loop functions run after this second's energy check.
    RoleDataN::inst().checkEnergy();
    dispatch(LOOP);
}
