#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Object.h"
#include "Value.h"

class Record;
class RecordType;

/// Raised when a value cannot be stored in a field of the type it was declared with.
class FieldError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// One declared field of a record class: its name, its declared type and the member that holds it. The same
/// list serves reflection, filling from JSON, the object encoder and AMF3.
class RecordField {
public:
    enum class Kind { Int, UInt, Int64, Number, Text, Flag, Any, List, Record, Records };

    RecordField(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    virtual ~RecordField() = default;

    const std::string& name() const noexcept { return name_; }
    Kind kind() const noexcept { return kind_; }
    bool holdsRecords() const noexcept { return kind_ == Kind::Record || kind_ == Kind::Records; }
    /// The declared type as reflection reports it: "int", "uint", "Number", "String", "Boolean", "*", "Array",
    /// or the qualified name of the record class (of a list's elements, for a list of records).
    std::string typeName() const;

    /// Plain fields as a value; a field of records reads as absent.
    virtual Value get(const Record& record) const = 0;
    /// Converts the value to the declared type and stores it; `FieldError` when it cannot be converted.
    virtual void set(Record& record, const Value& value) const = 0;

    /// For fields of records: the class of the records, the records held and storing them.
    virtual const RecordType* recordType() const { return nullptr; }
    virtual std::vector<Ref<Record>> records(const Record&) const { return {}; }
    virtual void setRecords(Record&, const std::vector<Ref<Record>>&) const {
        throw FieldError("field '" + name_ + "' holds no records");
    }

private:
    std::string name_;
    Kind kind_;
};

/// A record class: its qualified name ("package::Class"), its base, its fields (the base's first) and how to
/// make an empty instance.
class RecordType {
public:
    using Fields = std::vector<std::shared_ptr<const RecordField>>;

    RecordType(std::string name, std::function<Ref<Record>()> create, Fields fields, const RecordType* base = nullptr);

    /// `RecordType::of<CfgItem>("data::CfgItem", field("id", &CfgItem::id), field("name", &CfgItem::name))`.
    template <class R, class... F>
    static RecordType of(std::string name, F... fields) {
        return RecordType(std::move(name), [] { return Ref<Record>(make<R>()); }, Fields{std::move(fields)...});
    }
    /// The same for a class that adds fields to a record base.
    template <class R, class... F>
    static RecordType derived(std::string name, const RecordType& base, F... fields) {
        return RecordType(std::move(name), [] { return Ref<Record>(make<R>()); }, Fields{std::move(fields)...},
                          &base);
    }

    const std::string& name() const noexcept { return name_; }
    /// The name after the last "::".
    std::string tinyName() const;
    const RecordType* base() const noexcept { return base_; }
    const Fields& fields() const noexcept { return fields_; }
    /// The field of that name, or null.
    const RecordField* field(std::string_view name) const;
    Ref<Record> create() const { return create_(); }
    /// Whether this class is `other` or derives from it.
    bool is(const RecordType& other) const noexcept;

private:
    std::string name_;
    std::function<Ref<Record>()> create_;
    Fields fields_;
    const RecordType* base_;
};

/// The base of records that name their fields. A record class keeps its description in a static `type()` and
/// answers it from `recordType()`:
///
///     class CfgItem : public Record {
///     public:
///         std::int32_t id = 0;
///         std::string name;
///         static const RecordType& type() {
///             static const RecordType t = RecordType::of<CfgItem>("data::CfgItem", field("id", &CfgItem::id),
///                                                                 field("name", &CfgItem::name));
///             return t;
///         }
///         const RecordType& recordType() const override { return type(); }
///     };
class Record : public Object {
public:
    virtual const RecordType& recordType() const = 0;

