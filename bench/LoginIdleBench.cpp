// What the login screen costs sitting idle: the real client in its window and its own event loop, on the title
// scene, left alone for ten seconds once it has settled. Counted are the window's paints (one for each update the
// window asked for, however often it was asked before painting) and the processor time of the whole process (every
// thread: Qt's thread pool and the sound's among them), as percent of a core and paints a second. Goals are shown
// beside the figures; nothing fails on them. It needs a display:
//
//   xvfb-run -a -s "-screen 0 1080x1920x24" login_idle_bench [--size=WxH]
//
// Without a size it runs at 1080 x 1920 and at 640 x 960, each in a process of its own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Launch.h"
#include "PracticeGateway.h"
#include "platform/app/App.h"

namespace {

const char* const SIZES[] = {"1080x1920", "640x960"};
// The title scene is up and its pictures are in by then.
constexpr int SETTLE_MS = 3000;
constexpr int IDLE_MS = 10000;
// Percent of a core at the large size.
constexpr double LARGE_GOAL = 10;

/// Counts the paints of every window of the process.
class Paints : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && target->isWindowType()) ++count;
        return false;
    }
};

/// Processor time of every thread of the process so far, in seconds.
double cpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

int runOne(const std::string& size, char* program) {
    // The client's log would bury the figures; TAVRIN_BENCH_TRACE keeps it.
    if (!std::getenv("TAVRIN_BENCH_TRACE")) {
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    PracticeGateway::practiceKeys();
    QTemporaryDir storage;
    std::string sizeOption = "--size=" + size, storageOption = "--storage=" + storage.path().toStdString();
    std::vector<char*> arguments{program, sizeOption.data(), storageOption.data(), nullptr};
    int count = int(arguments.size()) - 1;

    Paints paints;
    QElapsedTimer wall;
    double cpuFrom = 0;
    int paintsFrom = 0;
    const int code = App::run(count, arguments.data(), [&](Stage& stage) {
        Launch::start(stage);
        QCoreApplication::instance()->installEventFilter(&paints);
        QTimer::singleShot(SETTLE_MS, Qt::PreciseTimer, [&] {
            wall.start();
            cpuFrom = cpuSeconds();
            paintsFrom = paints.count;
        });
        QTimer::singleShot(SETTLE_MS + IDLE_MS, Qt::PreciseTimer, [&] {
            const double seconds = double(wall.nsecsElapsed()) / 1e9;
            const double core = (cpuSeconds() - cpuFrom) / seconds * 100;
            std::printf("  %-10s %6.1f %% of a core %6.1f paints a second, over %.1f s", size.c_str(), core,
                        (paints.count - paintsFrom) / seconds, seconds);
            if (size == SIZES[0]) std::printf("   goal: within %.0f %% of a core", LARGE_GOAL);
            std::printf("\n");
            App::exit(0);
        });
    });
    if (code != 0)
        std::printf(
            "  %-10s the client ended with status %d (a display is needed; TAVRIN_BENCH_TRACE=1 shows its log)\n",
            size.c_str(), code);
    std::fflush(stdout);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--size=", 7) == 0) return runOne(argv[i] + 7, argv[0]);
    std::printf("the login screen sitting idle for %d s in its window\n", IDLE_MS / 1000);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int code = 0;
    for (const char* size : SIZES) {
        std::fflush(stdout);
        if (std::system(("'" + self + "' --size=" + size).c_str()) != 0) code = 1;
    }
    return code;
}
