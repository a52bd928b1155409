#include "Host.h"

#include <QDir>
#include <QGuiApplication>
#include <memory>

namespace {
std::unique_ptr<QGuiApplication> application;
int argc = 1;
char name[] = "tavrin";
char* argv[] = {name, nullptr};
}  // namespace

void Host::startHeadless() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
    application = std::make_unique<QGuiApplication>(argc, argv);
}

bool Host::started() { return QGuiApplication::instance() != nullptr; }

void Host::stop() { application.reset(); }
