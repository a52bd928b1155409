// What twenty battles in a row leave in memory: the whole client against its own practice gateway plays the first
// dungeon mission again and again, from the mission dialog through the battle to the result's way out, and prints
// the resident memory after each battle and the peak, of the whole run and of each step. Exits 1 when the peak
// passes the budget or the memory keeps growing once the first battles have filled the caches.
//
//   battle_memory [BATTLES] [--size=WxH]
//
// The screen is the design's 640 × 960 unless --size names another: a taller phone holds larger rasters.

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <httplib.h>
#include <malloc.h>

#include "Player.h"
#include "PracticeGateway.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/view/Main.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "platform/app/Host.h"
#include "platform/clip/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace {

// A warrior of level 12 who has cleared nothing yet and is past the guide; given again before each battle, so the day's
// attempts at the mission never run out.
constexpr const char* GAME = R"({
  "roleData": {"roleId": 700002, "name": "青衣", "sex": 1, "missionId": 0, "raidCount": 3, "guideId": 99},
  "hero": {"heroId": 9, "job": 1001, "level": 12, "experience": 0}
})";

constexpr int BATTLES = 20;
// The caches (animations, pictures, sounds, fonts) fill over the first battles; growth is measured after them.
constexpr int WARM_UP = 3;
// The budget of a phone of the design's size, and of one of the larger sizes (1080 × 1920 and the like).
constexpr double PEAK_BUDGET_MB = 120;
constexpr double LARGE_PEAK_BUDGET_MB = 150;
constexpr long long DESIGN_PIXELS = 640LL * 960;
// Allocator slack: what the resident size may move by between two battles that leave nothing behind.
constexpr double GROWTH_SLACK_MB = 4;

/// A figure of /proc/self/status, in megabytes.
double statusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    return 0;
}

/// The peak resident memory of each step of the run, the highest over the first battle (which starts right after
/// the login, while the caches fill) and over the battles after it: the kernel's high-water mark is read at the end
/// of a step and then lowered to what is resident, so that the next step starts afresh.
class Peaks {
public:
    void mark(const std::string& step) {
        const double peak = statusMb("VmHWM");
        if (std::find(order_.begin(), order_.end(), step) == order_.end()) order_.push_back(step);
        double& kept = (later_ ? later_steps_ : first_steps_)[step];
        kept = std::max(kept, peak);
        if (std::getenv("TAVRIN_BENCH_TRACE")) {
            struct mallinfo2 m = mallinfo2();
            std::printf("  %-22s peak %.1f MB, heap in use after it %.1f MB\n", step.c_str(), peak,
                        double(m.uordblks + m.hblkhd) / 1048576);
        }
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    /// The battles from now on are later ones.
    void later() { later_ = true; }

    double overall() const {
        double peak = statusMb("VmHWM");
        for (const auto* steps : {&first_steps_, &later_steps_})
            for (const auto& [step, mb] : *steps) peak = std::max(peak, mb);
        return peak;
    }
    /// From the tap that starts a battle to the map again, in the first battle or in the later ones.
    double battle(bool later) const {
        double peak = 0;
        const auto& steps = later ? later_steps_ : first_steps_;
        for (const char* step : BATTLE_STEPS)
            if (auto at = steps.find(step); at != steps.end()) peak = std::max(peak, at->second);
        return peak;
    }
    void print() const {
        std::printf("peak by step, in the first battle / the later ones:");
        for (const std::string& step : order_)
            std::printf(" %s %s / %s;", step.c_str(), mb(first_steps_, step).c_str(), mb(later_steps_, step).c_str());
        std::printf("\n");
    }

    static constexpr const char* BATTLE_STEPS[] = {"the battle", "its result", "the way back"};

private:
    static std::string mb(const std::map<std::string, double>& steps, const std::string& step) {
        auto at = steps.find(step);
        if (at == steps.end()) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", at->second);
        return text;
    }

    bool later_ = false;
    std::map<std::string, double> first_steps_;
    std::map<std::string, double> later_steps_;
    std::vector<std::string> order_;
};

/// The budget of a screen given as "WxH"; none given is the design's size.
double budgetMb(const std::string& size) {
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2) return PEAK_BUDGET_MB;
    return static_cast<long long>(width) * height > DESIGN_PIXELS ? LARGE_PEAK_BUDGET_MB : PEAK_BUDGET_MB;
}

