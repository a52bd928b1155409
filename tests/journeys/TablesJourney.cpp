/*
 * Loads the configuration tables in a client that is started and stopped several times over one
 * storage directory, and counts what is asked of the gateway each time. load() is one such run: it
 * starts a Player, lets the caller damage the storage, fetches the tables and reads the downloads
 * from the log. The fixture owns the directory and the gateway, so both outlast the single runs.
 */
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "Player.h"
#include "PracticeGateway.h"
#include "game/manager/ConfigCacheFiles.h"
#include "game/manager/ConfigManager.h"
#include "platform/codec/Zlib.h"
#include "platform/storage/Storage.h"

namespace {
// Listeners are held weakly, so load() has to keep its own reference to this object until the wait
// is over.
class Completion : public Object {
public:
    void heard() { done = true; }
    bool done = false;
};
}  // namespace

// The tables over real HTTP from the practice gateway, through the cache files, across restarts of the client.
class TablesJourney : public testing::Test {
protected:
    TablesJourney() {
        PracticeGateway::practiceKeys();
        gateway = std::make_unique<PracticeGateway>(scratch.filePath("gateway").toStdString());
    }

    /// Starts the client, loads the tables, waits until they are kept, and answers the tables it downloaded.
    std::vector<std::string> load(const std::function<void()>& before = {}) {
        // The client lives as long as this call, which makes each load() a restart over the same
        // storage.
        Player player({"--storage=" + storage, "--gateway=" + gateway->url()});
        if (before) before();
        auto completion = make<Completion>();
        auto& tables = ConfigManager::inst();
        tables.on(ConfigManager::COMPLETE, completion.get(), &Completion::heard);
        tables.getConfig();
        // COMPLETE alone is not enough: leaving while the tables are still being saved would give
        // the next run an incomplete cache.
        player.until([&] { return completion->done && !tables.saving(); }, "the tables' load");
        EXPECT_EQ(player.errors(), 0) << player.lastError();
        std::vector<std::string> downloaded;
        for (const auto& line : player.log()) {
            auto at = line.find("send {\"cfgFileName\":\"");
            // The marker is 21 characters long, so the name starts at at + 21 and runs to the next
            // quote, as in cfg_item.
            if (at != std::string::npos) downloaded.push_back(line.substr(at + 21, line.find('"', at + 21) - at - 21));
        }
        return downloaded;
    }

    QTemporaryDir scratch;
    // Built from scratch, so it has to be declared after it.
    std::string storage = scratch.filePath("storage").toStdString();
    std::unique_ptr<PracticeGateway> gateway;
};

TEST_F(TablesJourney, AColdStartDownloadsEveryTableARestartNoneAndAChangedOneAlone) {
    auto first = load();
    EXPECT_EQ(first.size(), 57u);
    EXPECT_TRUE(load().empty()) << "everything came from the cache";

    auto changed = load([] {
        // The client remembers another MD5 for one table, as after the server changed it.
        ConfigCacheFiles files(ConfigManager::inst().dataMap());
        Value versions = files.readVersions();
        versions.set("cfg_item", "an older version");
        // Just the version file is rewritten; the cached tables stay, which is why one differing
        // entry costs one download.
        Storage::write(ConfigCacheFiles::VERSION_FILE, Zlib::compress(ConfigCacheFiles::versionBytes(versions)));
    });
    EXPECT_EQ(changed, std::vector<std::string>{"cfg_item"});
}

TEST_F(TablesJourney, ADeletedOrTruncatedCacheHealsItself) {
    load();
    const std::function<void()> damages[] = {
        [] { Storage::remove(ConfigCacheFiles::CACHE_FILE); },
        [] {
            std::string bytes = Storage::read(ConfigCacheFiles::CACHE_FILE).value_or("");
            Storage::write(ConfigCacheFiles::CACHE_FILE, bytes.substr(0, bytes.size() / 2));
        },
    };
    for (const auto& damage : damages) {
        // Losing half the file costs as much as losing all of it: the 57 tables are fetched anew.
        EXPECT_EQ(load(damage).size(), 57u);
        EXPECT_TRUE(load().empty()) << "the cache was written again whole";
    }
}
