#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Record.h"

/// Record classes by the name they are registered under, and the names of a record's class.
class Reflection : public Object {
public:
    /// Makes the class known to `getClassByName`; a second class of the same name takes its place.
    static void registerClass(const RecordType& type);
    /// The registered class of that qualified name, or null.
    static const RecordType* getClassByName(std::string_view name);
    /// A new empty record of that class; a warning and empty when none is registered.
    static Ref<Record> getInstanceByName(std::string_view name);
    /// The qualified name with its first "::" written as ".".
    static std::string getClassName(const Record& record);
    /// The name after the last "::", or the whole name when it has none.
    static std::string getTinyClassName(const Record& record) { return record.recordType().tinyName(); }

private:
    static Reflection& inst();
    std::vector<const RecordType*> classes_;
};
