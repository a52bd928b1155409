// What painting the battle costs: the busiest frame of a battle of three figures against three monsters, played
// on the real battle screen with the baked art up to the moment the most effects are up, painted at the design
// size and at a large phone's, against a plain copy of a frame buffer of as many pixels. The counter "copies" is
// how many plain copies one painted frame costs.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/core/Kelvo.h"
#include "game/data/Role/RoleData.h"
#include "game/fightingLoder/Anmationbitmap.h"
#include "game/manager/ConfigLink.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/FightingManager.h"
#include "game/view/panel/fightingMap/FightingPanel.h"
#include "game/view/panel/fightingMap/FtUnit.h"
#include "game/view/panel/fightingMap/HpNumber.h"
#include "game/view/panel/fightingMap/SequencePanel.h"
#include "platform/app/Host.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/codec/Json.h"
#include "platform/core/Runtime.h"
#include "platform/display/FramePump.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"
#include "platform/net/EventPump.h"
#include "platform/time/Clock.h"

namespace {

constexpr int DESIGN_WIDTH = 640;
constexpr int DESIGN_HEIGHT = 960;
constexpr double PHONE_SCALE = 1.6875;
constexpr int FRAME_MS = 33;
// Long enough for the loading and the three rounds, however the art's frame counts change.
constexpr int PATIENCE_MS = 20000;
constexpr std::int32_t PLAYER_ROLE = 700001;
constexpr std::int32_t MISSION = 200101;
constexpr std::int32_t WARRIOR = 1;
constexpr std::int32_t WARRIOR_CAST = 7103;
// The kind of effect that a skill's cast shows at the caster's feet.
constexpr std::int32_t CAST_EFFECT = 2;

/// The gateway's tables as they ship, served to the configuration manager in one load.
class ShippedTables : public ConfigLink {
public:
    void askVersions(Callback<const Value&> done, Failed) override { versions_ = std::move(done); }
    void fetchTable(const std::string& name, Callback<const std::string&, const Value&> done, Failed) override {
        fetches_.emplace_back(name, std::move(done));
    }
    void showWait() override {}
    void removeWait() override {}
    void showFailure() override {}

