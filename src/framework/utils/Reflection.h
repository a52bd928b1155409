#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ClassInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Record.h"
#include "platform/core/Value.h"

class Clip;

/// A set of record classes that lookups by name can be pointed at, or that the framework adds to the places a
/// name is looked for.
class ClassDomain : public Object {
public:
    /// A second class of the same name takes its place.
    void add(const RecordType& type);
    /// The class of that qualified or dotted name, or null.
    const RecordType* find(std::string_view name) const;

private:
    std::vector<const RecordType*> classes_;
};

/// Record classes by the name they are registered under, and the names of a record's class.
class Reflection : public Object {
public:
    /// Makes the class known to `getClassByName`; a second class of the same name takes its place.
    static void registerClass(const RecordType& type);
    /// The class of that qualified name ("a.b::C", or dotted "a.b.C"), or null. With a domain, only that domain
    /// is asked; without, the registered classes first, then the added domains from the last added to the first.
    static const RecordType* getClassByName(std::string_view name, const ClassDomain* domain = nullptr);
    /// The class of the record, found again by its name; null when it was never made known.
    static const RecordType* getClassByInstance(const Record& record) { return getClassByName(getClassName(record)); }
    /// A new empty record of that class; a warning and empty when none is registered.
    static Ref<Record> getInstanceByName(std::string_view name);
    /// The qualified name with its first "::" written as ".".
    static std::string getClassName(const Record& record);
    /// The name after the last "::", or the whole name when it has none.
    static std::string getTinyClassName(const Record& record) { return record.recordType().tinyName(); }

    /// The description of a record class, read once for the run. Records declare all their fields, so they are
    /// never dynamic and none of their fields is read-only.
    static const ClassInfo& getClassInfo(const RecordType& type);
    static const ClassInfo& getClassInfo(const Record& record) { return getClassInfo(record.recordType()); }
    /// A plain object takes any key: it is described anew each time, with no declared properties.
    static ClassInfo getClassInfo(const Value& object);

    /// The symbol names of an art file, in name order: of the file that holds the clip's symbol, or of the file's
    /// own bytes. Every symbol of a baked file can be made by name, so the switches choose nothing here.
    /// `std::invalid_argument` "Error #1001: The specified data is invalid" for a clip of no file, or bytes
    /// that are no art file.
    static std::vector<std::string> getDefinitionNames(const Clip& clip, bool extended = false, bool linkedOnly = true);
    static std::vector<std::string> getDefinitionNames(const std::string& bytes, bool extended = false,
                                                       bool linkedOnly = true);

    /// For the framework: one more place where names are looked for.
    static void addApplicationDomain(Ref<ClassDomain> domain);

private:
    static Reflection& inst();
    Ref<ClassDomain> classes_ = make<ClassDomain>();
    std::vector<Ref<ClassDomain>> domains_;
    std::map<std::string, ClassInfo, std::less<>> descriptions_;
};
