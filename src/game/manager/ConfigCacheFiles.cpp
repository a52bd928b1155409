/*
 * Saves the tables as a compressed cache with a version map beside it, and reads them back one at
 * a time. For reading, `readVersions` accepts or refuses the map, and `readTable` loads the cache
 * body on first use, seeks to the table through the index and checks what it decodes against the
 * registry. For writing, `write` starts the cache save, `cacheSaved` then starts that of the
 * versions, and `versionSaved` ends the chain. Both sides share `body_`, which a new load and a
 * new write each clear.
 */
#include "ConfigCacheFiles.h"

#include <cmath>

#include "framework/utils/Debug.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Zlib.h"
#include "platform/storage/Storage.h"

namespace {

// Far above any table set the game has, and a bound on what a damaged stream may make us allocate.
constexpr std::size_t MAX_VERSION_BYTES = std::size_t(1) << 20;
constexpr std::size_t MAX_CACHE_BYTES = std::size_t(1) << 28;
// The index's offset closes the cache body.
constexpr std::size_t OFFSET_BYTES = 4;
// The version file names the format of the cache beside it. The writer of earlier clients sent a row's lists as
// references to other rows' lists; their files carry no mark and are not trusted, so every table comes again.
constexpr const char* FORMAT_MEMBER = "format";
constexpr const char* FORMAT = "tables/2";

// A file that is not there is passed over without a word; a damaged one is logged. The caller gets
// nothing in either case.
std::optional<std::string> inflate(const char* name, std::size_t limit) {
    std::optional<std::string> file = Storage::read(name);
    if (!file) return std::nullopt;
    Zlib::Result body = Zlib::uncompress(*file, limit);
    if (!body) {
        Debug::warn("{0} is damaged: {1}", "ConfigCacheFiles", std::string(name), body.error);
        return std::nullopt;
    }
    return std::move(body.bytes);
}

bool isAnonymousObject(const AmfValue& v) {
    return v.kind() == AmfValue::Kind::Object && v.asObject().className.empty() && !v.asObject().record;
}

/// A record of exactly this class, not a base or a kin of it.
Ref<Record> recordOf(const AmfValue& v, const RecordType& type) {
    Ref<Record> r = v.asRecord();
    return r && &r->recordType() == &type ? r : Ref<Record>();
}

}  // namespace

ConfigCacheFiles::ConfigCacheFiles(std::vector<ConfigManager::DataDescriptor> registry)
    : registry_(std::move(registry)) {}

// --- Reading ----------------------------------------------------------------------------------------------------

Value ConfigCacheFiles::readVersions() {
    // A new load: the cache body is read again when it is first asked for.
    body_.reset();
    std::optional<std::string> bytes = inflate(VERSION_FILE, MAX_VERSION_BYTES);
    if (!bytes) return {};
    Amf3Reader reader(*bytes);
    Amf3Reader::Result read = reader.read();
    if (!read || !reader.atEnd() || !isAnonymousObject(read.value)) {
        Debug::warn("{0} holds no version map", this, std::string(VERSION_FILE));
        return {};
    }
    bool marked = false;
    Value versions = Value::object();
    for (const auto& [name, md5] : read.value.asObject().members) {
        // One value that is not text drops the whole map, even under a name the registry lacks.
        if (md5.kind() != AmfValue::Kind::Text) return {};
        if (name == FORMAT_MEMBER)
            marked = marked || md5.text() == FORMAT;
        else if (descriptor(name))
            versions.set(name, md5.text());
    }
    if (!marked) {
        Debug::warn("{0} is of an older format", this, std::string(VERSION_FILE));
        return {};
    }
    return versions;
}

Ref<ConfigTable> ConfigCacheFiles::readTable(const std::string& name) {
    const Body* cache = body();
    if (!cache) return {};
    const ConfigManager::DataDescriptor* d = descriptor(name);
    for (const auto& [key, offset] : cache->index) {
        if (key != name) continue;
        // The records in the cache carry class names, which the reader can turn into records only
        // once the aliases are known.
        registerAliases();
        // The view ends where the index starts, so a damaged table cannot be read on into the
        // index.
        Amf3Reader reader(std::string_view(cache->bytes).substr(0, cache->indexOffset));
        reader.seek(offset);
        Amf3Reader::Result read = reader.read();
        if (!read) {
            Debug::warn("table {0} in the cache is damaged: {1}", this, name, read.error);
            return {};
        }
        // `d` is null for a table outside the registry; `decode` then returns its rows untyped.
        return decode(d, read.value);
    }
    return {};
}

