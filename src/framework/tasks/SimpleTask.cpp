#include "SimpleTask.h"

#include "TickManager.h"

SimpleTask::SimpleTask(bool simulate, std::uint32_t delay, double timeout, std::uint32_t retryCount)
    : Task(delay, timeout, retryCount), simulate_(simulate) {}

void SimpleTask::addExecute(std::function<void()> call) { calls_.push_back(std::move(call)); }

void SimpleTask::setProgress(double done, double total) {
    setProgressNumbers(done, total);
    notifyProgress(*this);
}

void SimpleTask::taskComplete() {
    setProgressNumbers(SIMULATED_MS, SIMULATED_MS);
    TickManager::removeTick(*this);
    notifyComplete(*this);
}

void SimpleTask::taskError() { notifyError(*this); }

void SimpleTask::doExecute() {
    Task::doExecute();
    while (!calls_.empty()) {
        auto call = std::move(calls_.back());
        calls_.pop_back();
        call();
    }
    if (simulate_) TickManager::addTick(*this, true);
}

void SimpleTask::tick() {
    auto elapsed = static_cast<double>(TickManager::passedTime(*this));
    if (elapsed <= SIMULATED_MS) {
        setProgress(elapsed, SIMULATED_MS);
    } else {
        TickManager::removeTick(*this);
    }
}
