#pragma once

#include "platform/events/Event.h"

class Task;

/// What a task reports about itself. It does not bubble.
class TaskEvent : public Event {
public:
    TaskEvent(std::string type, Task& task) : Event(std::move(type)), task_(&task) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TaskEvent>(*this); }

    Task& task() const { return *task_; }

    static constexpr const char* TASK_COMPLETE = "task_complete";
    static constexpr const char* TASK_PROGRESS = "task_progress";
    static constexpr const char* TASK_ABORT = "task_abort";
    static constexpr const char* TASK_ERROR = "task_error";
    static constexpr const char* TASK_RETYR = "task_retry";

private:
    // The task sends the event, so it outlives the delivery.
    Task* task_;
};
