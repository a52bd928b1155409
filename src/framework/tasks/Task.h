#pragma once

#include <cstdint>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"

/// A piece of asynchronous work with an optional start delay, an optional time-out and a retry budget. Its life
/// is announced by task events: complete, progress, retry, error, abort. A retry count of r allows r + 1 attempts.
class Task : public EventDispatcher {
public:
    ~Task() override;

    /// Starts the work; a task that is aborted or running ignores it, and one that has completed or failed
    /// reports that outcome again.
    void execute();
    virtual void abort();
    /// Clears the aborted, completed and running marks, the progress done and the failures counted; a failed task
    /// stays failed.
    virtual void reset();

    double completeRate() const { return totalNum_ == 0 ? 0 : completeNum_ / totalNum_; }
    bool isCompleted() const { return isCompleted_; }
    void setCompleted(bool on) { isCompleted_ = on; }
    bool isAborted() const { return isAborted_; }
    bool isRunning() const { return isExecute_; }
    double timeout() const { return timeout_; }
    void setTimeout(double seconds) { timeout_ = seconds; }
    std::uint32_t retryCount() const { return retryCount_; }
    void setRetryCount(std::uint32_t count) { retryCount_ = count; }
    std::uint32_t delay() const { return delay_; }
    void setDelay(std::uint32_t ms) { delay_ = ms; }
    double totalNum() const { return totalNum_; }
    double completeNum() const { return completeNum_; }
    int priority() const { return priority_; }
    void setPriority(int p) { priority_ = p; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

protected:
    /// (delay in ms, time-out in seconds, retries)
    explicit Task(std::uint32_t delay = 0, double timeout = 0, std::uint32_t retryCount = 0);

    /// The work. The base marks the task running and starts the time-out.
    virtual void doExecute();
    virtual void startTimer();
    virtual void notifyComplete(Task& task);
    virtual void notifyProgress(Task& task);
    virtual void notifyError(Task& task);
    /// Before a new attempt.
    virtual void retry() {}
    /// Stops the time-out; subclasses also let go of their transport.
    virtual void clear();
    bool needRetry() const { return static_cast<std::uint32_t>(currentRetry_) <= retryCount_; }
    virtual void outputTimeOutInfo();

    void setProgressNumbers(double done, double total) { completeNum_ = done, totalNum_ = total; }

private:
    void startAfterDelay();
    void timedOut();

    bool isAborted_ = false;
    bool isCompleted_ = false;
    bool isError_ = false;
    bool isExecute_ = false;
    std::uint32_t delay_;
    double timeout_;
    std::uint32_t retryCount_;
    int currentRetry_ = 0;
    double completeNum_ = 0;
    double totalNum_ = 0;
    int priority_ = 0;
    std::string name_;
    Clock::Id executeTimer_ = 0;
};
