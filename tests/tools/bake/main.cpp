#include <QGuiApplication>
#include <cstdlib>

#include <gtest/gtest.h>

// Pictures are painted with Qt, which wants an application and a platform, as in the baker itself.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
