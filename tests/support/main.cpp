/*
 * Runs the GoogleTest suite between one headless start of Host and its stop.
 */
#include <gtest/gtest.h>

#include "platform/app/Host.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Host::startHeadless();
    int failed = RUN_ALL_TESTS();
    Host::stop();
    return failed;
}
