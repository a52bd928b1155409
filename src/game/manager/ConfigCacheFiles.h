#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ConfigManager.h"
#include "ConfigStore.h"
#include "platform/codec/Amf3.h"

/// The tables of the last start-up in two files of the app's storage, left out of backups: the version map, and
/// every table of it with an index at the end so that each can be read alone. Both are zlib streams of AMF3, the
/// records under their classes' qualified names.
///
/// The cache file is saved first and the version file only once the cache is on disk, so a version file never
/// vouches for tables that did not make it. Whatever cannot be read back as its own table is simply not answered,
/// and the manager downloads it: a version file without the mark of this format, text that is not UTF-8, a table
/// of another class. Of the version file only the tables the registry knows are taken.
class ConfigCacheFiles final : public ConfigStore {
public:
    static constexpr const char* VERSION_FILE = "tavrin_version.data";
    static constexpr const char* CACHE_FILE = "tavrin_cache.data";

    explicit ConfigCacheFiles(std::vector<ConfigManager::DataDescriptor> registry);

    Value readVersions() override;
    Ref<ConfigTable> readTable(const std::string& name) override;
    void write(const Value& versions, const Tables& tables) override;

    /// Whether a save of the files is still under way.
    bool saving() const noexcept override { return !pendingVersions_.empty() || versionsInFlight_ > 0; }

    /// The bytes of both files, as `write` saves them before it compresses them; the version map is marked with
    /// the cache's format.
    static std::string versionBytes(const Value& versions);
    std::string cacheBytes(const Tables& tables) const;

private:
    /// The cache body and its index, read once per load.
    struct Body {
        std::string bytes;
        /// Where the index starts; every table lies before it.
        std::size_t indexOffset = 0;
        std::vector<std::pair<std::string, std::size_t>> index;
    };

    void registerAliases() const;
    const ConfigManager::DataDescriptor* descriptor(std::string_view name) const;
    const Body* body();
    static std::optional<Body> readBody(std::string bytes);
    Ref<ConfigTable> decode(const ConfigManager::DataDescriptor* d, const AmfValue& value) const;
    AmfValue encode(const ConfigTable* table) const;

    void cacheSaved(bool ok);
    void versionSaved(bool ok);

    std::vector<ConfigManager::DataDescriptor> registry_;
    std::optional<std::optional<Body>> body_;
    /// Version files waiting for their cache file to be saved, oldest first.
    std::deque<std::string> pendingVersions_;
    int versionsInFlight_ = 0;
};
