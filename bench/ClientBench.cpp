// What the whole client costs as a player plays it: the driver's player, on the release code and against the
// practice gateway, logs in by the enter button, opens the bag with its 64 cells full, then the chapter screen, and
// plays the first mission to its result and back. Each frame is timed as the event thread spends it (the input, the
// tick, the paint and the replies taken in for it) and counted in "copies": the time of one plain memcpy of the
// frame's pixels, the median of one made after every frame, so that the copies meet the caches as the frames leave
// them. It prints the heaviest frame of each screen change (from the tap until the new screen has settled), the
// copies of each screen once settled (median and slowest of its frames: the battle's of every frame it plays until
// its result is up, the other screens' of two seconds of frames, each painted in full), the peak memory, and the
// wall time from the enter tap to the painted world map on a first start and on a later one, the clock following
// real time then as in the window.
// Goals are shown beside the figures; nothing fails on them.
//
//   client_bench [--size=WxH]      one size; without it 640 x 960 and 1080 x 1920, each in a process of its own

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Player.h"
#include "PracticeGateway.h"
#include "framework/core/Kelvo.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Grid.h"
#include "game/view/panel/bag/ItemPanelNew.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "platform/app/Host.h"
#include "platform/clip/Clip.h"
#include "platform/clip/RasterWorkers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/net/EventPump.h"
#include "platform/time/Clock.h"

namespace {

using RealClock = std::chrono::steady_clock;

const char* const SIZES[] = {"640x960", "1080x1920"};
constexpr int CELLS = 64;
// The item kinds of the shipped tables, one stack of each kind to a cell.
constexpr int FIRST_ITEM = 10001, ITEM_KINDS = 17;
// Frames painted in full on each screen that is sampled: two seconds.
constexpr int SAMPLE_FRAMES = 60;
// A screen has settled once its requests are answered and this much more has passed.
constexpr int SETTLE_MS = 1500;
constexpr double START_LIMIT_S = 60;
constexpr const char* QUIT = "FightingPanelJiesuan/quitBtn";

// The goals: copies of the busiest frame, milliseconds of a screen change's heaviest frame, seconds to the map,
// megabytes of peak memory at the small and the large size.
constexpr double FRAME_GOAL = 8, BAG_GOAL = 10, CHANGE_GOAL_MS = 66, FIRST_START_GOAL_S = 1, LATER_START_GOAL_S = 0.3;
constexpr double SMALL_PEAK_GOAL_MB = 120, LARGE_PEAK_GOAL_MB = 150;

/// A warrior of level 12 past the guide who has cleared nothing yet, with a stack in every cell of the bag.
std::string game() {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < CELLS; ++i)
        items.push_back({{"itemId", 100 + i},
                         {"cfgItemId", FIRST_ITEM + i % ITEM_KINDS},
                         {"amount", 1 + i % 5},
                         {"isBand", false}});
    nlohmann::json state = {
        {"roleData",
         {{"roleId", 700002}, {"name", "青衣"}, {"sex", 1}, {"missionId", 0}, {"raidCount", 3}, {"guideId", 99}}},
        {"hero", {{"heroId", 9}, {"job", 1001}, {"level", 12}, {"experience", 0}}},
        {"itemData", {{"items", items}}}};
    return state.dump();
}

/// A figure of /proc/self/status, in megabytes.
double statusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    return 0;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

