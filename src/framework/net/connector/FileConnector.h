#pragma once

#include <functional>

#include "RESTConnector.h"

/// Downloads one configuration table. The reply is the compressed JSON text of the whole table, with no envelope
/// and no code; each object in it becomes a record through the table's record maker.
class FileConnector : public RESTConnector {
public:
    /// Makes the record of one row; without one, rows stay as they were read.
    using RecordMaker = std::function<Value(const Value& row)>;

    FileConnector(std::string commandName, Value commandArgs, RecordMaker dataType = {});

    /// The table's name, from the arguments' `cfgFileName`.
    const std::string& fileName() const { return fileName_; }

protected:
    void onCompleteHandler(const std::string& bytes) override;

private:
    Value records(const Value& table) const;

    RecordMaker dataType_;
    std::string fileName_;
};
