#include "Task.h"

#include "../utils/Debug.h"
#include "TaskEvent.h"
#include "platform/core/Runtime.h"

namespace {
Clock& gameClock() { return Runtime::current().clock(); }
}  // namespace

Task::Task(std::uint32_t delay, double timeout, std::uint32_t retryCount)
    : delay_(delay), timeout_(timeout), retryCount_(retryCount) {}

Task::~Task() {
    if (executeTimer_ && Runtime::exists()) gameClock().cancel(executeTimer_);
}

void Task::execute() {
    if (isAborted_ || isExecute_) return;
    if (isCompleted_) {
        isExecute_ = true;
        notifyComplete(*this);
        return;
    }
    if (isError_) {
        isExecute_ = true;
        notifyError(*this);
        return;
    }
    if (delay_ == 0) {
        doExecute();
        return;
    }
    // The wait keeps the task alive; a second execute during it schedules a second run.
    Ref<Task> self(this);
    gameClock().after(delay_, [self] { self->startAfterDelay(); });
}

void Task::startAfterDelay() {
    if (!isAborted_) doExecute();
}

void Task::abort() {
    clear();
    isAborted_ = true;
    isExecute_ = false;
    dispatch(TaskEvent(TaskEvent::TASK_ABORT, *this));
}

void Task::reset() {
    isAborted_ = isCompleted_ = isExecute_ = false;
    completeNum_ = 0;
    currentRetry_ = 0;
}

void Task::doExecute() {
    isExecute_ = true;
    startTimer();
}

void Task::startTimer() {
    if (timeout_ <= 0) return;
    if (executeTimer_) gameClock().cancel(executeTimer_);
    Ref<Task> self(this);
    executeTimer_ = gameClock().after(static_cast<std::int64_t>(timeout_ * 1000), [self] { self->timedOut(); });
}

void Task::timedOut() {
    executeTimer_ = 0;
    outputTimeOutInfo();
    notifyError(*this);
}

void Task::notifyComplete(Task& task) {
    if (!isExecute_) return;
    clear();
    isExecute_ = false;
    isCompleted_ = true;
    dispatch(TaskEvent(TaskEvent::TASK_COMPLETE, task));
}

void Task::notifyProgress(Task& task) { dispatch(TaskEvent(TaskEvent::TASK_PROGRESS, task)); }

void Task::notifyError(Task& task) {
    if (!isExecute_) return;
    clear();
    isExecute_ = false;
    ++currentRetry_;
    if (needRetry()) {
        retry();
        dispatch(TaskEvent(TaskEvent::TASK_RETYR, task));
        doExecute();
        return;
    }
    isError_ = true;
    dispatch(TaskEvent(TaskEvent::TASK_ERROR, task));
}

void Task::clear() {
    if (executeTimer_) {
        gameClock().cancel(executeTimer_);
        executeTimer_ = 0;
    }
}

void Task::outputTimeOutInfo() { Debug::warn("Task time out", this); }