void post(const std::string& base, const std::string& path, const std::string& body) {
    auto answer = httplib::Client(base).Post(path, body, "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("the practice gateway refused " + path);
}

void settle(Player& player) {
    player.until([] { return CheckServerManager::inst().waiting() == 0; }, "the requests answered");
}

/// Taps the first mission of the open chapter, starts its battle and plays it to the way out of its result.
void fight(Player& player, Peaks& peaks) {
    // The way out of a battle leads back to the world map.
    peaks.mark("the map");
    if (!player.shows("ectypePanelMc")) player.tap("city_1003").until("ectypePanelMc");
    player.until(
        [] { return Main::instance()->ectypePanel() && !Main::instance()->ectypePanel()->missionIcons().empty(); },
        "the chapter's missions");
    settle(player);
    peaks.mark("the chapter");
    player.tap(*Main::instance()->ectypePanel()->missionIcons().front()).until("ectypeAlertPanel");
    settle(player);
    player.wait(300).tap("selfFtBtn");
    peaks.mark("the mission's dialog");
    player.until([] { return bool(FightingManager::inst().panel()); }, "the battle");
    player.until("quitBtn");
    peaks.mark("the battle");
    player.wait(500).tap("quitBtn");
    player.until([] { return !FightingManager::inst().panel(); }, "the battle's end");
    peaks.mark("its result");
    player.wait(500);
    peaks.mark("the way back");
}

int run(int battles, const std::string& size) {
    QTemporaryDir scratch;
    PracticeGateway::practiceKeys();
    PracticeGateway gateway(scratch.filePath("gateway").toStdString());
    const std::string base = gateway.url().substr(0, gateway.url().find("/gateway"));
    post(base, "/practice/state", std::string(R"({"account": "player", "state": )") + GAME + "}");
    std::vector<std::string> options{"--storage=" + scratch.filePath("storage").toStdString(),
                                     "--gateway=" + gateway.url()};
    if (!size.empty()) options.push_back("--size=" + size);
    Player player(options);
    player.wait(100).tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);

    std::vector<double> after;
    Peaks peaks;
    peaks.mark("the login");
    std::printf("before the first battle: resident %.1f MB; %lld objects\n", statusMb("VmRSS"),
                static_cast<long long>(Object::liveCount()));
    if (std::getenv("TAVRIN_BENCH_TRACE")) {
        struct mallinfo2 m = mallinfo2();
        std::printf("  heap in use %.1f MB\n", double(m.uordblks + m.hblkhd) / 1048576);
    }
    for (int i = 0; i < battles; ++i) {
        post(base, "/practice/state", std::string(R"({"account": "player", "state": )") + GAME + "}");
        try {
            fight(player, peaks);
            peaks.later();
        } catch (const std::exception& e) {
            std::printf("battle %d: %s\n", i + 1, e.what());
            if (const char* folder = std::getenv("TAVRIN_SHOTS"))
                player.shot(std::string(folder) + "/battle-memory-stuck.png");
            std::fprintf(stderr, "%s\n", player.tree().c_str());
            return 1;
        }
        after.push_back(statusMb("VmRSS"));
        std::printf("after battle %2d: resident %.1f MB; %lld objects\n", i + 1, after.back(),
                    static_cast<long long>(Object::liveCount()));
        if (std::getenv("TAVRIN_BENCH_TRACE")) {
            // What the allocator keeps for later without giving it back, told apart from what is still in use.
            malloc_trim(0);
            std::printf("  resident %.1f MB once the allocator gives back its free pages\n", statusMb("VmRSS"));
            struct mallinfo2 m = mallinfo2();
            std::printf("  heap in use %.1f MB, of it in own mappings %.1f MB\n",
                        double(m.uordblks + m.hblkhd) / 1048576, double(m.hblkhd) / 1048576);
            std::ifstream rollup("/proc/self/smaps_rollup");
            std::string line;
            while (std::getline(rollup, line))
                if (line.rfind("Anonymous", 0) == 0 || line.rfind("Rss", 0) == 0 || line.rfind("Shared", 0) == 0 ||
                    line.rfind("Private", 0) == 0)
                    std::printf("  %s\n", line.c_str());
        }
        std::fflush(stdout);
    }
    const double peak = peaks.overall();
    const double budget = budgetMb(size);
    peaks.print();
    const int from = std::min(WARM_UP, battles - 1);
    const double growth = after.back() - after[from];
    std::printf(
        "peak resident %.1f MB (budget %.0f), in the first battle %.1f MB, in the later ones %.1f MB; "
        "growth from battle %d to %d: %+.1f MB\n",
        peak, budget, peaks.battle(false), peaks.battle(true), from + 1, battles, growth);
    if (player.errors() > 0)
        std::printf("errors at the loop: %d, the last: %s\n", player.errors(), player.lastError().c_str());
    return peak < budget && growth <= GROWTH_SLACK_MB ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int battles = BATTLES;
    std::string size;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--size=", 0) == 0)
            size = arg.substr(7);
        else
            battles = std::max(1, std::atoi(arg.c_str()));
    }
    // A phone plays sound: its samples are decoded as there, into SDL's device that needs no hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Host::startHeadless();
    int result = run(battles, size);
    Host::stop();
    return result;
}