double slowest(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

/// What the frames cost, gathered as the player plays: the painted frames of the screen on show, the heaviest frame
/// since the last screen change began, the resident size while the battle plays. After every frame, outside its
/// cost, a frame's pixels are copied once: the copies meet the caches as the frames leave them.
struct Figures {
    explicit Figures(std::size_t pixels) : from(pixels * 4, 0x40), to(pixels * 4, 0) {}

    std::vector<double>* screen = nullptr;
    double heaviest = 0;
    bool painted = false;
    bool inBattle = false;
    double battleResidentMb = 0;
    std::vector<char> from, to;
    std::vector<double> copies;

    void watch(Player& player) {
        player.onFrame([this](const Player::FrameCost& cost) {
            painted = cost.painted;
            heaviest = std::max(heaviest, cost.ms);
            if (screen && cost.painted) screen->push_back(cost.ms);
            if (inBattle) battleResidentMb = std::max(battleResidentMb, statusMb("VmRSS"));
            copy();
        });
    }

    void copy() {
        const auto start = RealClock::now();
        std::memcpy(to.data(), from.data(), to.size());
        asm volatile("" : : "r"(to.data()) : "memory");
        copies.push_back(std::chrono::duration<double, std::milli>(RealClock::now() - start).count());
    }
};

struct Report {
    std::string size;
    double copy = 0;
    std::vector<std::pair<std::string, std::vector<double>>> screens;
    std::vector<std::pair<std::string, double>> changes;
    double firstStart = 0, laterStart = 0;
    double battleResidentMb = 0;
    // The machine's load average over the last minute, at the end: the figures are as fair as the machine is quiet.
    double load = 0;
};

void settle(Player& player) {
    player.until([] { return CheckServerManager::inst().waiting() == 0; }, "the requests answered");
    player.wait(SETTLE_MS);
}

/// Paints the screen on show in full for a number of frames, whatever changed.
std::vector<double> sample(Player& player, Figures& figures) {
    std::vector<double> frames;
    figures.screen = &frames;
    for (int i = 0; i < SAMPLE_FRAMES; ++i) {
        Kelvo::stage()->invalidateFrame();
        player.wait(Player::FRAME_MS);
    }
    figures.screen = nullptr;
    return frames;
}

/// The heaviest frame of a screen change: from the tap that `change` makes until it returns.
double heaviest(Figures& figures, const std::function<void()>& change) {
    figures.heaviest = 0;
    change();
    return figures.heaviest;
}

/// Taps the enter button and steps the clock with real time, as the window does, until a frame has painted the
/// world map; the wall time that took, in seconds.
double enter(Player& player, Figures& figures) {
    Clock& clock = Runtime::current().clock();
    const auto start = RealClock::now();
    const std::int64_t from = clock.now();
    player.tap("enterBtn");
    for (;;) {
        const double real = std::chrono::duration<double>(RealClock::now() - start).count();
        if (real > START_LIMIT_S) throw std::runtime_error("the world map did not show within a minute");
        if (double(clock.now() - from) > real * 1000) {
            EventPump::runFor(1);
            continue;
        }
        // The frame must begin with the map on the stage to paint it.
        const bool shown = player.shows("frontUI");
        player.wait(Player::FRAME_MS);
        if (shown && figures.painted) return std::chrono::duration<double>(RealClock::now() - start).count();
    }
}

/// The client as the window runs it: its drawings are rasterised on workers, which the driver leaves off.
std::unique_ptr<Player> start(const std::string& storage, const std::string& gateway, const std::string& size) {
    auto player = std::make_unique<Player>(
        std::vector<std::string>{"--storage=" + storage, "--gateway=" + gateway, "--size=" + size});
    Runtime::current().turn([] { RasterWorkers::current().start(); });
    return player;
}

Ref<ItemPanelNew> bag() { return UIManager::inst().getCurOpenPanel().as<ItemPanelNew>(); }

bool bagFull() {
    auto panel = bag();
    if (!panel) return false;
    for (int i = 1; i <= CELLS; ++i)
        if (!panel->grid(i)->hasIcon()) return false;
    return true;
}

Ref<EctypePanel> chapter() { return Main::instance() ? Main::instance()->ectypePanel() : Ref<EctypePanel>(); }

Report play(const std::string& size) {
    Report report{size};
    const std::size_t width = std::atoi(size.c_str()), height = std::atoi(size.c_str() + size.find('x') + 1);

    QTemporaryDir scratch;
    PracticeGateway::practiceKeys();
    PracticeGateway gateway(scratch.filePath("gateway").toStdString());
    const std::string base = gateway.url().substr(0, gateway.url().find("/gateway"));
    auto answer = httplib::Client(base).Post("/practice/state", R"({"account": "player", "state": )" + game() + "}",
                                             "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("the practice gateway refused the account's state");
    const std::string storage = scratch.filePath("storage").toStdString();
    Figures figures(width * height);

    // A first start, on empty storage: the login screen from its first frame, then the way to the world map.
    auto player = start(storage, gateway.url(), size);
    figures.watch(*player);
    report.changes.emplace_back("first login frame",
                                heaviest(figures, [&] { player->until("enterBtn").wait(SETTLE_MS); }));
    report.screens.emplace_back("login", sample(*player, figures));
    report.firstStart = enter(*player, figures);
    player.reset();

    // A later start, on the same storage, goes on to play.
    player = start(storage, gateway.url(), size);
    figures.watch(*player);
    player->until("enterBtn").wait(SETTLE_MS);
    report.laterStart = enter(*player, figures);
    player->until("NoticePanel/okBtn").tap("NoticePanel/okBtn");
    settle(*player);
    report.screens.emplace_back("world map", sample(*player, figures));

    report.changes.emplace_back("opening the bag", heaviest(figures, [&] {
                                    player->tap("bagBtn").until(bagFull, "the bag's 64 cells");
                                    settle(*player);
                                }));
    report.screens.emplace_back("bag, 64 full cells", sample(*player, figures));
    player->tap("closeBtn").wait(SETTLE_MS);

    report.changes.emplace_back("opening the chapter", heaviest(figures, [&] {
                                    player->tap("city_1003").until("ectypePanelMc");
                                    player->until([] { return chapter() && !chapter()->missionIcons().empty(); },
                                                  "the chapter's missions");
                                    settle(*player);
                                }));
    report.screens.emplace_back("chapter", sample(*player, figures));

    player->tap(*chapter()->missionIcons().front()).until("ectypeAlertPanel");
    settle(*player);
    std::vector<double> battle;
    figures.inBattle = true;
    report.changes.emplace_back("entering the battle", heaviest(figures, [&] {
                                    player->tap("selfFtBtn");
                                    player->until([] { return bool(FightingManager::inst().panel()); }, "the battle");
                                    player->wait(SETTLE_MS);
                                }));
    figures.screen = &battle;
    player->until(QUIT);
    figures.screen = nullptr;
    figures.inBattle = false;
    report.screens.emplace_back("battle, every frame", battle);
    player->wait(SETTLE_MS);
    report.screens.emplace_back("result", sample(*player, figures));
    report.changes.emplace_back("leaving the battle", heaviest(figures, [&] {
                                    player->tap(QUIT).until("ectypePanelMc");
                                    player->until([] { return !FightingManager::inst().panel(); }, "the battle's end");
                                    settle(*player);
                                }));
    report.battleResidentMb = figures.battleResidentMb;
    report.copy = median(figures.copies);
    std::ifstream("/proc/loadavg") >> report.load;
    if (player->errors() > 0)
        std::printf("errors at the loop: %d, the last: %s\n", player->errors(), player->lastError().c_str());
    return report;
}

void print(const Report& r, double peakMb) {
    const bool large = r.size != SIZES[0];
    std::printf("\nthe whole client at %s: a copy of a frame's pixels takes %.3f ms; load average %.1f on %u cores\n",
                r.size.c_str(), r.copy, r.load, std::thread::hardware_concurrency());
    std::printf("  %-22s %6s %17s %17s   %s\n", "screen", "frames", "median", "slowest", "goal");
    for (const auto& [name, frames] : r.screens) {
        const double goal = name.starts_with("bag")                  ? BAG_GOAL
                            : name == "login" || name == "world map" ? 0
                                                                     : FRAME_GOAL;
        std::printf("  %-22s %6zu %6.1f (%5.2f ms) %6.1f (%5.2f ms)", name.c_str(), frames.size(),
                    median(frames) / r.copy, median(frames), slowest(frames) / r.copy, slowest(frames));
        if (goal) std::printf("   within %.0f copies", goal);
        std::printf("\n");
    }
    std::printf("  %-22s %24s\n", "screen change", "heaviest frame");
    for (const auto& [name, ms] : r.changes)
        std::printf("  %-22s %21.1f ms   within %.0f ms\n", name.c_str(), ms, CHANGE_GOAL_MS);
    std::printf("  %-22s %24s\n", "enter tap to map", "wall time");
    std::printf("  %-22s %22.2f s   within %.1f s\n", "first start", r.firstStart, FIRST_START_GOAL_S);
    std::printf("  %-22s %22.2f s   within %.1f s\n", "later start", r.laterStart, LATER_START_GOAL_S);
    std::printf("  %-22s %21.1f MB   within %.0f MB\n", "peak memory (VmHWM)", peakMb,
                large ? LARGE_PEAK_GOAL_MB : SMALL_PEAK_GOAL_MB);
    std::printf("  %-22s %21.1f MB\n", "resident in the battle", r.battleResidentMb);
}

int runOne(const std::string& size) {
    // The client's log would bury the table; TAVRIN_BENCH_TRACE keeps it.
    if (!std::getenv("TAVRIN_BENCH_TRACE")) {
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    Host::startHeadless();
    int code = 0;
    try {
        Report report = play(size);
        print(report, statusMb("VmHWM"));
    } catch (const std::exception& e) {
        std::printf("client at %s: %s (TAVRIN_BENCH_TRACE=1 shows the client's log)\n", size.c_str(), e.what());
        code = 1;
    }
    std::fflush(stdout);
    Host::stop();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--size=", 7) == 0) return runOne(argv[i] + 7);
    // Each size in a process of its own, so that each has a peak of its own.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int code = 0;
    for (const char* size : SIZES) {
        std::fflush(stdout);
        if (std::system(("'" + self + "' --size=" + size).c_str()) != 0) code = 1;
    }
    return code;
}
