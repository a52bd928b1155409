/*
 * Runs one load of the tables: it asks for the versions, lets the manager split the names into
 * cached and wanted ones, fetches the wanted ones and dispatches COMPLETE. `ended_` and the
 * generation given at construction decide which late replies still count.
 */
#include "ConfigLoad.h"

#include "ConfigManager.h"
#include "framework/utils/Debug.h"

ConfigLoad::ConfigLoad(ConfigManager& manager, int generation) : manager_(&manager), generation_(generation) {}

ConfigManager* ConfigLoad::live() const {
    ConfigManager* manager = manager_.lock().get();
    if (!manager || ended_ || manager->generation_ != generation_) return nullptr;
    return manager;
}

// Unlike `live`, still answers after this load has ended, so tables that arrive after a failure
// are kept as long as the generation is unchanged.
ConfigManager* ConfigLoad::latest() const {
    ConfigManager* manager = manager_.lock().get();
    return manager && manager->generation_ == generation_ ? manager : nullptr;
}

void ConfigLoad::start() {
    ConfigManager* manager = live();
    if (!manager || !manager->link_) throw MissingError("ConfigManager has no link to the gateway");
    manager->link_->askVersions({this, &ConfigLoad::onVersions}, {this, &ConfigLoad::onVersionsFailed});
    manager->link_->showWait();
}

void ConfigLoad::onVersions(const Value& reply) {
    ConfigManager* manager = live();
    if (!manager) return;
    std::vector<std::string> download;
    std::vector<std::string> cached;
    manager->plan(reply["fileMd5List"], download, cached);
    // A kept table that cannot be read as its own class is fetched with the others.
    for (auto& name : manager->readFromStorage(cached)) download.push_back(std::move(name));
    // Nothing has to be fetched, so COMPLETE goes out without `writeToStorage`.
    if (download.empty()) {
        ended_ = true;
        manager->dispatch(ConfigManager::COMPLETE);
        return;
    }
    fetch(download);
}

void ConfigLoad::fetch(const std::vector<std::string>& names) {
    ConfigManager* manager = live();
    // Set before the first request, so that an answer given within the call is counted. With 3
    // tables the third stored one brings it to 0 and completes the load.
    remoteCount_ = static_cast<int>(names.size());
    for (const auto& name : names)
        manager->link_->fetchTable(name, {this, &ConfigLoad::onTable}, {this, &ConfigLoad::onTableFailed});
}

void ConfigLoad::onVersionsFailed(bool told) { fail(told); }

void ConfigLoad::onTable(const std::string& name, const Value& rows) {
    ConfigManager* manager = latest();
    if (!manager) return;
    Ref<ConfigTable> table;
    try {
        table = manager->makeTable(name, rows);
    } catch (const std::exception& e) {
        Debug::warn("table {0} does not fit its records: {1}", this, name, std::string(e.what()));
        fail(false);
        return;
    }
    manager->store(name, std::move(table));
    if (ended_) return;
    if (--remoteCount_ <= 0) complete();
}

void ConfigLoad::onTableFailed(bool told) { fail(told); }

void ConfigLoad::complete() {
    // Taken before `ended_` is set, as `live` answers null from then on.
    ConfigManager* manager = live();
    ended_ = true;
    // The login goes on from "complete"; the tables are kept only after it has been told.
    manager->dispatch(ConfigManager::COMPLETE);
    manager->writeToStorage();
}

void ConfigLoad::fail(bool told) {
    ConfigManager* manager = live();
    if (!manager) return;
    // From here `live` answers null, so a second failing fetch shows no second message.
    ended_ = true;
    manager->link_->removeWait();
    if (!told) manager->link_->showFailure();
}
