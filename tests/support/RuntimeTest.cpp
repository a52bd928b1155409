#include "RuntimeTest.h"

RuntimeTest::RuntimeTest() : runtime_(std::make_unique<Runtime>()), liveBefore_(Object::liveCount()) {
    runtime_->setTraceSink([this](std::string_view line) { traced.emplace_back(line); });
}

RuntimeTest::~RuntimeTest() {
    int errors = runtime_->errorsReached();
    std::string last = runtime_->lastError();
    runtime_.reset();
    EXPECT_EQ(errors, expectedErrors) << "an error reached the loop: " << last;
    EXPECT_EQ(Object::liveCount(), liveBefore_) << "objects outlived the runtime";
}
