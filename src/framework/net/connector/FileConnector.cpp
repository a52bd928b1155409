#include "FileConnector.h"

#include <stdexcept>

#include "platform/codec/Json.h"

FileConnector::FileConnector(std::string commandName, Value commandArgs, RecordMaker dataType)
    : RESTConnector(std::move(commandName), commandArgs),
      dataType_(std::move(dataType)),
      fileName_(commandArgs["cfgFileName"].toText()) {}

// A table that cannot be read fails the task.
void FileConnector::onCompleteHandler(const std::string& bytes) {
    try {
        Json::Result table = Json::parse(inflate(bytes));
        if (!table) throw std::runtime_error(table.error);
        setData(records(table.value));
    } catch (const std::exception& e) {
        log(Value(e.what()));
        notifyError(*this);
        return;
    }
    conclude(true);
}

// Lists stay lists; every object in them, or the table itself when it is one, becomes a record.
Value FileConnector::records(const Value& table) const {
    if (!dataType_) return table;
    if (table.isObject()) return dataType_(table);
    if (!table.isList()) return table;
    Value::List rows;
    rows.reserve(table.size());
    for (const Value& row : table.items()) rows.push_back(records(row));
    return Value(std::move(rows));
}
