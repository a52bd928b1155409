#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Record.h"
#include "platform/core/Value.h"

/// One stored configuration table, in the order of its file. A table with a key field answers by key, a later
/// row with the same key taking the earlier one's place; a table without one answers by position. A table that
/// has no record class keeps its rows as they were read.
class ConfigTable : public Object {
public:
    /// Records of `type`, keyed by `keyField` (empty for a table stored as a list).
    ConfigTable(const RecordType& type, std::string keyField, const std::vector<Ref<Record>>& records);
    /// Rows of a table that the registry does not know.
    explicit ConfigTable(Value::List rows);

    /// Null for a table of plain rows.
    const RecordType* recordType() const noexcept { return type_; }
    bool keyed() const noexcept { return !keyField_.empty(); }
    /// The field that keys the table; empty for a list.
    const std::string& keyField() const noexcept { return keyField_; }
    std::size_t size() const noexcept { return type_ ? records_.size() : rows_.size(); }

    /// The record of that key, or at that position for a table stored as a list; empty when there is none.
    Ref<Record> byId(std::int32_t id) const;
    /// The plain row at that position; absent past the end or for a table of records.
    Value rowAt(std::int32_t position) const;

    const std::vector<Ref<Record>>& records() const noexcept { return records_; }
    const Value::List& rows() const noexcept { return rows_; }

    /// The records as `R`; empty when the table holds another class.
    template <class R>
    std::vector<Ref<R>> as() const {
        std::vector<Ref<R>> out;
        if (!type_ || !type_->is(R::recordClass())) return out;
        out.reserve(records_.size());
        for (const auto& r : records_) out.push_back(Ref<R>(static_cast<R*>(r.get())));
        return out;
    }

private:
    const RecordType* type_ = nullptr;
    std::string keyField_;
    std::vector<Ref<Record>> records_;
    std::unordered_map<std::int32_t, std::size_t> index_;
    Value::List rows_;
};
