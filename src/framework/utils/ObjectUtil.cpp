/*
 * Fills records from loose values, parsed JSON or other records by matching names against the
 * target's declared fields; names without a field are passed over. Two paths answer differently to
 * a value that does not fit: cloneProperties catches FieldError field by field and goes on, while
 * fillFromJson lets it escape to toRecord, which turns it into JsonParseError. Both recurse
 * through a helper that creates records of the field's own class. Deep copies go another way,
 * through AMF3 bytes. No state is kept between calls.
 */
#include "ObjectUtil.h"

#include <algorithm>
#include <stdexcept>

#include "platform/codec/Amf3.h"
#include "platform/codec/Json.h"

namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A loose value made into the records a field of records holds: an object is one, a list its objects, null none.
std::vector<Ref<Record>> recordsOf(const Value& value, const RecordField& field,
                                   const std::vector<std::string>& excluded) {
    std::vector<Ref<Record>> out;
    auto one = [&](const Value& item) {
        Ref<Record> made = field.recordType()->create();
        // An item that is no object still gets its record, left as create() made it, so positions
        // hold: object, null, object gives three records. The exclusions go down too, so an
        // excluded name is left out at every depth.
        if (item.isObject()) ObjectUtil::cloneProperties(item, *made, excluded);
        out.push_back(std::move(made));
    };
    if (value.isList()) {
        for (const auto& item : value.items()) one(item);
    } else if (field.kind() == RecordField::Kind::Record) {
        // Reached for null or a number as well, which gives one unfilled record. A list field
        // given something other than a list ends with no records.
        one(value);
    }
    return out;
}

// Declared ahead because jsonRecords and fillFromJson call each other, once per level of nesting.
void fillFromJson(const Value& object, Record& target);

// A JSON value for a field of records: objects become records of the field's class, all else fails.
std::vector<Ref<Record>> jsonRecords(const Value& value, const RecordField& field) {
    std::vector<Ref<Record>> out;
    auto one = [&](const Value& item) {
        if (!item.isObject()) throw FieldError("field '" + field.name() + "' takes objects");
        Ref<Record> made = field.recordType()->create();
        fillFromJson(item, *made);
        out.push_back(std::move(made));
    };
    // Null hands the field an empty list, where recordsOf would make an unfilled record for a
    // single-record field.
    if (value.isNull()) return out;
    if (field.kind() == RecordField::Kind::Records) {
        if (!value.isList()) throw FieldError("field '" + field.name() + "' takes a list");
        for (const auto& item : value.items()) one(item);
    } else {
        one(value);
    }
    return out;
}

// A throw midway leaves the earlier keys already set in the target, so the caller must drop the
// record, as toRecord does.
void fillFromJson(const Value& object, Record& target) {
    const auto& type = target.recordType();
    for (const auto& [key, value] : object.entries()) {
        const RecordField* f = type.field(key);
        if (!f) continue;
        if (f->holdsRecords())
            f->setRecords(target, jsonRecords(value, *f));
        else
            f->set(target, value);
    }
}

}  // namespace

bool ObjectUtil::isSimple(const Value& value) {
    return value.isNumber() || value.isText() || value.isFlag() || value.isList();
}

namespace {
AmfValue roundTrip(const AmfValue& value) {
    Amf3Writer out;
    out.write(value);
    // What was just written reads back; a failure here is a fault of the codec.
    auto read = Amf3Reader(out.bytes()).read();
    if (!read) throw std::logic_error("a copy could not be read back: " + read.error);
    return read.value;
}
}  // namespace

Value ObjectUtil::copy(const Value& value) { return roundTrip(AmfValue::from(value)).toValue(); }

Ref<Record> ObjectUtil::copy(const Ref<Record>& record) {
    // A null record comes straight back without going through the codec.
    return record ? roundTrip(AmfValue::record(record)).asRecord() : Ref<Record>();
}

std::vector<std::string> ObjectUtil::getVariableNames(const Record& record) {
    std::vector<std::string> names;
    for (const auto& f : record.recordType().fields()) names.push_back(f->name());
    return names;
}

const RecordType* ObjectUtil::getVariableType(const Record& record, std::string_view fieldName) {
    const RecordField* f = record.recordType().field(fieldName);
    return f ? f->recordType() : nullptr;
}

bool ObjectUtil::checkBaseClass(const RecordType& type, const RecordType& base) {
    // Sameness is judged by address, not by name.
    return &type != &base && type.is(base);
}

void ObjectUtil::cloneProperties(const Value& source, Record& target, const std::vector<std::string>& excluded) {
    const auto& type = target.recordType();
    for (const auto& [key, value] : source.entries()) {
        const RecordField* f = type.field(key);
        if (!f || listed(excluded, key)) continue;
        try {
            if (f->holdsRecords())
                f->setRecords(target, recordsOf(value, *f, excluded));
            else
                f->set(target, value);
        } catch (const FieldError&) {
            // One field the source cannot fill does not stop the others.
        }
    }
}

void ObjectUtil::cloneProperties(const Record& source, Record& target, const std::vector<std::string>& excluded) {
    const auto& type = target.recordType();
    for (const auto& from : source.recordType().fields()) {
        const RecordField* f = type.field(from->name());
        if (!f || listed(excluded, from->name())) continue;
        try {
            if (f->holdsRecords())
                f->setRecords(target, from->records(source));
            else
                f->set(target, from->get(source));
        } catch (const FieldError&) {
            // As above: the field keeps what it had.
        }
    }
}

Value ObjectUtil::JSONParse(std::string_view text) {
    auto parsed = Json::parse(text);
    if (!parsed) throw JsonParseError(parsed.error);
    return parsed.value;
}

std::vector<Ref<Record>> ObjectUtil::JSONParse(std::string_view text, const RecordType& element) {
    Value parsed = JSONParse(text);
    std::vector<Ref<Record>> out;
    // An empty object gives one record and an empty list gives none, while a bare number or null
    // is refused below.
    if (parsed.isObject()) {
        out.push_back(toRecord(parsed, element));
        return out;
    }
    if (!parsed.isList())
        throw JsonParseError("JSON text for " + element.name() + " holds neither a list nor an object");
    // A bad third item also loses the two records already made, since the throw keeps them from
    // reaching the caller.
    for (const auto& item : parsed.items()) {
        if (!item.isObject()) throw JsonParseError("a list for " + element.name() + " holds an item that is no object");
        out.push_back(toRecord(item, element));
    }
    return out;
}

Ref<Record> ObjectUtil::toRecord(const Value& object, const RecordType& element) {
    Ref<Record> made = element.create();
    try {
        fillFromJson(object, *made);
    } catch (const FieldError& e) {
        // Failures from any nesting depth end up here, so callers handle one error type for bad
        // text and bad fields.
        throw JsonParseError(e.what());
    }
    return made;
}

std::string ObjectUtil::JSONStringify(const Value& value) { return Json::write(value); }
