#include "Host.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <memory>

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

void Host::startHeadless() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareRuntimeFolder();
    application = std::make_unique<QGuiApplication>(argc, argv);
}

bool Host::started() { return QGuiApplication::instance() != nullptr; }

void Host::stop() { application.reset(); }
