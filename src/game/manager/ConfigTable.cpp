/*
 * Builds a table once from its records and then answers by key or by position. `index_` maps a key
 * to a position in `records_`, so file order survives beside the lookup by key.
 */
#include "ConfigTable.h"

ConfigTable::ConfigTable(const RecordType& type, std::string keyField, const std::vector<Ref<Record>>& records)
    : type_(&type), keyField_(std::move(keyField)) {
    // An unknown key field clears `keyField_`, which turns `byId` to positions.
    const RecordField* key = keyed() ? type.field(keyField_) : nullptr;
    if (!key) {
        keyField_.clear();
        records_ = records;
        return;
    }
    records_.reserve(records.size());
    for (const auto& record : records) {
        // Keys 7, 3, 7 leave two records: the third row replaces the one at position 0.
        auto [at, added] = index_.try_emplace(key->get(*record).toInt(), records_.size());
        if (added)
            records_.push_back(record);
        else
            records_[at->second] = record;
    }
}

ConfigTable::ConfigTable(Value::List rows) : rows_(std::move(rows)) {}

Ref<Record> ConfigTable::byId(std::int32_t id) const {
    if (keyed()) {
        auto at = index_.find(id);
        return at == index_.end() ? Ref<Record>() : records_[at->second];
    }
    if (id < 0 || static_cast<std::size_t>(id) >= records_.size()) return {};
    return records_[static_cast<std::size_t>(id)];
}

Value ConfigTable::rowAt(std::int32_t position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= rows_.size()) return {};
    return rows_[static_cast<std::size_t>(position)];
}
