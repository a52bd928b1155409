/*
 * Checks the life of a task: retries, time-out, delayed start and what a repeated execute() does.
 * Probe does no work of its own; the test ends an attempt by calling succeed() or fail(), or lets
 * stepped time run out, and then compares the recorded events and the number of attempts.
 */
#include "RuntimeTest.h"
#include "framework/tasks/SimpleTask.h"
#include "framework/tasks/TaskEvent.h"

namespace {
// A task whose every attempt is decided by the test.
class Probe : public Task {
public:
    Probe(double timeout, std::uint32_t retries) : Task(0, timeout, retries) {
        for (const char* type : {TaskEvent::TASK_COMPLETE, TaskEvent::TASK_RETYR, TaskEvent::TASK_ERROR})
            on(type, this, &Probe::record);
    }
    void record(TaskEvent& e) { events.push_back(e.type()); }
    void succeed() { notifyComplete(*this); }
    void fail() { notifyError(*this); }
    std::vector<std::string> events;
    int attempts = 0;

protected:
    // Counts real starts of work, which is how the tests tell a repeated report from a repeated
    // run.
    void doExecute() override {
        Task::doExecute();
        ++attempts;
    }
};
}  // namespace

class TaskTest : public RuntimeTest {};

TEST_F(TaskTest, RetriesUseTheBudgetAndThenFail) {
    // Two retries on top of the first attempt make three attempts, so the third failure is the
    // final one.
    auto task = make<Probe>(0, 2);
    task->execute();
    task->fail();
    task->fail();
    task->fail();
    EXPECT_EQ(task->attempts, 3);
    EXPECT_EQ(task->events, (std::vector<std::string>{"task_retry", "task_retry", "task_error"}));
}

TEST_F(TaskTest, ACompletedTaskReportsAgainWithoutWorkingAgainAndARunningOneIgnoresExecute) {
    auto task = make<Probe>(0, 0);
    task->execute();
    task->execute();
    EXPECT_EQ(task->attempts, 1);
    task->succeed();
    // The task is already complete, so this only sends a second task_complete and attempts stays
    // at 1.
    task->execute();
    EXPECT_EQ(task->attempts, 1);
    EXPECT_EQ(task->events, (std::vector<std::string>{"task_complete", "task_complete"}));
}

TEST_F(TaskTest, ATimeOutFailsTheRunAndALateSuccessIsIgnored) {
    auto task = make<Probe>(2, 0);
    task->execute();
    // The time-out of 2 is in seconds: nothing happens at 1999 ms, and the next millisecond ends
    // the run.
    step(1999);
    EXPECT_TRUE(task->events.empty());
    step(1);
    task->succeed();
    EXPECT_EQ(task->events, (std::vector<std::string>{"task_error"}));
    ASSERT_EQ(traced.size(), 0u) << "logging is off until the game switches it on";
}

TEST_F(TaskTest, ADelayedTaskStartsLaterAndASimpleTaskRunsItsCallsNewestFirst) {
    auto task = make<SimpleTask>(false, 100);
    std::string order;
    for (char c : {'A', 'B', 'C'}) task->addExecute([&order, c] { order += c; });
    task->execute();
    EXPECT_EQ(order, "");
    step(100);
    EXPECT_EQ(order, "CBA");
}
