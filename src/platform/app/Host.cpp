#include "Host.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <unistd.h>

namespace {
std::unique_ptr<QGuiApplication> application;
int argc = 1;
char name[] = "tavrin";
char* argv[] = {name, nullptr};
}  // namespace

void Host::prepareRuntimeFolder() {
    // Qt wants a runtime folder that only this user can enter; a machine without a login session has none.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QString dir = QDir::tempPath() + "/tavrin-runtime-" + QString::number(getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
    }
}

// The allocator raises its own bar for large blocks each time one is freed, after which a battle's pictures land in
// its heaps and stay there when freed, and every battle leaves the process larger. A fixed bar hands them back; it
// lies under the size of a figure's frame, so that a battle's frames go back when it ends, instead of staying as
// holes in the heap while the next screen takes fresh memory for its pictures.
void Host::returnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

void Host::startHeadless() {
    if (QGuiApplication::instance()) return;
    returnLargeBlocks();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareRuntimeFolder();
    application = std::make_unique<QGuiApplication>(argc, argv);
}

bool Host::started() { return QGuiApplication::instance() != nullptr; }

void Host::stop() { application.reset(); }
