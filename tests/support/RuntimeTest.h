#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"

/// A fresh runtime for each test, its trace kept for the test to read, and an empty storage folder of its own, so
/// that no test reads what another left (or what the player's own game keeps). The test fails when an error
/// reached the top of the loop or when anything is still alive after tear-down. Members of a test's fixture are
/// released before the runtime goes.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    /// Tears the runtime down after the test's own members have gone, and checks what it left.
    ~RuntimeTest() override;

    Clock& clock() { return runtime_->clock(); }
    /// Steps the clock, as the event loop would.
    void step(std::int64_t ms) { clock().advanceBy(ms); }
    /// Runs the work as one turn of the loop, so that what it frees is collected at its end.
    void turn(const std::function<void()>& work) { runtime_->turn(work); }

    std::vector<std::string> traced;
    /// Tests that provoke an error at the top of the loop on purpose say how many.
    int expectedErrors = 0;

private:
    std::unique_ptr<Runtime> runtime_;
    std::int64_t liveBefore_;
    std::filesystem::path storage_;
};