const ConfigCacheFiles::Body* ConfigCacheFiles::body() {
    // The outer optional tells whether the cache was tried, the inner one whether it was usable. A
    // bad file is thus read and logged once, not again for each table.
    if (!body_) {
        // Also when a table is read again later in the run: a cache is no better than the version file beside it,
        // which an earlier client left unmarked when this run's save did not go through.
        std::optional<std::string> bytes =
            readVersions().isObject() ? inflate(CACHE_FILE, MAX_CACHE_BYTES) : std::nullopt;
        body_.emplace(bytes ? readBody(std::move(*bytes)) : std::nullopt);
    }
    return *body_ ? &**body_ : nullptr;
}

// The layout is tables, index, four-byte offset. In a body of 100 bytes `end` is 96; with an
// offset of 80 the index must fill 80 to 95 exactly, and tables may start at 0 to 79.
std::optional<ConfigCacheFiles::Body> ConfigCacheFiles::readBody(std::string bytes) {
    auto damaged = [](const std::string& why) {
        Debug::warn("{0} has no readable index: {1}", "ConfigCacheFiles", std::string(CACHE_FILE), why);
        return std::optional<Body>();
    };
    // Without this test the unsigned subtraction below could wrap around.
    if (bytes.size() < OFFSET_BYTES) return damaged("too short");
    std::size_t end = bytes.size() - OFFSET_BYTES;
    Amf3Reader tail(bytes);
    tail.seek(end);
    std::size_t at = *tail.readUInt32();
    // The tables lie before the index, and the index runs up to the offset that names it.
    Amf3Reader reader(std::string_view(bytes).substr(0, end));
    if (at >= end || !reader.seek(at)) return damaged("an index offset beyond the data");
    Amf3Reader::Result read = reader.read();
    if (!read) return damaged(read.error);
    if (reader.position() != end || !isAnonymousObject(read.value)) return damaged("the index is no object");

    Body body;
    body.indexOffset = at;
    for (const auto& [name, offset] : read.value.asObject().members) {
        double n = offset.toNumber();
        bool number = offset.kind() == AmfValue::Kind::Integer || offset.kind() == AmfValue::Kind::Double;
        // `!(n >= 0)` also catches NaN, which `n < 0` would let through. The range is tested
        // before the cast below, because converting a double that does not fit is undefined.
        if (!number || !(n >= 0) || n >= static_cast<double>(at) || n != std::trunc(n))
            return damaged("the offset of " + name + " is beyond the tables");
        body.index.emplace_back(name, static_cast<std::size_t>(n));
    }
    body.bytes = std::move(bytes);
    return body;
}

// Accepts a table whole or not at all: one entry of the wrong shape gives no table, and the
// manager then downloads it. The shapes mirror those that `encode` writes.
Ref<ConfigTable> ConfigCacheFiles::decode(const ConfigManager::DataDescriptor* d, const AmfValue& value) const {
    using K = AmfValue::Kind;
    if (!d) {
        if (value.kind() != K::Array || !value.asArray().named.empty()) return {};
        Value::List rows;
        rows.reserve(value.asArray().dense.size());
        for (const auto& row : value.asArray().dense) rows.push_back(row.toValue());
        return make<ConfigTable>(std::move(rows));
    }
    const RecordField* key = d->indexName.empty() ? nullptr : d->type->field(d->indexName);
    std::vector<Ref<Record>> records;
    if (key) {
        if (value.kind() != K::Dictionary) return {};
        records.reserve(value.asDictionary().entries.size());
        for (const auto& [id, item] : value.asDictionary().entries) {
            Ref<Record> r = recordOf(item, *d->type);
            // The key is stored twice, as the dictionary's key and in the record. An entry under 7
            // whose record says 8 refuses the table.
            if (!r || id.toNumber() != key->get(*r).toInt()) return {};
            records.push_back(std::move(r));
        }
    } else {
        if (value.kind() != K::Array || !value.asArray().named.empty()) return {};
        records.reserve(value.asArray().dense.size());
        for (const auto& item : value.asArray().dense) {
            Ref<Record> r = recordOf(item, *d->type);
            if (!r) return {};
            records.push_back(std::move(r));
        }
    }
    return make<ConfigTable>(*d->type, d->indexName, records);
}

