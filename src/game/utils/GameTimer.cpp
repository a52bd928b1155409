/*
 * Drives all registered callbacks from a single repeating Timer, which starts with a registration
 * and stops on a tick that finds no live entry. Each tick adds its lateness to a running total and
 * calls `pass`, which counts every entry up by one and calls those that have reached their
 * interval. Once the total reaches a full second, the tick makes a second pass.
 */
#include "GameTimer.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerEvent.h"

namespace {
std::int64_t localClock() { return Runtime::current().clock().now(); }
}  // namespace

GameTimer& GameTimer::getInstance() { return Runtime::current().single<GameTimer>(); }

GameTimer::GameTimer() {
    if (Runtime::current().hasSingle<GameTimer>()) trace("单例类，请不要实例化");
}

GameTimer::~GameTimer() {
    if (timer_) timer_->stop();
}

void GameTimer::registerTimer(const std::string& id, int interval, int repeatCount, WeakCallback<> callback) {
    dropDead();
    if (hasTimer(id)) {
        trace("定时器" + id + "已经存在！！！");
        return;
    }
    timerList_.push_back(Entry{id, interval, repeatCount, std::move(callback)});
    if (!timer_) {
        timer_ = make<Timer>(DELAY, 0);
        timer_->on(TimerEvent::TIMER, this, &GameTimer::onTimer);
    }
    if (!timer_->running()) {
        timer_->start();
        // Reset on every start, so that the time the timer stood idle is not counted as lateness
        // by the next tick.
        lastTime_ = localClock();
    }
}

void GameTimer::removeTimer(const std::string& id) {
    std::erase_if(timerList_, [&](const Entry& e) { return e.id == id; });
}

// A screen that went without removing its timer would keep the id from the screen made after it.
void GameTimer::dropDead() {
    std::erase_if(timerList_, [](const Entry& e) { return !e.callback.alive(); });
}

bool GameTimer::hasTimer(const std::string& id) const {
    return std::any_of(timerList_.begin(), timerList_.end(),
                       [&](const Entry& e) { return e.id == id && e.callback.alive(); });
}

std::size_t GameTimer::timerCount() const {
    return std::count_if(timerList_.begin(), timerList_.end(), [](const Entry& e) { return e.callback.alive(); });
}

void GameTimer::onTimer() { tickAt(localClock()); }

void GameTimer::tickAt(std::int64_t now) {
    ++count_;
    currTime_ = now;
    // Ticks 1300 ms apart add 300 each; the fourth brings the total to 1200, which causes the
    // extra pass and leaves 200. An early tick lowers the total.
    errorTime_ += currTime_ - lastTime_ - DELAY;
    lastTime_ = currTime_;
    pass();
    if (errorTime_ >= DELAY) {
        pass();
        errorTime_ -= DELAY;
        trace(std::to_string(count_) + "秒后，误差超过一秒");
        count_ = 0;
    }
}

void GameTimer::pass() {
    dropDead();
    if (timerList_.empty()) {
        if (timer_) timer_->stop();
        return;
    }
    // Callbacks may add and remove entries: walk the ids as they were, and skip those removed meanwhile.
    std::vector<std::string> ids;
    for (const auto& e : timerList_) ids.push_back(e.id);
    std::vector<std::string> finished;
    for (const auto& id : ids) {
        auto entry = std::find_if(timerList_.begin(), timerList_.end(), [&](const Entry& e) { return e.id == id; });
        if (entry == timerList_.end()) continue;
        // With an interval of 3 the callback runs on every third pass. The interval must be at
        // least 1 to be met.
        if (++entry->tempInterval != entry->interval) continue;
        entry->tempInterval = 0;
        // A count of 0 is not decremented, so it repeats without end; a count of 1 drops to 0 here
        // and marks this call as the last.
        bool used = entry->repeatCount != 0 && --entry->repeatCount == 0;
        // Copied because the callback may add or remove entries, which can move or destroy the one
        // `entry` points to. Nothing may read `entry` after the call.
        WeakCallback<> callback = entry->callback;
        callback();
        if (used) {
            trace("执行完成......");
            finished.push_back(id);
        }
    }
    if (finished.empty()) return;
    trace("注销所有已经完成的计时器...");
    for (const auto& id : finished) removeTimer(id);
}
