#pragma once

#include "platform/events/EventDispatcher.h"

class Timer;

/// The one-second loop; each second it also keeps the energy refill clock of the older player record. Loop functions
/// are (owner, method) pairs held weakly: one registered twice runs once, and one goes when its owner goes. They run in
/// no promised order.
class EnergyManager : public EventDispatcher {
public:
    static EnergyManager& instance();

    /// Made by `instance` only: a second one fails. The loop starts at once.
    EnergyManager();
    ~EnergyManager() override;

    template <class Owner>
    void addLoop(Owner* owner, void (Owner::*loop)()) {
        on(LOOP, owner, loop);
    }
    template <class Owner>
    void removeLoop(Owner* owner, void (Owner::*loop)()) {
        off(LOOP, owner, loop);
    }

    /// Starts the loop afresh when it is not running.
    void startTime();
    /// Leaves the loop running: the in-game requests depend on it wherever the player is.
    void stopTime() {}

    static constexpr int LOOP_MS = 1000;

private:
    static constexpr const char* LOOP = "loop";

    void onTimer();

    Ref<Timer> timer_;
};
