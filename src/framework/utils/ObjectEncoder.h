#pragma once

#include <string>
#include <vector>

#include "platform/core/Record.h"
#include "platform/core/Value.h"

/// The log's JSON form of an argument. Its forms are the log's own and are never sent anywhere: null, absent and
/// an object without keys come out as "", a number that is not finite as NaN, and a record as its plain fields,
/// leaving out fields of records unless their class is listed in `complexType`.
class ObjectEncoder {
public:
    static constexpr const char* JSON = "JSONComposite";

    ObjectEncoder(const Value& value, bool orderd = false);
    ObjectEncoder(const Record& record, bool orderd = false, std::vector<const RecordType*> complexType = {});

    const std::string& JsonString() const { return result_; }
    /// A text in double quotes with the log's escapes.
    static std::string quote(std::string_view text);

private:
    std::string convertTo(const Value& value) const;
    std::string recordTo(const Record& record) const;
    std::string objectTo(std::vector<std::pair<std::string, std::string>> pairs) const;
    bool keeps(const RecordType& type) const;

    bool orderd_;
    std::vector<const RecordType*> complexType_;
    std::string result_;
};
