/*
 * Checks that configuration tables survive a restart in two local files, and that damaged or
 * outdated files lead to downloads instead of wrong data. startUp() plays one login: it lists the
 * table versions, answers the downloads asked for and returns their names, so a table absent from
 * that list came from the cache. restart() waits for the writes and drops the manager, which
 * leaves the files under the temporary storage root as the link between two runs. The damage tests
 * change a file between those two calls.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../platform/services/TempFolder.h"
#include "FakeConfigLink.h"
#include "RuntimeTest.h"
#include "framework/utils/ObjectUtil.h"
#include "game/data/cfg/CfgError.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgStar.h"
#include "game/manager/ConfigCacheFiles.h"
#include "game/manager/ConfigManager.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Json.h"
#include "platform/codec/Zlib.h"
#include "platform/net/EventPump.h"
#include "platform/storage/Storage.h"

namespace {

// Both files are zlib-compressed AMF3. The version file maps table names to MD5 texts beside a
// format mark; the cache file holds the tables followed by an index of their offsets.
constexpr const char* VERSIONS = ConfigCacheFiles::VERSION_FILE;
constexpr const char* CACHE = ConfigCacheFiles::CACHE_FILE;

// The rows are out of id order (9, 2, 5) and each leaves some fields unset, so a cache that sorted
// the rows or filled the gaps differently would show.
const Value ITEMS = Value::list({
    Value::object({{"cfgItemId", 9}, {"name", "药"}, {"desc", "回血"}, {"canSell", true}, {"value", 0.5}}),
    Value::object({{"cfgItemId", 2}, {"name", "剑"}, {"quality", -3}, {"lastTime", 2147483647}}),
    Value::object({{"cfgItemId", 5}, {"name", "符"}, {"icon", 70000}}),
});
const Value STARS =
    Value::list({Value::object({{"star", 2}, {"experince", 40}}), Value::object({{"star", 1}, {"experince", 10}})});
const Value ERRORS = Value::list({Value::object({{"recordId", 7}, {"content", "背包已满"}})});
// Rows for a table without a record class, which is kept as plain values.
const Value PLAIN = Value::list({Value::object({{"x", 1}, {"y", Value::list({"a", nullptr})}})});

class ConfigCacheFilesTest : public RuntimeTest {
protected:
    ConfigCacheFilesTest() { Storage::setRoot(folder.path()); }
    // The body runs before the members are destroyed, so pending writes end while the temporary
    // folder is still there.
    ~ConfigCacheFilesTest() override { settle(); }

    ConfigManager& manager() { return ConfigManager::inst(); }
    Value md5s(std::initializer_list<Value::Entry> list) { return Value::object({{"fileMd5List", Value(list)}}); }
    // A table put into served wins over the built-in rows of the same name; a name known to
    // neither gets the plain rows.
    Value tableNamed(const std::string& name) {
        if (served.count(name)) return served.at(name);
        if (name == "cfg_item") return ITEMS;
        if (name == "cfg_star") return STARS;
        if (name == "cfg_error") return ERRORS;
        return PLAIN;
    }

    /// One start-up: the four tables listed, the ones asked for downloaded; answers the names downloaded.
    std::vector<std::string> startUp(const Value& versions = {}) {
        auto link = make<FakeLink>();
        manager().useLink(link);
        // The first start-up keeps the manager's own store; later ones make theirs afresh, as a new run would.
        files = make<ConfigCacheFiles>(manager().dataMap());
        // The link and the store have to be in place before getConfig(), which asks for the
        // version list at once; without that request the at(0) below throws.
        manager().useStore(files);
        manager().getConfig();
        link->versions.at(0).done(versions.isNone() ? listed : versions);
        std::vector<std::string> fetched;
        // The link holds only the tables that the manager asked for, in the order of asking. Those
        // read from the cache do not appear here.
        for (auto& table : link->tables) {
            fetched.push_back(table.name);
            table.done(table.name, tableNamed(table.name));
        }
        EXPECT_EQ(link->removed, 0) << "the load failed";
        for (const auto& name : (versions.isNone() ? listed : versions)["fileMd5List"].keys())
            EXPECT_TRUE(manager().getCFGCache(name)) << name << " is missing";
        return fetched;
    }
    /// Waits for both files of the last write to be on disk.
    void settle() {
        // Before the first startUp() there is no store to wait for.
        if (files) {
            EXPECT_TRUE(EventPump::runUntil([&] { return !files->saving(); }, 5000));
        }
    }
    /// A fresh manager with the default store, as after a restart.
    void restart() {
        // The next run knows only what is on disk, so the writes must be complete before the
        // manager is dropped.
        settle();
        // With the single instance gone, the next manager() call makes one without any tables in
        // memory.
        turn([] { Runtime::current().dropSingle<ConfigManager>(); });
    }

    bool heard(const std::string& part) const {
        for (const auto& line : traced)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> itemNames() {
        std::vector<std::string> names;
        for (const auto& item : manager().getCFGCache<CfgItem>()) names.push_back(item->name);
        return names;
    }

    TempFolder folder;
    Ref<ConfigCacheFiles> files;
    /// Tables answered as they are, before the four of the fixture.
    std::map<std::string, Value> served;
    const std::vector<std::string> all{"cfg_item", "cfg_star", "cfg_error", "cfg_unknown"};
    /// What every start-up downloads: the version file keeps no table that the registry does not know.
    const std::vector<std::string> unregistered{"cfg_unknown"};
    // The MD5 texts are only compared with the kept ones, so any change, such as "i1" to "i2",
    // marks a table as new.
    const Value listed = md5s({{"cfg_item", "i1"}, {"cfg_star", "s1"}, {"cfg_error", "e1"}, {"cfg_unknown", "u1"}});
};

}  // namespace

TEST_F(ConfigCacheFilesTest, ARestartReadsEveryTableBackWithItsFieldsAndOrder) {
    EXPECT_EQ(startUp(), all);
    std::vector<Value> before;
    // The values are copied out now because the restart drops the manager that holds the records.
    for (const auto& item : manager().getCFGCache<CfgItem>()) before.push_back(item->fieldValues());
    restart();

    EXPECT_EQ(startUp(), unregistered);
    std::vector<Value> after;
    for (const auto& item : manager().getCFGCache<CfgItem>()) after.push_back(item->fieldValues());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // NaN is unequal to itself; the unfilled real fields must come back NaN all the same.
        EXPECT_EQ(std::isnan(after[i]["value"].toNumber()), std::isnan(before[i]["value"].toNumber()));
        // One NaN would make the whole row unequal, so the field is taken out once its state is
        // compared. Its one real number, 0.5, is checked below.
        after[i].erase("value");
        before[i].erase("value");
        EXPECT_EQ(after[i], before[i]);
    }
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"药", "剑", "符"}));
    EXPECT_EQ(manager().getCFGById<CfgItem>(9)->value, 0.5);
    EXPECT_EQ(manager().getCFGById<CfgItem>(2)->lastTime, 2147483647);
    // The stars are looked up by row position and not by their star field: 0 is the first row,
    // which has star 2 and experince 40.
    EXPECT_EQ(manager().getCFGById<CfgStar>(0)->experince, 40);
    EXPECT_EQ(manager().getCFGById<CfgError>(7)->content, "背包已满");
    EXPECT_EQ(manager().getCFGCache("cfg_unknown")->rowAt(0), PLAIN[0]);
}

/// The tables the practice gateway serves, each as the rows of its file.
std::map<std::string, Value> shippedTables() {
    std::map<std::string, Value> tables;
    for (const auto& file : std::filesystem::directory_iterator(TAVRIN_GATEWAY_TABLES)) {
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // The table's name is the file's name without its extension.
        tables[file.path().stem().string()] = Json::parse(text.str()).value;
    }
    return tables;
}

/// Every field of a record, those of its records included, as JSON text.
std::string fieldsOf(const Record& r) {
    Value fields = r.fieldValues();
    for (const auto& f : r.recordType().fields()) {
        // A field that holds records is replaced by a list of their texts, built by the same
        // method, so a difference at any depth shows in the outer text.
        if (!f->holdsRecords()) continue;
        Value::List held;
        for (const auto& inner : f->records(r)) held.push_back(fieldsOf(*inner));
        fields.set(f->name(), Value(std::move(held)));
    }
    return Json::write(fields);
}

TEST_F(ConfigCacheFilesTest, EveryShippedTableComesBackFromTheCacheAsItsFileHasIt) {
    served = shippedTables();
    Value versions = Value::object();
    for (const auto& [name, rows] : served) versions.set(name, "v1");
    const Value listing{{"fileMd5List", versions}};
    ASSERT_EQ(startUp(listing).size(), served.size());
    restart();
    // Unlike the fixture's four, the shipped tables all have a record class, so the second run has
    // nothing left to download.
    ASSERT_TRUE(startUp(listing).empty()) << "every table comes from the cache";

    for (const auto& [name, rows] : served) {
        const auto* d = manager().descriptor(name);
        ASSERT_TRUE(d) << name;
        std::vector<Ref<Record>> records;
        // The expected table is built from the file's rows with the descriptor's own type and
        // index, then compared row by row, so a change of order fails as well.
        for (const auto& row : rows.items()) records.push_back(ObjectUtil::toRecord(row, *d->type));
        auto fromFile = make<ConfigTable>(*d->type, d->indexName, records);
        const ConfigTable* kept = manager().getCFGCache(name);
        ASSERT_EQ(kept->size(), fromFile->size()) << name;
        for (std::size_t i = 0; i < kept->size(); ++i)
            EXPECT_EQ(fieldsOf(*kept->records()[i]), fieldsOf(*fromFile->records()[i])) << name << " row " << i;
    }
}

// No store is set here, so the files that appear come from the manager's default one.
TEST_F(ConfigCacheFilesTest, TheManagerKeepsItsTablesInTheFilesUnlessToldOtherwise) {
    auto link = make<FakeLink>();
    manager().useLink(link);
    manager().getConfig();
    link->versions.at(0).done(md5s({{"cfg_error", "e1"}}));
    link->tables.at(0).done("cfg_error", ERRORS);
    // The file can exist before it is marked as kept out of the backup, so both are waited for.
    // The cache is then checked without a wait, which holds only if it is finished before the
    // version file.
    EXPECT_TRUE(EventPump::runUntil([] { return Storage::exists(VERSIONS) && Storage::isNoBackup(VERSIONS); }, 5000));
    EXPECT_TRUE(Storage::isNoBackup(CACHE));
}

TEST_F(ConfigCacheFilesTest, TheFilesKeepTheirLayout) {
    served["cfg_level"] = Value::list({Value{{"level", 1}}});
    startUp(md5s({{"cfg_error", "e1"}, {"cfg_level", "l1"}, {"cfg_unknown", "u1"}}));
    restart();
    auto body = Zlib::uncompress(*Storage::read(CACHE), 1 << 20);
    ASSERT_TRUE(body);
    auto index = Amf3Indexed::index(body.bytes);
    ASSERT_TRUE(index);
    const auto& offsets = index.value.asObject().members;
    // The unregistered table is in the cache too, although a later start downloads it again. The
    // first table starts at offset 0, since the index stands behind the tables.
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_EQ(offsets[0].first, "cfg_error");
    EXPECT_EQ(offsets[0].second.toNumber(), 0);
    auto error = Amf3Indexed::read(body.bytes, "cfg_error");
    ASSERT_EQ(error.value.kind(), AmfValue::Kind::Dictionary);
    // The qualified class name is part of the stored data, so changing it changes the layout of
    // files that players already have.
    EXPECT_EQ(error.value.asDictionary().entries.at(0).second.asObject().className, "com.velkor.data.cfg::CfgError");

    std::string versionBody = Zlib::uncompress(*Storage::read(VERSIONS), 1 << 20).bytes;
    Amf3Reader versions(versionBody);
    EXPECT_EQ(versions.read().value.toValue(),
              Value::object({{"format", "tables/2"}, {"cfg_error", "e1"}, {"cfg_level", "l1"}, {"cfg_unknown", "u1"}}));
}

TEST_F(ConfigCacheFilesTest, ATableNoLongerListedIsKeptAsUndefinedAndDownloadedWhenItReturns) {
    startUp();
    restart();
    // This run downloads the items under "i2" and writes a cache in which the tables not listed
    // have no content.
    startUp(md5s({{"cfg_item", "i2"}}));
    restart();
    // The map still vouches for "cfg_star", but its table was not held: the cache has nothing of it.
    EXPECT_EQ(startUp(), (std::vector<std::string>{"cfg_item", "cfg_unknown", "cfg_star", "cfg_error"}));
}

// One way to spoil a file: spoil gets the compressed bytes and returns the new ones, where an
// empty result means that the file is deleted. The downloaded names must be in sorted order, as
// the test sorts what it compares them with.
struct Damage {
    const char* name;
    const char* file;
    std::string (*spoil)(const std::string& compressed);
    std::vector<std::string> downloaded;
};

std::string gone(const std::string&) { return {}; }
std::string truncated(const std::string& c) { return c.substr(0, c.size() / 2); }
std::string garbled(const std::string& c) {
    std::string out = c;
    // Starting at 2 leaves the two-byte zlib header whole, so the damage is met while inflating
    // and not at the first look.
    for (std::size_t i = 2; i < out.size(); i += 7) out[i] = static_cast<char>(out[i] ^ 0x5A);
    return out;
}
// The body inflates fine, but its last bytes no longer point at the index.
std::string badOffset(const std::string& c) {
    std::string body = Zlib::uncompress(c, 1 << 20).bytes;
    body[body.size() - 1] = static_cast<char>(body[body.size() - 1] + 1);
    return Zlib::compress(body);
}
// The stars' offset names the items, which are no table of stars.
std::string swappedEntry(const std::string& c) {
    std::string body = Zlib::uncompress(c, 1 << 20).bytes;
    std::vector<std::pair<std::string, AmfValue>> values;
    for (const auto& name : {"cfg_item", "cfg_star", "cfg_error", "cfg_unknown"})
        values.emplace_back(name, Amf3Indexed::read(body, name).value);
    // Only the values change places, not the names, and writing builds a new index. All offsets
    // are therefore valid, and the record class alone gives the mix-up away.
    std::swap(values[0].second, values[1].second);
    return Zlib::compress(Amf3Indexed::write(values));
}

// One byte of a text made one that UTF-8 has not: the first of "药" among the items, or of the MD5 text "e1".
std::string notUtf8(const std::string& c) {
    std::string body = Zlib::uncompress(c, 1 << 20).bytes;
    std::size_t at = body.find("药");
    // The items' text is in the cache file and the MD5 text in the version file, so one function
    // serves both; at() throws if neither was found.
    if (at == std::string::npos) at = body.find("e1");
    body.at(at) = '\xFF';
    return Zlib::compress(body);
}
// The version map as the clients before the format mark wrote it.
std::string unmarked(const std::string& c) {
    Value versions = Amf3Reader(Zlib::uncompress(c, 1 << 20).bytes).read().value.toValue();
    versions.erase("format");
    Amf3Writer w;
    w.write(AmfValue::from(versions));
    return Zlib::compress(w.take());
}

class CacheDamage : public ConfigCacheFilesTest, public testing::WithParamInterface<Damage> {};

TEST_P(CacheDamage, HealsByDownloadingWhatCannotBeRead) {
    const Damage& d = GetParam();
    startUp();
    restart();
    // The restart before this has waited for the writes, so no late write can replace the spoilt
    // file.
    std::string spoilt = d.spoil(*Storage::read(d.file));
    if (spoilt.empty())
        Storage::remove(d.file);
    else
        Storage::write(d.file, spoilt);

    std::vector<std::string> downloaded = startUp();
    std::sort(downloaded.begin(), downloaded.end());
    EXPECT_EQ(downloaded, d.downloaded);
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"药", "剑", "符"}));
    restart();
    // A third run shows that the second one repaired the files: again only the unregistered table
    // is downloaded.
    EXPECT_EQ(startUp(), unregistered) << "the files were not rewritten whole";
}

// In the order of their names.
const std::vector<std::string> allTables{"cfg_error", "cfg_item", "cfg_star", "cfg_unknown"};

// Damage within one table costs that table alone, while a broken stream, index or version file
// costs all of them. The swapped entry costs two, since each holds the other's class.
// "cfg_unknown" is in every list because each start downloads it anyway.
const Damage damages[] = {
    {"CacheDeleted", CACHE, gone, allTables},
    {"CacheTruncated", CACHE, truncated, allTables},
    {"CacheGarbled", CACHE, garbled, allTables},
    {"IndexOffsetWrong", CACHE, badOffset, allTables},
    {"TableOfAnotherClass", CACHE, swappedEntry, {"cfg_item", "cfg_star", "cfg_unknown"}},
    {"TextNotUtf8", CACHE, notUtf8, {"cfg_item", "cfg_unknown"}},
    {"VersionsDeleted", VERSIONS, gone, allTables},
    {"VersionsGarbled", VERSIONS, garbled, allTables},
    {"VersionsNotUtf8", VERSIONS, notUtf8, allTables},
    {"VersionsOfAnOlderFormat", VERSIONS, unmarked, allTables},
};

INSTANTIATE_TEST_SUITE_P(Cases, CacheDamage, testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigCacheFilesTest, ACacheBesideAnUnmarkedVersionFileIsNotReadAgainLater) {
    startUp();
    restart();
    Storage::write(VERSIONS, unmarked(*Storage::read(VERSIONS)));
    // The cache file is whole here. A new store must still refuse to read from it, because the
    // version file beside it has lost its format mark.
    EXPECT_FALSE(make<ConfigCacheFiles>(manager().dataMap())->readTable("cfg_item"));
}

TEST_F(ConfigCacheFilesTest, AFailedCacheWriteKeepsBothOldFilesAndTheLoginGoesOn) {
    startUp();
    restart();
    std::string oldVersions = *Storage::read(VERSIONS);
    // A folder in the cache file's place: it cannot be replaced.
    Storage::remove(CACHE);
    // The file inside makes the folder non-empty, so it cannot simply give way to the new cache
    // file.
    folder.put(std::string(CACHE) + "/blocked", "");
    // The new MD5 text forces a download and with it a write. startUp() itself checks that the
    // load goes through although that write fails.
    startUp(md5s({{"cfg_item", "i2"}}));
    settle();
    // New versions beside an old cache would vouch for outdated tables at the next start, so the
    // version file must not change when the cache could not be written.
    EXPECT_EQ(*Storage::read(VERSIONS), oldVersions);
    EXPECT_TRUE(heard("cannot write " + std::string(CACHE)));
}

TEST_F(ConfigCacheFilesTest, MutatedCacheFilesNeverCrashAndEveryTableIsItsOwnClassOrDownloaded) {
    startUp();
    restart();
    const std::string file = *Storage::read(CACHE);
    const std::string body = Zlib::uncompress(file, 1 << 20).bytes;
    // The fixed seed repeats the same mutations on each run with the same library, so the number
    // in a failure message leads back to its case.
    std::mt19937 random(20240611);
    // Gives an index from 0 to n - 1. n must not be 0, as n - 1 would then wrap to the largest
    // size.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    constexpr int MUTATIONS = 3000;
    for (int i = 0; i < MUTATIONS; ++i) {
        // Half of them spoil the compressed file, half the body beneath it.
        bool raw = i % 2 == 1;
        const std::string& whole = raw ? file : body;
        std::string b = whole;
        // Two targets and three kinds of damage give six pairs, and 3000 rounds run each of them
        // 500 times. Round 0 flips bits in the body, round 1 cuts the compressed file short, round
        // 3 flips bits in the compressed file.
        switch (i % 3) {
            case 0:
                for (int flips = 1 + static_cast<int>(pick(4)); flips > 0; --flips)
                    b[pick(b.size())] ^= static_cast<char>(1 << pick(8));
                break;
            case 1: b.resize(pick(b.size())); break;
            default: {
                std::size_t from = pick(b.size()), length = 1 + pick(16), to = pick(b.size());
                // The copied bytes push everything behind them along, so the offsets stored in the
                // body no longer fit. substr() takes fewer bytes if the piece reaches past the
                // end.
                b.insert(to, whole.substr(from, length));
                break;
            }
        }
        auto files = make<ConfigCacheFiles>(manager().dataMap());
        // A mutated body is compressed again so that it inflates without error and the damage
        // reaches the code that reads the tables.
        Storage::write(CACHE, raw ? b : Zlib::compress(b));
        files->readVersions();
        for (const auto& name : allTables) {
            Ref<ConfigTable> table = files->readTable(name);
            // An empty result is a good outcome, since the manager would download the table; what
            // counts is that a table that is returned has the right class.
            if (!table) continue;
            const auto* d = manager().descriptor(name);
            ASSERT_EQ(table->recordType(), d ? d->type : nullptr) << name << " after mutation " << i;
            for (const auto& r : table->records()) ASSERT_EQ(&r->recordType(), d->type);
        }
    }
}
