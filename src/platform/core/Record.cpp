/*
 * Describes record classes at run time and moves loose values in and out of their members. A
 * RecordType lists its fields, and each field knows its kind; storeField and loadField switch on
 * that kind to cast an untyped member pointer to the matching C++ type. Fields of records stay
 * outside this path, as they have accessors of their own.
 */
#include "Record.h"

std::string RecordField::typeName() const {
    switch (kind_) {
    case Kind::Int: return "int";
    case Kind::UInt: return "uint";
    // 64-bit integers are reported under the same name as doubles.
    case Kind::Int64:
    case Kind::Number: return "Number";
    case Kind::Text: return "String";
    case Kind::Flag: return "Boolean";
    case Kind::Any: return "*";
    case Kind::List: return "Array";
    case Kind::Record:
    case Kind::Records: return recordType() ? recordType()->name() : "*";
    }
    return "*";
}

RecordType::RecordType(std::string name, std::function<Ref<Record>()> create, Fields fields, const RecordType* base)
    : name_(std::move(name)), create_(std::move(create)), base_(base) {
    // The base's fields go first and are shared, not cloned. The base itself is kept by pointer,
    // so it must outlive this type.
    if (base_) fields_ = base_->fields();
    for (auto& f : fields) fields_.push_back(std::move(f));
}

std::string RecordType::tinyName() const {
    auto at = name_.rfind("::");
    // "data::CfgItem" gives "CfgItem"; a name without "::" comes back whole.
    return at == std::string::npos ? name_ : name_.substr(at + 2);
}

// A linear search where the first match wins, so a base's field hides a later one of the same
// name.
const RecordField* RecordType::field(std::string_view name) const {
    for (const auto& f : fields_)
        if (f->name() == name) return f.get();
    return nullptr;
}

bool RecordType::is(const RecordType& other) const noexcept {
    // Types are compared by address, not by name, so a record class must always answer with the
    // same RecordType object; a copy would not match.
    for (const RecordType* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

Value Record::fieldValues() const {
    Value out = Value::object();
    for (const auto& f : recordType().fields())
        if (!f->holdsRecords()) out.set(f->name(), f->get(*this));
    return out;
}

namespace detail {

// The cast is unchecked: the member must have the very type that fieldKind() maps to this kind, as
// MemberField ensures.
void storeField(const RecordField& field, void* member, const Value& value) {
    using K = RecordField::Kind;
    switch (field.kind()) {
    case K::Int: *static_cast<std::int32_t*>(member) = value.toInt(); break;
    case K::UInt: *static_cast<std::uint32_t*>(member) = value.toUInt(); break;
    case K::Int64: *static_cast<std::int64_t*>(member) = value.toInt64(); break;
    case K::Number: *static_cast<double*>(member) = value.toNumber(); break;
    // A text field has no null of its own: null and absent leave it empty.
    case K::Text: *static_cast<std::string*>(member) = value.isNone() ? std::string() : value.toText(); break;
    case K::Flag: *static_cast<bool*>(member) = value.toBool(); break;
    case K::Any: *static_cast<Value*>(member) = value; break;
    case K::List:
        // Null and absent empty the list; any other value that is not a list is refused before the
        // member is touched.
        if (!value.isNone() && !value.isList()) throw FieldError("field '" + field.name() + "' takes a list");
        *static_cast<Value::List*>(member) = value.isList() ? value.items() : Value::List{};
        break;
    case K::Record:
    case K::Records: throw FieldError("field '" + field.name() + "' takes records");
    }
}

Value loadField(RecordField::Kind kind, const void* member) {
    using K = RecordField::Kind;
    switch (kind) {
    case K::Int: return *static_cast<const std::int32_t*>(member);
    case K::UInt: return *static_cast<const std::uint32_t*>(member);
    case K::Int64: return static_cast<long long>(*static_cast<const std::int64_t*>(member));
    case K::Number: return *static_cast<const double*>(member);
    case K::Text: return *static_cast<const std::string*>(member);
    case K::Flag: return *static_cast<const bool*>(member);
    case K::Any: return *static_cast<const Value*>(member);
    case K::List: return Value(*static_cast<const Value::List*>(member));
    case K::Record:
    case K::Records: return {};
    }
    return {};
}

}  // namespace detail
