#pragma once

#include <map>
#include <string>

#include "FrameTimer.h"

/// The named timers of the run: frame-paced ones and timed ones of one second, each made on first request.
class FrameTimerManager : public Object {
public:
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* ANTI_SLEEP = "AntiSleep";

    static FrameTimer& getInstance(const std::string& id = DEFAULT);
    static FrameTimer& getAntiSleepTimer() { return getInstance(ANTI_SLEEP); }
    static FrameTimer& getTimer(const std::string& id = DEFAULT);
    /// The next request of that id makes a new timer.
    static void freeInstance(const std::string& id = DEFAULT);
    static void freeTimer(const std::string& id = DEFAULT);

private:
    static FrameTimerManager& registry();

    std::map<std::string, Ref<FrameTimer>> frames_;
    std::map<std::string, Ref<FrameTimer>> timed_;
};
