// What twenty battles in a row leave in memory: the whole client against its own practice gateway plays the first
// dungeon mission again and again, from the mission dialog through the battle to the result's way out, and prints
// the resident memory after each battle and the peak. Exits 1 when the peak passes the budget or the memory keeps
// growing once the first battles have filled the caches.
//
//   battle_memory [BATTLES]

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
constexpr double PEAK_BUDGET_MB = 150;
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

void post(const std::string& base, const std::string& path, const std::string& body) {
    auto answer = httplib::Client(base).Post(path, body, "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("the practice gateway refused " + path);
}

void settle(Player& player) {
    player.until([] { return CheckServerManager::inst().waiting() == 0; }, "the requests answered");
}

/// Taps the first mission of the open chapter, starts its battle and plays it to the way out of its result.
void fight(Player& player) {
    // The way out of a battle leads back to the world map.
    if (!player.shows("ectypePanelMc")) player.tap("city_1003").until("ectypePanelMc");
    player.until(
        [] { return Main::instance()->ectypePanel() && !Main::instance()->ectypePanel()->missionIcons().empty(); },
        "the chapter's missions");
    settle(player);
    player.tap(*Main::instance()->ectypePanel()->missionIcons().front()).until("ectypeAlertPanel");
    settle(player);
    player.wait(300).tap("selfFtBtn");
    player.until([] { return bool(FightingManager::inst().panel()); }, "the battle");
    player.until("quitBtn").wait(500).tap("quitBtn");
    player.until([] { return !FightingManager::inst().panel(); }, "the battle's end").wait(500);
}

int run(int battles) {
    QTemporaryDir scratch;
    PracticeGateway::practiceKeys();
    PracticeGateway gateway(scratch.filePath("gateway").toStdString());
    const std::string base = gateway.url().substr(0, gateway.url().find("/gateway"));
    post(base, "/practice/state", std::string(R"({"account": "player", "state": )") + GAME + "}");
    Player player({"--storage=" + scratch.filePath("storage").toStdString(), "--gateway=" + gateway.url()});
    player.wait(100).tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);

    std::vector<double> after;
    std::printf("before the first battle: resident %.1f MB; %lld objects\n", statusMb("VmRSS"),
                static_cast<long long>(Object::liveCount()));
    if (std::getenv("TAVRIN_BENCH_TRACE")) {
        struct mallinfo2 m = mallinfo2();
        std::printf("  heap in use %.1f MB\n", double(m.uordblks + m.hblkhd) / 1048576);
    }
    for (int i = 0; i < battles; ++i) {
        post(base, "/practice/state", std::string(R"({"account": "player", "state": )") + GAME + "}");
        try {
            fight(player);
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
    const double peak = statusMb("VmHWM");
    const int from = std::min(WARM_UP, battles - 1);
    const double growth = after.back() - after[from];
    std::printf("peak resident %.1f MB (budget %.0f); growth from battle %d to %d: %+.1f MB\n", peak, PEAK_BUDGET_MB,
                from + 1, battles, growth);
    if (player.errors() > 0)
        std::printf("errors at the loop: %d, the last: %s\n", player.errors(), player.lastError().c_str());
    return peak < PEAK_BUDGET_MB && growth <= GROWTH_SLACK_MB ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Host::startHeadless();
    int result = run(argc > 1 ? std::max(1, std::atoi(argv[1])) : BATTLES);
    Host::stop();
    return result;
}
