#pragma once

#include <functional>
#include <vector>

#include "ITick.h"
#include "Task.h"

/// A task that runs queued calls, newest first, and can pretend to make progress over three seconds.
class SimpleTask : public Task, public ITick {
public:
    explicit SimpleTask(bool simulate = false, std::uint32_t delay = 0, double timeout = 999999,
                        std::uint32_t retryCount = 0);

    void addExecute(std::function<void()> call);
    void setProgress(double done, double total);
    void taskComplete();
    void taskError();
    void tick() override;

    static constexpr double SIMULATED_MS = 3000;

protected:
    void doExecute() override;

private:
    std::vector<std::function<void()>> calls_;
    bool simulate_;
};