    void serve(const std::vector<std::string>& names) {
        Value md5s = Value::object();
        for (const auto& name : names) md5s.set(name, name);
        versions_(Value::object({{"fileMd5List", md5s}}));
        for (auto& [name, done] : fetches_) done(name, read(name));
    }

private:
    static Value read(const std::string& name) {
        std::ifstream in(std::string(TAVRIN_TABLES) + "/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str()).value;
    }

    Callback<const Value&> versions_;
    std::vector<std::pair<std::string, Callback<const std::string&, const Value&>>> fetches_;
};

Value actor(int uId, int side, int pos, int rId, int job, int hp) {
    return Value{{"n", side == 1 ? "青衣" : "山魈"},
                 {"hp", hp},
                 {"side", side},
                 {"pos", pos},
                 {"rId", rId},
                 {"uId", uId},
                 {"ut", side},
                 {"j", job},
                 {"sex", 1},
                 {"level", 30},
                 {"spd", 1.0 + uId},
                 {"power", 0}};
}

Value hit(int uId, int thp) { return Value{{"ac", 1}, {"uId", uId}, {"thp", thp}}; }

Value skillRound(int id, int uId, int skill, Value targets, Value after = Value::list()) {
    return Value{{"roundId", id},
                 {"prd", Value::list()},
                 {"rad", Value{{"at", 2}, {"av", skill}, {"uId", uId}, {"ets", std::move(targets)}}},
                 {"aad", std::move(after)}};
}

Value buffs(std::vector<int> uIds, int thp, int buff) {
    Value::List changes;
    for (int uId : uIds) changes.push_back(Value{{"uId", uId}, {"thp", thp}, {"bl", Value::list({buff})}});
    return Value::list({Value{{"ets", Value(changes)}}});
}

/// Three figures on the left, the player's warrior among them, against three monsters: the demon-queller's
/// field-wide skill that leaves a buff on every monster, the mage's field-wide thunder, then the warrior's strike.
Value battleReply() {
    Value units = Value::list({actor(1, 1, 1, PLAYER_ROLE, 1001, 900), actor(2, 1, 2, PLAYER_ROLE + 1, 1002, 800),
                               actor(3, 1, 3, PLAYER_ROLE + 2, 1003, 800), actor(4, 2, 1, 5001, 0, 1000),
                               actor(5, 2, 2, 5003, 0, 1000), actor(6, 2, 3, 5005, 0, 1000)});
    Value rounds = Value::list(
        {skillRound(1, 3, 2012, Value::list({hit(4, 800), hit(5, 800), hit(6, 800)}), buffs({4, 5, 6}, 760, 8003)),
         skillRound(2, 2, 2007, Value::list({hit(4, 500), hit(5, 500), hit(6, 500)})),
         skillRound(3, 2, 2005, Value::list({hit(5, 300)}))});
    return Value{{"battleType", 1},
                 {"type", 1},
                 {"reply", Value{{"brl", rounds}, {"brd", Value{{"ws", 1}}}, {"bpd", Value{{"bhl", units}}}}}};
}

/// What a frame of the battle shows, counted from the display tree.
struct Busy {
    int casts = 0, globals = 0, hits = 0, buffs = 0, numbers = 0, heads = 0;
    bool everything() const { return casts && globals && hits && buffs && numbers && heads == 6; }
};

// The art's sets by their numbers: 70xx hits, 71xx casts, 72xx field-wide, 80xx buffs.
void count(const DisplayObject& object, Busy& busy) {
    if (!object.visible()) return;
    if (auto* sprite = dynamic_cast<const Anmationbitmap*>(&object)) {
        const int set = std::atoi(sprite->name().c_str());
        if (set / 100 == 70) ++busy.hits;
        if (set / 100 == 71) ++busy.casts;
        if (set / 100 == 72 || set == 40133) ++busy.globals;
        if (set / 1000 == 8) ++busy.buffs;
        const bool unit = set / 1000 == 5 || sprite->name().starts_with("role30");
        if (unit && sprite->headBar().visible()) ++busy.heads;
    }
    if (dynamic_cast<const HpNumber*>(&object)) ++busy.numbers;
    if (auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children()) count(*child, busy);
}

/// The battle screen on a stage, stepped to its busiest frame once, for every benchmark of the run.
class Battle {
public:
    Battle() {
        if (std::getenv("TAVRIN_BENCH_TRACE"))
            runtime_.setTraceSink(
                [](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
        Library::current().setRoot(TAVRIN_ASSETS);
        stage_->resize(DESIGN_WIDTH, DESIGN_HEIGHT);
        stage_->addChild(app_);
        Kelvo::init(*app_, {}, {}, false, false);
        RoleData::inst().roleId = PLAYER_ROLE;
        auto tables = make<ShippedTables>();
        ConfigManager::inst().useLink(tables);
        ConfigManager::inst().getConfig();
        tables->serve({"cfg_monster", "cfg_skill", "cfg_raid_mission"});
        pump_ = make<FramePump>(stage_, make<OffscreenSurface>(1, 0xff000000));
        pump_->start();
        runtime_.turn([&] { FightingManager::inst().setFighting(battleReply(), MISSION); });
        Ref<FightingPanel> panel = FightingManager::inst().panel();
        if (panel && !panel->parent()) app_->addChild(panel);
        findBusiestFrame();
    }
    ~Battle() {
        runtime_.turn([] { FightingManager::inst().closeFighting(); });
        step(3000);
        pump_->stop();
    }

    const Stage& stage() const { return *stage_; }
    const Busy& busy() const { return busy_; }
    bool found() const { return found_; }
    std::int64_t at() const { return at_; }
    Runtime& runtime() { return runtime_; }

private:
    void step(int ms) {
        for (int t = 0; t < ms; t += FRAME_MS) {
            runtime_.clock().advanceBy(FRAME_MS);
            EventPump::runFor(1);
        }
    }
    // Frame by frame to the first that shows every kind of thing the battle paints.
    void findBusiestFrame() {
        const std::int64_t start = runtime_.clock().now();
        const bool trace = std::getenv("TAVRIN_BENCH_TRACE") != nullptr;
        for (int t = 0; t < PATIENCE_MS; t += FRAME_MS) {
            step(FRAME_MS);
            busy_ = {};
            count(*stage_, busy_);
            at_ = runtime_.clock().now() - start;
            if (trace)
                std::fprintf(stderr, "%6lld ms: casts %d globals %d hits %d buffs %d numbers %d heads %d\n",
                             static_cast<long long>(at_), busy_.casts, busy_.globals, busy_.hits, busy_.buffs,
                             busy_.numbers, busy_.heads);
            if (busy_.everything()) break;
            if (busy_.globals && !castStarted_) startCast();
            Ref<FightingPanel> panel = FightingManager::inst().panel();
            if (!panel || panel->waveOver()) break;
        }
        found_ = busy_.everything();
        if (const char* folder = std::getenv("TAVRIN_SHOTS")) {
            auto shot = make<OffscreenSurface>(1, 0xff000000);
            shot->present(*stage_);
            shot->save(std::string(folder) + "/battle-busiest.png");
        }
    }

    // Rounds follow one another, so one caster's effect and another's field-wide one are never up together in a
    // real battle; the warrior's cast is started the way the screen starts it, as the field-wide effect comes up.
    void startCast() {
        castStarted_ = true;
        Ref<FightingPanel> panel = FightingManager::inst().panel();
        Ref<FtUnit> warrior = panel ? panel->getRoleByUid(WARRIOR) : Ref<FtUnit>();
        if (!warrior) return;
        runtime_.turn([&] {
            warrior->playSkillEffectId = WARRIOR_CAST;
            panel->playCommonAttic(CAST_EFFECT, WARRIOR);
        });
    }

    Runtime runtime_;
    Ref<Stage> stage_ = make<Stage>();
    Ref<Sprite> app_ = make<Sprite>();
    Ref<FramePump> pump_;
    Busy busy_;
    std::int64_t at_ = 0;
    bool found_ = true;
    bool castStarted_ = false;
};

std::unique_ptr<Battle>& held() {
    static std::unique_ptr<Battle> b;
    return b;
}

Battle& battle() {
    if (!held()) held() = std::make_unique<Battle>();
    return *held();
}

void describe(benchmark::State& state, const Battle& b) {
    if (!b.found()) state.SkipWithError("the battle never showed every kind of effect at once");
    const Busy& busy = b.busy();
    state.counters["casts"] = busy.casts;
    state.counters["globals"] = busy.globals;
    state.counters["hits"] = busy.hits;
    state.counters["buffs"] = busy.buffs;
    state.counters["numbers"] = busy.numbers;
    state.counters["heads"] = busy.heads;
    state.counters["atMs"] = double(b.at());
}

double scaleOf(const benchmark::State& state) { return state.range(0) == 1 ? 1.0 : PHONE_SCALE; }

void paintBattle(benchmark::State& state) {
    Battle& b = battle();
    auto surface = make<OffscreenSurface>(scaleOf(state), 0xff000000);
    for (auto _ : state) surface->present(b.stage());
    describe(state, b);
    state.counters["pixels"] = double(surface->width()) * surface->height();
}

void copyFrame(benchmark::State& state) {
    const double scale = scaleOf(state);
    const auto pixels = static_cast<std::size_t>(std::ceil(DESIGN_WIDTH * scale) * std::ceil(DESIGN_HEIGHT * scale));
    std::vector<std::uint32_t> from(pixels, 0xff204060u), to(pixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), pixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

/// One painted frame in plain copies, both timed here in one go so that the ratio stands within one run.
void paintInCopies(benchmark::State& state) {
    Battle& b = battle();
    const double scale = scaleOf(state);
    auto surface = make<OffscreenSurface>(scale, 0xff000000);
    const auto pixels = static_cast<std::size_t>(std::ceil(DESIGN_WIDTH * scale) * std::ceil(DESIGN_HEIGHT * scale));
    std::vector<std::uint32_t> from(pixels, 0xff204060u), to(pixels);
    constexpr int COPIES = 20;
    double painting = 0, copying = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        surface->present(b.stage());
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < COPIES; ++i) {
            std::memcpy(to.data(), from.data(), pixels * sizeof(std::uint32_t));
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        auto t2 = std::chrono::steady_clock::now();
        painting += std::chrono::duration<double>(t1 - t0).count();
        copying += std::chrono::duration<double>(t2 - t1).count() / COPIES;
    }
    state.counters["copies"] = copying > 0 ? painting / copying : 0;
    describe(state, b);
}

}  // namespace

// Argument 1: the design size at scale 1; 2: 1080 × 1620 at 1.6875.
BENCHMARK(paintBattle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(copyFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(paintInCopies)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Host::startHeadless();
    benchmark::RunSpecifiedBenchmarks();
    held().reset();
    benchmark::Shutdown();
    Host::stop();
    return 0;
}