// --- Writing ----------------------------------------------------------------------------------------------------

void ConfigCacheFiles::write(const Value& versions, const Tables& tables) {
    // The body in memory belongs to the file about to be replaced.
    body_.reset();
    std::string cache;
    try {
        cache = Zlib::compress(cacheBytes(tables));
    } catch (const std::exception& e) {
        Debug::warn("the tables are not kept: {0}", this, std::string(e.what()));
        return;
    }
    // Queued before the save starts, because `cacheSaved` takes the front entry. Each save adds
    // one entry and each answer removes one, so answers must come in the order of the calls.
    pendingVersions_.push_back(Zlib::compress(versionBytes(versions)));
    Storage::writeLater(CACHE_FILE, std::move(cache), {this, &ConfigCacheFiles::cacheSaved});
}

std::string ConfigCacheFiles::versionBytes(const Value& versions) {
    // The mark goes in first, and a member of the same name is skipped below so that it cannot
    // replace it. Versions that are no object leave a map with the mark alone.
    Value marked{{FORMAT_MEMBER, FORMAT}};
    if (versions.isObject())
        for (const auto& [name, md5] : versions.entries())
            if (name != FORMAT_MEMBER) marked.set(name, md5);
    Amf3Writer w;
    w.write(AmfValue::from(marked));
    return w.take();
}

std::string ConfigCacheFiles::cacheBytes(const Tables& tables) const {
    registerAliases();
    std::vector<std::pair<std::string, AmfValue>> values;
    values.reserve(tables.size());
    for (const auto& [name, table] : tables) values.emplace_back(name, encode(table.get()));
    return Amf3Indexed::write(values);
}

AmfValue ConfigCacheFiles::encode(const ConfigTable* table) const {
    if (!table) return {};
    if (!table->recordType()) {
        AmfValue::Array rows;
        rows.dense.reserve(table->rows().size());
        for (const auto& row : table->rows()) rows.dense.push_back(AmfValue::from(row));
        return AmfValue::array(std::move(rows));
    }
    // A table without a key is an array of records; a keyed one becomes a dictionary under each
    // record's integer key, which `decode` compares again.
    if (!table->keyed()) return AmfValue::records(table->records());
    const RecordField* key = table->recordType()->field(table->keyField());
    AmfValue::Dictionary byKey;
    byKey.entries.reserve(table->records().size());
    for (const auto& r : table->records())
        byKey.entries.emplace_back(AmfValue::integer(key->get(*r).toInt()), AmfValue::record(r));
    return AmfValue::dictionary(std::move(byKey));
}

void ConfigCacheFiles::cacheSaved(bool ok) {
    // Taken off the queue on failure too, or the next save would be paired with these older
    // versions.
    std::string versions = std::move(pendingVersions_.front());
    pendingVersions_.pop_front();
    // Without its tables the new version map would vouch for the old ones: both old files stay.
    if (!ok) {
        Debug::warn("the tables are not kept: {0} could not be written", this, std::string(CACHE_FILE));
        return;
    }
    Storage::setNoBackup(CACHE_FILE);
    // Raised in the same call that shortens the queue, so `saving` does not turn false between the
    // two saves.
    ++versionsInFlight_;
    Storage::writeLater(VERSION_FILE, std::move(versions), {this, &ConfigCacheFiles::versionSaved});
}

void ConfigCacheFiles::versionSaved(bool ok) {
    // Lowered whether or not the save went through; otherwise `saving` would stay true for good.
    --versionsInFlight_;
    if (ok)
        Storage::setNoBackup(VERSION_FILE);
    else
        Debug::warn("the tables' versions are not kept: {0} could not be written", this, std::string(VERSION_FILE));
}

// --- The registry -----------------------------------------------------------------------------------------------

void ConfigCacheFiles::registerAliases() const {
    for (const auto& d : registry_) Amf3Aliases::inst().registerClassAlias(d.type->name(), *d.type);
}

const ConfigManager::DataDescriptor* ConfigCacheFiles::descriptor(std::string_view name) const {
    for (const auto& d : registry_)
        if (d.name == name) return &d;
    return nullptr;
}
