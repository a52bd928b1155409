#include "App.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "../clip/RasterWorkers.h"
#include "../core/Runtime.h"
#include "../display/Stage.h"
#include "FrameLoop_p.h"
#include "Host.h"
#include "LaunchOptions.h"
#include "StageWindow_p.h"

namespace {
// The game is laid out for this size; a window of its own chooses it unless told otherwise.
constexpr int DESIGN_WIDTH = 640;
constexpr int DESIGN_HEIGHT = 960;
// Room left on the screen for the window's frame and the desktop's panels.
constexpr double SCREEN_SHARE = 0.9;

// What the loop keeps for a runtime: whether the game asked to end, and what was noted once.
class AppState : public Object {
public:
    static AppState& current() { return Runtime::current().single<AppState>(); }
    std::optional<int> exitCode;
    bool keepAwakeNoted = false;
};

bool displayAvailable(const std::vector<std::string>& arguments) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    if (std::find(arguments.begin(), arguments.end(), "-platform") != arguments.end()) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

LaunchOptions::Size windowSize() {
    if (auto asked = LaunchOptions::current().size()) return *asked;
    double scale = 1;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect room = screen->availableGeometry();
        if (!room.isEmpty())
            scale = std::min(
                {1.0, room.width() * SCREEN_SHARE / DESIGN_WIDTH, room.height() * SCREEN_SHARE / DESIGN_HEIGHT});
    }
    return {std::max(1, static_cast<int>(DESIGN_WIDTH * scale)), std::max(1, static_cast<int>(DESIGN_HEIGHT * scale))};
}

int loop(const std::vector<std::string>& arguments, const App::Start& start) {
    Runtime runtime;
    LaunchOptions::current().read(arguments);
    LaunchOptions::Size size = windowSize();
    Ref<Stage> stage = make<Stage>();
    // Drawings are rasterised off the event thread, so that a screen that opens costs only its painting.
    RasterWorkers::current().start();
    runtime.turn([&] {
        stage->resize(size.width, size.height);
        start(*stage);
    });
    if (auto code = AppState::current().exitCode) return *code;

    StageWindow window(stage);
    window.setTitle("Tavrin");
    window.resize(size.width, size.height);
    Ref<FrameLoop> frames = make<FrameLoop>(*stage, window);
    window.setAfterInput([weak = Weak<FrameLoop>(frames)] {
        if (auto f = weak.lock()) f->wake();
    });
    window.show();
    frames->start();
    int code = QGuiApplication::exec();
    frames.reset();
    return AppState::current().exitCode.value_or(code);
}
}  // namespace

int App::run(int argc, char** argv, const Start& start) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!displayAvailable(arguments)) {
        std::fprintf(stderr,
                     "tavrin: no display: set DISPLAY (or WAYLAND_DISPLAY), run under Xvfb, or set "
                     "QT_QPA_PLATFORM=offscreen\n");
        return 1;
    }
    if (Runtime::exists()) throw std::logic_error("the app makes its own runtime");
    Host::prepareRuntimeFolder();
    Host::returnLargeBlocks();
    QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("tavrin");
    QGuiApplication::setApplicationVersion(QString::fromStdString(version()));
    // The runtime goes first, while what it frees may still use the windowing system.
    return loop(arguments, start);
}

void App::exit(int code) {
    AppState::current().exitCode = code;
    if (QCoreApplication::instance()) QCoreApplication::exit(code);
}

std::optional<int> App::exitCode() { return AppState::current().exitCode; }

std::string App::version() { return LaunchOptions::version(); }

const Value& App::parameters() { return LaunchOptions::current().parameters(); }

void App::keepAwake(bool on) {
    auto& state = AppState::current();
    if (!on || state.keepAwakeNoted) return;
    state.keepAwakeNoted = true;
    trace("[app] the screen cannot be kept awake here; it dims as the system decides");
}
