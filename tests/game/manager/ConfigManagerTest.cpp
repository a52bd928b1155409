/*
 * Runs the loading of configuration tables without a network or disk. ConfigManager asks a fake
 * link for the list of table versions, compares it with what an in-memory store kept, and requests
 * the tables that are new or changed. The tests answer those held requests by hand, in whatever
 * order they like, and then look at the typed lookups, the completion event and the number of
 * store writes. Requests are addressed by their position since the start of the test, so a second
 * load continues the numbering of the first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeConfigLink.h"
#include "RuntimeTest.h"
#include "game/configs/DataName.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgError.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgStar.h"
#include "game/manager/ConfigManager.h"

namespace {

/// Keeps what is written, as the files would between two runs.
class MemoryStore : public ConfigStore {
public:
    Value readVersions() override { return versions; }
    // A name that was not kept gives an empty reference, not an empty table.
    Ref<ConfigTable> readTable(const std::string& name) override {
        for (auto& [n, t] : tables)
            if (n == name) return t;
        return {};
    }
    // Versions and tables are replaced together as one set, and the counter lets a test show that
    // a load wrote nothing at all.
    void write(const Value& v, const Tables& t) override {
        versions = v;
        tables = t;
        ++writes;
    }
    Value versions;
    Tables tables;
    int writes = 0;
};

class Counter : public Object {
public:
    void onComplete() { ++completes; }
    int completes = 0;
};

class ConfigManagerTest : public RuntimeTest {
protected:
    // Link, store and listener are attached before a test calls getConfig, so the first request
    // already lands in the fake. The members have their initializers, so they exist when this body
    // runs.
    ConfigManagerTest() {
        manager().useLink(link);
        manager().useStore(store);
        manager().on(ConfigManager::COMPLETE, counter.get(), &Counter::onComplete);
    }
    ConfigManager& manager() { return ConfigManager::inst(); }
    // Wraps the pairs as the versions reply has them: {"cfg_item", "a"} becomes {"fileMd5List":
    // {"cfg_item": "a"}}.
    Value md5s(std::initializer_list<Value::Entry> list) { return Value::object({{"fileMd5List", Value(list)}}); }
    // The index counts all table requests of the test, not those of the current load; the reply
    // carries back the name that was asked for.
    void answerTable(std::size_t i, Value rows) { link->tables.at(i).done(link->tables.at(i).name, rows); }

    Ref<FakeLink> link = make<FakeLink>();
    Ref<MemoryStore> store = make<MemoryStore>();
    Ref<Counter> counter = make<Counter>();
};

TEST_F(ConfigManagerTest, DownloadsEveryListedTableAndAnswersTypedLookups) {
    manager().getConfig();
    EXPECT_EQ(link->waits, 1);
    link->versions.at(0).done(md5s({{"cfg_item", "a"}, {"cfg_star", "b"}, {"cfg_unknown", "c"}}));
    ASSERT_EQ(link->tables.size(), 3u);
    // Id 5 comes twice and the last row has no id. The later 5 wins, and the row without an id is
    // found under 0.
    answerTable(0, Value::list({Value::object({{"cfgItemId", 5}, {"name", "旧"}}),
                                Value::object({{"cfgItemId", 9}, {"name", "药"}}),
                                Value::object({{"cfgItemId", 5}, {"name", "新"}}), Value::object({{"name", "无"}})}));
    // This row lacks the field its table is keyed by, so it is found under 0 and not under its
    // star of 1.
    answerTable(1, Value::list({Value::object({{"star", 1}, {"experince", 40}})}));
    // Two of three tables are in; completion waits for the last one.
    EXPECT_EQ(counter->completes, 0);
    answerTable(2, Value::list({Value::object({{"x", 1}})}));
    EXPECT_EQ(counter->completes, 1);
    EXPECT_EQ(store->writes, 1);

    EXPECT_EQ(manager().getCFGById<CfgItem>(5)->name, "新");
    EXPECT_EQ(manager().getCFGById<CfgItem>(DataName::CFG_ITEM, 0)->name, "无");
    // A missing id in a loaded table and a table that was not loaded both give an empty result.
    EXPECT_FALSE(manager().getCFGById<CfgItem>(6));
    EXPECT_FALSE(manager().getCFGById<CfgError>(1));
    EXPECT_EQ(manager().getCFGById<CfgStar>(0)->experince, 40);
    EXPECT_FALSE(manager().getCFGById<CfgStar>(1));
    // A table without a registered record class keeps its plain rows, which are read by position
    // and field name.
    EXPECT_EQ(manager().getCFGCache("cfg_unknown")->rowAt(0)["x"], 1);
    EXPECT_FALSE(manager().getCfgDicByType(DataName::CFG_STAR));

    // File order survives a replaced key: 5 stays first with the later row.
    std::vector<std::string> names;
    for (const auto& item : manager().getCFGCache<CfgItem>()) names.push_back(item->name);
    EXPECT_EQ(names, (std::vector<std::string>{"新", "药", "无"}));
    // A row has to match both properties, and the text "9" matches the number 9.
    EXPECT_EQ(manager().getCFGByProperties("cfg_item", {{"name", "药"}, {"cfgItemId", "9"}}).size(), 1u);
}

TEST_F(ConfigManagerTest, TheCardTableReadsAsTheNewerClass) {
    EXPECT_EQ(manager().descriptor(DataName::CfgCard)->type, &CfgCard::recordClass());
    EXPECT_EQ(manager().dataMap().size(), 57u);
}

TEST_F(ConfigManagerTest, AnUnchangedTableComesFromTheStore) {
    manager().getConfig();
    link->versions.at(0).done(md5s({{"cfg_error", "e1"}, {"cfg_item", "i1"}}));
    answerTable(0, Value::list({Value::object({{"recordId", 7}, {"content", "满了"}})}));
    answerTable(1, Value::list({Value::object({{"cfgItemId", 1}})}));

    manager().getConfig();
    link->versions.at(1).done(md5s({{"cfg_error", "e1"}, {"cfg_item", "i2"}}));
    // Two requests belong to the first load; the third is for cfg_item alone, as e1 is still the
    // version of cfg_error.
    ASSERT_EQ(link->tables.size(), 3u);
    EXPECT_EQ(link->tables[2].name, "cfg_item");
    EXPECT_EQ(manager().getCFGById<CfgError>(7)->content, "满了");
    answerTable(2, Value::list({Value::object({{"cfgItemId", 2}})}));
    EXPECT_EQ(counter->completes, 2);
    EXPECT_EQ(store->versions["cfg_item"], "i2");
}

TEST_F(ConfigManagerTest, NothingChangedCompletesAtOnceAndWritesNothing) {
    store->versions = Value::object({{"cfg_error", "e1"}});
    // Built with the record class and key the registry expects, so the equal version is enough to
    // use it, even with no rows.
    store->tables = {{"cfg_error", make<ConfigTable>(CfgError::recordClass(), "recordId", std::vector<Ref<Record>>{})}};
    manager().getConfig();
    link->versions.at(0).done(md5s({{"cfg_error", "e1"}}));
    EXPECT_TRUE(link->tables.empty());
    EXPECT_EQ(counter->completes, 1);
    EXPECT_EQ(store->writes, 0);
}

TEST_F(ConfigManagerTest, AKeptTableOfAnotherClassIsDownloaded) {
    store->versions = Value::object({{"cfg_error", "e1"}});
    // A table made from a plain list has no CfgError record class, so it is fetched although its
    // version is equal.
    store->tables = {{"cfg_error", make<ConfigTable>(Value::List{})}};
    manager().getConfig();
    link->versions.at(0).done(md5s({{"cfg_error", "e1"}}));
    ASSERT_EQ(link->tables.size(), 1u);
    EXPECT_EQ(link->tables[0].name, "cfg_error");
}

TEST_F(ConfigManagerTest, AnEmptyListCompletesWithoutRequests) {
    manager().getConfig();
    // A reply without fileMd5List counts as a list with no tables.
    link->versions.at(0).done(Value::object());
    EXPECT_TRUE(link->tables.empty());
    EXPECT_EQ(counter->completes, 1);
    EXPECT_EQ(store->writes, 0);
}

// One way for a load to fail: at the versions request or at a table. When the user was already
// told of it, the link is not asked to show the failure again.
struct FailureCase {
    const char* name;
    bool atVersions;
    bool told;
    int failuresShown;
};

class ConfigLoadFailure : public ConfigManagerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ConfigLoadFailure, EndsTheLoadOnceAndIgnoresLateReplies) {
    const FailureCase& c = GetParam();
    manager().getConfig();
    if (c.atVersions) {
        link->versions.at(0).failed(c.told);
    } else {
        link->versions.at(0).done(md5s({{"cfg_error", "e1"}, {"cfg_item", "i1"}, {"cfg_job", "j1"}}));
        // A first failure, a second one and a good answer arrive for the same load; the wait is
        // still removed once and at most one failure is shown.
        link->tables.at(0).failed(c.told);
        link->tables.at(1).failed(false);
        answerTable(2, Value::list({Value::object({{"cfgJobId", 1}})}));
    }
    EXPECT_EQ(link->removed, 1);
    EXPECT_EQ(link->failures, c.failuresShown);
    EXPECT_EQ(counter->completes, 0);
    EXPECT_EQ(store->writes, 0);

    // The next load is not disturbed by the first one's stragglers.
    manager().getConfig();
    link->versions.at(1).done(md5s({{"cfg_error", "e2"}}));
    // The position of the new load's request: 0 when the first load failed at its versions, 3 when
    // three tables had been asked for.
    std::size_t fresh = link->tables.size() - 1;
    if (!c.atVersions) link->tables.at(1).failed(false);
    // A late versions reply of the ended load must not request cfg_item.
    link->versions.at(0).done(md5s({{"cfg_item", "late"}}));
    EXPECT_EQ(link->tables.size(), fresh + 1);
    answerTable(fresh, Value::list({Value::object({{"recordId", 3}})}));
    EXPECT_EQ(counter->completes, 1);
    // Still the removal from the failed load; completing does not call removeWait on the link.
    EXPECT_EQ(link->removed, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigLoadFailure,
                         testing::Values(FailureCase{"VersionsRefusedAndToldByTheGateway", true, true, 0},
                                         FailureCase{"VersionsForbidden", true, false, 1},
                                         FailureCase{"TableFailed", false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A table answered with anything but a list of rows is no empty table: kept, it would stay empty at every later
// start. It ends the load, is never kept, and the next load asks for it again.
TEST_F(ConfigManagerTest, AnAnswerThatIsNoListOfRowsEndsTheLoadAndComesAgain) {
    const Value item = Value::object({{"cfgItemId", 1}});
    struct Case {
        const char* what;
        const char* table;
        Value answer;
        Value rows;
    };
    const Case cases[] = {
        {"null", "cfg_item", nullptr, Value::list({item})},
        {"a number", "cfg_item", 5, Value::list({item})},
        {"a row that is null", "cfg_item", Value::list({item, nullptr}), Value::list({item})},
        {"a row without its fields", "cfg_item", Value::list({item, Value::object()}), Value::list({item})},
        {"a row of another table's fields", "cfg_star", Value::list({item}), Value::list({Value{{"star", 1}}})},
        {"a row that does not fit its record", "cfg_city", Value::list({Value{{"raids", 5}}}),
         Value::list({Value{{"cfgCityId", 1}}})},
        {"null for a table the registry lacks", "cfg_unknown", nullptr, Value::list({Value{{"x", 1}}})},
    };
    for (const auto& c : cases) {
        // The case's description serves as the table's version too, so cfg_item is seen as changed
        // in each case that uses it again.
        const Value listed{{"fileMd5List", Value{{c.table, c.what}}}};
        int failures = link->failures;
        // Null until a case has loaded this table, afterwards the table that the earlier case
        // left; a refused answer must leave either as it was.
        const ConfigTable* before = manager().getCFGCache(c.table);
        manager().getConfig();
        link->versions.back().done(listed);
        answerTable(link->tables.size() - 1, c.answer);
        EXPECT_EQ(link->failures, failures + 1) << c.what;
        EXPECT_EQ(manager().getCFGCache(c.table), before) << c.what;
        EXPECT_EQ(store->writes, 0) << c.what;

        manager().getConfig();
        link->versions.back().done(listed);
        EXPECT_EQ(link->tables.back().name, c.table) << c.what;
        answerTable(link->tables.size() - 1, c.rows);
        EXPECT_EQ(manager().getCFGCache(c.table)->size(), 1u) << c.what;
        EXPECT_EQ(store->versions[c.table], c.what) << c.what;
        // The successful second load wrote to the store, so the count starts again for the next
        // case.
        store->writes = 0;
    }
}

}  // namespace

namespace {

// With a few tables lost on the way every load would start over; what arrived stays, also after the failure, and
// only what is missing or changed comes again.
TEST_F(ConfigManagerTest, ALoadAfterAFailedOneFetchesOnlyTheTablesStillMissingOrChanged) {
    manager().getConfig();
    link->versions.at(0).done(md5s({{"cfg_error", "e1"}, {"cfg_item", "i1"}, {"cfg_job", "j1"}}));
    answerTable(0, Value::list({Value::object({{"recordId", 7}, {"content", "满了"}})}));
    link->tables.at(1).failed(false);
    // Arrives after the load has failed and is kept all the same, which is why the next load does
    // not ask for cfg_job.
    answerTable(2, Value::list({Value::object({{"cfgJobId", 1}})}));
    EXPECT_EQ(counter->completes, 0);

    manager().getConfig();
    link->versions.at(1).done(md5s({{"cfg_error", "e2"}, {"cfg_item", "i1"}, {"cfg_job", "j1"}}));
    // Three earlier requests plus two: cfg_error went from e1 to e2 and cfg_item had failed.
    ASSERT_EQ(link->tables.size(), 5u);
    EXPECT_EQ(link->tables[3].name, "cfg_error");
    EXPECT_EQ(link->tables[4].name, "cfg_item");
    answerTable(3, Value::list({Value::object({{"recordId", 8}, {"content", "空了"}})}));
    answerTable(4, Value::list({Value::object({{"cfgItemId", 1}})}));
    EXPECT_EQ(counter->completes, 1);
    EXPECT_EQ(manager().getCFGById<CfgError>(8)->content, "空了");
    EXPECT_EQ(store->versions["cfg_error"], "e2");
    EXPECT_EQ(store->versions["cfg_job"], "j1");
    ASSERT_EQ(store->tables.size(), 3u) << "the kept files hold the table that came after the failure too";
}

}  // namespace
