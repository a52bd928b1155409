// tavrin-bake: turns the art folder into the game's assets. The build runs it; see art/README.md.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Baker.h"

namespace {

const char* kUsage =
    "usage: tavrin-bake ART_DIR OUT_DIR\n"
    "\n"
    "Bakes ART_DIR (skins, movies, pictures, drawings, tunes, animations) into OUT_DIR/assets and OUT_DIR/ftData.\n"
    "Only outputs whose sources changed are written; outputs whose source is gone are removed.\n"
    "A mistake in a source is reported as FILE:LINE: message, and then nothing is written.\n";

// The baker's own program stands for its version: rebuilt with other code, it bakes everything again.
QByteArray fingerprint() {
    QFile self(QCoreApplication::applicationFilePath());
    QCryptographicHash sum(QCryptographicHash::Sha256);
    if (self.open(QIODevice::ReadOnly)) sum.addData(&self);
    return sum.result().toHex();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Pictures are painted with Qt, which wants a platform; the baker never shows a window.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    Baker::Report report = Baker(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), fingerprint()).run();
    // Sources are named from the art folder in the report; from here, name them as the caller can open them.
    QDir art(QString::fromLocal8Bit(argv[1]));
    for (const QString& error : report.errors) {
        QString source = error.section(':', 0, 0);
        bool inArt = !QDir::isAbsolutePath(source) && QFileInfo(art.filePath(source)).isFile();
        std::fprintf(stderr, "%s\n", qPrintable(inArt ? art.filePath(error) : error));
    }
    if (!report.ok()) return 1;
    std::printf("tavrin-bake: %lld written, %lld unchanged, %lld removed\n", (long long)report.written.size(),
                (long long)report.kept.size(), (long long)report.removed.size());
    return 0;
}
