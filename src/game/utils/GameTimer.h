#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Callback.h"

class Timer;

/// Named callbacks counted in whole seconds on one shared one-second timer. When the ticks' lateness adds up to
/// a second, one extra pass makes up for it.
class GameTimer : public Object {
public:
    static GameTimer& getInstance();
    /// Made by `getInstance`; a second one only says so on the trace.
    GameTimer();
    ~GameTimer() override;

    /// Adds the entry unless the id is taken (then the first one stays). A repeat count of 0 runs for ever. An
    /// entry whose callback's owner has gone holds its id no longer.
    void registerTimer(const std::string& id, int interval, int repeatCount, WeakCallback<> callback);
    void removeTimer(const std::string& id);
    /// Whether an entry whose owner is still there has this id.
    bool hasTimer(const std::string& id) const;
    /// Entries held, those of owners gone included until the next tick drops them.
    std::size_t size() const { return timerList_.size(); }

    static constexpr int DELAY = 1000;

private:
    friend class GameTimerTest;
    struct Entry {
        std::string id;
        int interval;
        int repeatCount;
        WeakCallback<> callback;
        int tempInterval = 0;
    };

    void onTimer();
    void tickAt(std::int64_t now);
    void pass();
    void dropDead();

    Ref<Timer> timer_;
    std::vector<Entry> timerList_;
    std::int64_t lastTime_ = 0;
    std::int64_t currTime_ = 0;
    std::int64_t errorTime_ = 0;
    std::uint32_t count_ = 0;
};