    /// The fields' values by name, leaving out fields of records.
    Value fieldValues() const;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRecordList : std::false_type {};
template <class T>
struct IsRecordList<std::vector<Ref<T>>> : std::true_type {
    using Element = T;
};

template <class T>
constexpr RecordField::Kind fieldKind() {
    using K = RecordField::Kind;
    if constexpr (std::is_same_v<T, bool>) return K::Flag;
    else if constexpr (std::is_same_v<T, std::int32_t>) return K::Int;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return K::UInt;
    else if constexpr (std::is_same_v<T, std::int64_t>) return K::Int64;
    else if constexpr (std::is_same_v<T, double>) return K::Number;
    else if constexpr (std::is_same_v<T, std::string>) return K::Text;
    else if constexpr (std::is_same_v<T, Value>) return K::Any;
    else if constexpr (std::is_same_v<T, Value::List>) return K::List;
    else if constexpr (IsRef<T>::value) return K::Record;
    else if constexpr (IsRecordList<T>::value) return K::Records;
    else static_assert(sizeof(T) == 0, "a record field must be a number, flag, text, Value, list or records");
}

/// Stores a loose value in a plain field, converting as the game's data expects.
void storeField(const RecordField& field, void* member, const Value& value);
Value loadField(RecordField::Kind kind, const void* member);

template <class R, class T>
class MemberField final : public RecordField {
public:
    MemberField(std::string name, T R::*member) : RecordField(std::move(name), fieldKind<T>()), member_(member) {}

    Value get(const Record& record) const override {
        if constexpr (IsRef<T>::value || IsRecordList<T>::value) return {};
        else return loadField(kind(), &(self(record).*member_));
    }
    void set(Record& record, const Value& value) const override {
        if constexpr (IsRef<T>::value || IsRecordList<T>::value) {
            if (!value.isNone()) throw FieldError("field '" + name() + "' takes records, not a plain value");
            self(record).*member_ = T{};
        } else {
            storeField(*this, &(self(record).*member_), value);
        }
    }
    const RecordType* recordType() const override {
        if constexpr (IsRef<T>::value) return &IsRef<T>::Element::type();
        else if constexpr (IsRecordList<T>::value) return &IsRecordList<T>::Element::type();
        else return nullptr;
    }
    std::vector<Ref<Record>> records(const Record& record) const override {
        if constexpr (IsRef<T>::value) {
            auto& held = self(record).*member_;
            return held ? std::vector<Ref<Record>>{held} : std::vector<Ref<Record>>{};
        } else if constexpr (IsRecordList<T>::value) {
            return {(self(record).*member_).begin(), (self(record).*member_).end()};
        } else {
            return {};
        }
    }
    void setRecords(Record& record, const std::vector<Ref<Record>>& items) const override {
        if constexpr (IsRef<T>::value) {
            using E = typename IsRef<T>::Element;
            if (items.size() > 1) throw FieldError("field '" + name() + "' holds one record");
            self(record).*member_ = items.empty() ? Ref<E>() : cast<E>(items.front());
        } else if constexpr (IsRecordList<T>::value) {
            using E = typename IsRecordList<T>::Element;
            T list;
            list.reserve(items.size());
            for (const auto& item : items) list.push_back(cast<E>(item));
            self(record).*member_ = std::move(list);
        } else {
            RecordField::setRecords(record, items);
        }
    }

private:
    static R& self(Record& record) { return static_cast<R&>(record); }
    static const R& self(const Record& record) { return static_cast<const R&>(record); }
    template <class E>
    Ref<E> cast(const Ref<Record>& item) const {
        if (!item) return {};
        if (!item->recordType().is(E::type()))
            throw FieldError("field '" + name() + "' takes " + E::type().name() + ", not " +
                             item->recordType().name());
        return Ref<E>(static_cast<E*>(item.get()));
    }

    T R::*member_;
};

}  // namespace detail

/// Declares one field of a record class for its `RecordType`.
template <class R, class T>
std::shared_ptr<const RecordField> field(std::string name, T R::*member) {
    return std::make_shared<detail::MemberField<R, T>>(std::move(name), member);
}
