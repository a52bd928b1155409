#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ConfigLink.h"
#include "ConfigStore.h"
#include "ConfigTable.h"
#include "framework/ds/Pair.h"
#include "platform/events/EventDispatcher.h"
#include "platform/text/TextFormat.h"

class ConfigLoad;

/// The configuration tables: brought up to date once per start-up, before the login, and answering lookups for
/// the rest of the run. Lookups hand out the stored records themselves, shared by every reader.
class ConfigManager : public EventDispatcher {
public:
    /// One table the client knows: its name, its record class and the field that keys it (empty for a list).
    struct DataDescriptor {
        std::string name;
        const RecordType* type;
        std::string indexName;
    };

    /// Sent when a load has every listed table in place.
    static constexpr const char* COMPLETE = "complete";

    static ConfigManager& inst();
    ConfigManager();

    /// Where the load talks to the gateway; nothing is loaded without one.
    void useLink(Ref<ConfigLink> link) { link_ = std::move(link); }
    /// Where the tables are kept between runs; by default the two cache files in the app's storage.
    void useStore(Ref<ConfigStore> store) { store_ = std::move(store); }
    /// Whether the tables of the last load are still being written to the cache.
    bool saving() const { return store_ && store_->saving(); }

    /// Starts a table load and returns at once. A load still under way is forgotten: its late replies change
    /// nothing.
    void getConfig();

    /// The record keyed `id`, or at position `id` of a table stored as a list; empty when there is none.
    Ref<Record> getCFGById(std::string_view type, std::int32_t id) const;
    template <class R>
    Ref<R> getCFGById(std::string_view type, std::int32_t id) const {
        return as<R>(getCFGById(type, id));
    }
    /// The same, the table named by the record class: `getCFGById<CfgItem>(5)`.
    template <class R>
    Ref<R> getCFGById(std::int32_t id) const {
        return getCFGById<R>(tableOf(R::recordClass()), id);
    }
    /// The stored table, or null.
    const ConfigTable* getCFGCache(std::string_view type) const;
    /// The table's records in file order; empty when it is not stored.
    template <class R>
    std::vector<Ref<R>> getCFGCache() const {
        const ConfigTable* table = getCFGCache(tableOf(R::recordClass()));
        return table ? table->as<R>() : std::vector<Ref<R>>{};
    }
    /// The stored table when it is keyed; null for a table stored as a list.
    const ConfigTable* getCfgDicByType(std::string_view type) const;
    /// The records whose fields equal every (field, value) pair, loosely ("5" equals 5), in table order.
    std::vector<Ref<Record>> getCFGByProperties(std::string_view type, const std::vector<Pair>& pairs) const;
    bool hasCFG(std::string_view name) const { return getCFGCache(name) != nullptr; }
    /// Reads a table again from the cache file, as it arrived, in place of the records held; keeps them when the
    /// file has none.
    void reloadFromStorage(const std::string& name);

    /// The table a record class is read into, or "" for a class no table uses.
    std::string tableOf(const RecordType& type) const;
    /// The registry, in the order of registration.
    const std::vector<DataDescriptor>& dataMap() const noexcept { return dataMap_; }
    const DataDescriptor* descriptor(std::string_view name) const;

    static TextFormat getTabBtnLabel();
    static TextFormat getArenaRank();
    static TextFormat getTipsFormat();
    /// From an object of `size`, `colour` and `bold`.
    static TextFormat getFormat(const Value& data);
    static TextFormat getStoryNameFormat();
    static TextFormat getStoryTalkFormat();
    static TextFormat getNoticeFormat();

private:
    friend class ConfigLoad;

    template <class R>
    static Ref<R> as(const Ref<Record>& record) {
        if (!record || !record->recordType().is(R::recordClass())) return {};
        return Ref<R>(static_cast<R*>(record.get()));
    }

    void initDataMap();
    void add(std::string name, const RecordType& type, std::string indexName);

    bool isCurrent(const ConfigLoad& load) const { return load_.get() == &load; }
    /// Sorts the listed tables into those to download and those the store still holds unchanged.
    void plan(const Value& fileMd5List, std::vector<std::string>& download, std::vector<std::string>& cached);
    /// Reads the unchanged tables from the store; answers those that must be downloaded after all.
    std::vector<std::string> readFromStorage(const std::vector<std::string>& names);
    void writeToStorage();
    /// The rows of a download as records of the table's class; throws unless it is a list of objects that each
    /// hold a field of the table and fit its class.
    Ref<ConfigTable> makeTable(const std::string& name, const Value& rows) const;
    void store(const std::string& name, Ref<ConfigTable> table);

    std::vector<DataDescriptor> dataMap_;
    std::vector<std::pair<std::string, Ref<ConfigTable>>> cfgCache_;
    Value versionMap_;
    // The MD5 text each table in memory came with: a load after one that failed midway fetches only the tables
    // still missing, so that a poor connection still gets in after a few tries.
    Value heldVersions_ = Value::object();
    Ref<ConfigLink> link_;
    Ref<ConfigStore> store_;
    Ref<ConfigLoad> load_;
    int generation_ = 0;
};
