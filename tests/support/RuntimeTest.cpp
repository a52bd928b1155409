/*
 * Gives each test its own runtime, trace and storage folder, and on destruction checks that no
 * unexpected error reached the loop and no object was left over.
 */
#include "RuntimeTest.h"

#include "Scratch.h"
#include "platform/storage/Storage.h"

RuntimeTest::RuntimeTest()
    : runtime_(std::make_unique<Runtime>()), liveBefore_(Object::liveCount()), storage_(scratchFolder("storage")) {
    runtime_->setTraceSink([this](std::string_view line) { traced.emplace_back(line); });
    Storage::setRoot(storage_.string());
}

RuntimeTest::~RuntimeTest() {
    // Read first, because the runtime that keeps them is about to go.
    int errors = runtime_->errorsReached();
    std::string last = runtime_->lastError();
    runtime_.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(storage_, ignored);
    EXPECT_EQ(errors, expectedErrors) << "an error reached the loop: " << last;
    EXPECT_EQ(Object::liveCount(), liveBefore_) << "objects outlived the runtime";
}
