// What a table costs on its way in: from the gateway's compressed JSON to typed records, against a plain JSON
// parse of the same bytes, and from the cache file. The parts of the first path are timed one by one too.

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "framework/utils/ObjectUtil.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ConfigCacheFiles.h"
#include "game/manager/ConfigManager.h"
#include "platform/codec/Json.h"
#include "platform/codec/Uid.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Storage.h"

namespace {

// One gibibyte, 1,073,741,824 bytes, is the bound handed to every uncompress call here, so all the
// benchmarks inflate under the same limit.
constexpr std::size_t LIMIT = std::size_t(1) << 30;
constexpr const char* TABLE = "cfg_item";

/// A table of items much like the game's: ids, names, a line of description, prices and flags.
std::string itemsJson(int rows) {
    // Every field follows from the row number, so each run measures the same bytes. Row 7, for
    // example, gets id 100007, canSell true (7 % 3 is 1), isBand true, quality 1, sellPrice 70,
    // price 175 and value 1.75.
    nlohmann::json table = nlohmann::json::array();
    for (int i = 0; i < rows; ++i) {
        table.push_back({{"cfgItemId", 100000 + i},
                         {"name", "灵草" + std::to_string(i)},
                         {"desc", "采自云雾山巅，服之可回复少许气血。"},
                         {"icon", 3000 + i % 400},
                         {"canSell", i % 3 != 0},
                         {"isBand", i % 7 == 0},
                         {"quality", i % 6},
                         {"sellPrice", 10 * (i % 90)},
                         {"needLevel", i % 120},
                         {"buyType", i % 2},
                         {"price", 25 * (i % 200)},
                         {"lastTime", 0},
                         {"type", i % 12},
                         {"value", 0.25 * (i % 16)},
                         {"maxCount", 999},
                         {"isDrop", i % 5 == 0},
                         {"abilityType", i % 4}});
    }
    return table.dump();
}

/// One runtime, a storage folder of its own and the table at both sizes, made once.
struct Fixture {
    // Members are built in the order they are declared, so the runtime already exists when the
    // folder's name is made and the storage root is set.
    Fixture() : folder(std::filesystem::temp_directory_path() / ("tavrin-bench-" + Uid::create())) {
        std::filesystem::create_directories(folder);
        Storage::setRoot(folder.string());
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    const std::string& packed(int rows) {
        // Each size is generated and compressed on its first request only. The returned reference
        // holds until another size is added, because growing the vector may move its strings; a
        // benchmark therefore asks for one size and keeps it no longer than its own run.
        for (auto& [n, bytes] : tables)
            if (n == rows) return bytes;
        tables.emplace_back(rows, Zlib::compress(itemsJson(rows)));
        return tables.back().second;
    }

    Runtime runtime;
    std::filesystem::path folder;
    std::vector<std::pair<int, std::string>> tables;
};

Fixture& fixture() {
    // Built on the first call, which every benchmark makes before its timed loop, so the set-up
    // stays out of the figures.
    static Fixture f;
    return f;
}

/// The rows as the manager turns them into its table.
Ref<ConfigTable> toTable(const Value& rows) {
    // TABLE must be a table the manager knows: its descriptor supplies both the record type and
    // the name of the index.
    const auto* d = ConfigManager::inst().descriptor(TABLE);
    std::vector<Ref<Record>> records;
    records.reserve(rows.size());
    for (const auto& row : rows.items()) records.push_back(ObjectUtil::toRecord(row, *d->type));
    return make<ConfigTable>(*d->type, d->indexName, records);
}

void inflate(benchmark::State& state) {
    // Fetching the packed bytes ahead of the loop keeps generation and compression untimed.
    const std::string& packed = fixture().packed(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Zlib::uncompress(packed, LIMIT));
}

void inflateAndPlainParse(benchmark::State& state) {
    const std::string& packed = fixture().packed(static_cast<int>(state.range(0)));
    // The baseline for rowsToRecords: the same bytes inflated and parsed, but with no typed
    // records made.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(Zlib::uncompress(packed, LIMIT).bytes));
}

void parseToValue(benchmark::State& state) {
    // Inflated once beforehand, so that the loop times the parser alone.
    std::string text = Zlib::uncompress(fixture().packed(static_cast<int>(state.range(0))), LIMIT).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}

void fillRecords(benchmark::State& state) {
    Value rows = Json::parse(Zlib::uncompress(fixture().packed(static_cast<int>(state.range(0))), LIMIT).bytes).value;
    // The rows are parsed already; what is timed is making the records and the table, together
    // with the turn around them.
    for (auto _ : state) fixture().runtime.turn([&] { benchmark::DoNotOptimize(toTable(rows)); });
}

void rowsToRecords(benchmark::State& state) {
    const std::string& packed = fixture().packed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        fixture().runtime.turn(
            [&] { benchmark::DoNotOptimize(toTable(Json::parse(Zlib::uncompress(packed, LIMIT).bytes).value)); });
    }
}

void readFromCache(benchmark::State& state) {
    auto& f = fixture();
    auto files = make<ConfigCacheFiles>(ConfigManager::inst().dataMap());
    // The cache file is written once, untimed, from the same rows the other benchmarks use.
    f.runtime.turn([&] {
        Value rows = Json::parse(Zlib::uncompress(f.packed(static_cast<int>(state.range(0))), LIMIT).bytes).value;
        Storage::write(ConfigCacheFiles::CACHE_FILE, Zlib::compress(files->cacheBytes({{TABLE, toTable(rows)}})));
    });
    for (auto _ : state) {
        f.runtime.turn([&] {
            // The versions are read again in each pass, so their cost counts as part of loading
            // from the cache.
            files->readVersions();
            Ref<ConfigTable> table = files->readTable(TABLE);
            // A missing or short table marks the run as failed, so a quick miss cannot pass for a
            // quick read.
            if (!table || table->size() != static_cast<std::size_t>(state.range(0)))
                state.SkipWithError("the cache did not read back");
            benchmark::DoNotOptimize(table);
        });
    }
}

// With these sizes the ids run from 100000 to 149999 and to 599999.
constexpr int ROWS = 50000;
constexpr int MANY_ROWS = 500000;

}  // namespace

// Each Arg becomes a run of its own and reaches the function as state.range(0).
BENCHMARK(inflate)->Arg(ROWS)->Arg(MANY_ROWS)->Unit(benchmark::kMillisecond);
BENCHMARK(inflateAndPlainParse)->Arg(ROWS)->Arg(MANY_ROWS)->Unit(benchmark::kMillisecond);
BENCHMARK(parseToValue)->Arg(ROWS)->Arg(MANY_ROWS)->Unit(benchmark::kMillisecond);
BENCHMARK(fillRecords)->Arg(ROWS)->Arg(MANY_ROWS)->Unit(benchmark::kMillisecond);
BENCHMARK(rowsToRecords)->Arg(ROWS)->Arg(MANY_ROWS)->Unit(benchmark::kMillisecond);
BENCHMARK(readFromCache)->Arg(ROWS)->Arg(MANY_ROWS)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
