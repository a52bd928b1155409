#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Record.h"
#include "platform/core/Value.h"

/// Raised for JSON text that cannot be read, or for a value that a record's field cannot take.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Generic handling of records and loose values: filling one from another and reading JSON text straight into
/// records of a given class.
class ObjectUtil {
public:
    /// Numbers, texts, flags and lists; not objects, records, null or absent.
    static bool isSimple(const Value& value);
    /// Whether it takes keys that no class declares: plain objects do, records do not (they keep only what they
    /// declare), null and absent are nothing at all. A class itself counts as dynamic.
    static bool isDynamic(const Value& value) { return value.isObject(); }
    static bool isDynamic(const Record&) { return false; }
    static bool isDynamic(const RecordType&) { return true; }

    /// A deep copy made by writing the value as AMF3 and reading it back.
    static Value copy(const Value& value);
    /// The same for a record. Its class comes back only when it has an AMF3 alias; without one the copy would
    /// be a plain object, so the answer is empty.
    static Ref<Record> copy(const Ref<Record>& record);

    /// The record's declared fields, in declaration order (a base's fields first).
    static std::vector<std::string> getVariableNames(const Record& record);
    /// The class of the records a field holds, or null for a plain field or an unknown name.
    static const RecordType* getVariableType(const Record& record, std::string_view fieldName);
    /// Whether `type` derives from `base` (a class is not its own base).
    static bool checkBaseClass(const RecordType& type, const RecordType& base);
    static bool checkBaseClass(const Record& record, const RecordType& base) { return record.recordType().is(base); }

    /// Copies each key of `source` that the target declares, leaving out `excluded`. Objects become new records
    /// of the field's class, filled the same way; a null gives an empty one. A value that a field cannot take
    /// leaves that field as it was and the next key is copied.
    static void cloneProperties(const Value& source, Record& target, const std::vector<std::string>& excluded = {});
    /// The same from the fields of another record; records are shared, not copied.
    static void cloneProperties(const Record& source, Record& target, const std::vector<std::string>& excluded = {});

    /// Reads JSON text as loose values. `JsonParseError` for malformed text.
    static Value JSONParse(std::string_view text);
    /// Reads JSON text whose every object becomes a record of `element`, keeping only the keys it declares, each
    /// converted to its field's type. The text is a list of objects, or one object (a list of one). A key the
    /// record cannot take, or an item that is not an object, fails the whole parse with `JsonParseError`.
    static std::vector<Ref<Record>> JSONParse(std::string_view text, const RecordType& element);
    template <class R>
    static std::vector<Ref<R>> JSONParseAs(std::string_view text) {
        std::vector<Ref<R>> out;
        for (auto& item : JSONParse(text, R::recordClass())) out.push_back(Ref<R>(static_cast<R*>(item.get())));
        return out;
    }
    /// One JSON object made into a record of `element`, with its keys taken as above.
    static Ref<Record> toRecord(const Value& object, const RecordType& element);

    static std::string JSONStringify(const Value& value);
};
