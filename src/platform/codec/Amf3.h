#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../core/Object.h"
#include "../core/Record.h"
#include "../core/Value.h"

/// One AMF3 value as written or read: the plain kinds, arrays with a dense and a named part, objects (anonymous,
/// of a class name, or a record of a registered class), byte arrays, dates and dictionaries. Arrays, objects and
/// the rest are shared, so a value that a stream names twice is one value here too.
class AmfValue {
public:
    enum class Kind { Undefined, Null, Flag, Integer, Double, Text, Date, Array, Object, Bytes, Dictionary };
    using Members = std::vector<std::pair<std::string, AmfValue>>;

    struct Array {
        std::vector<AmfValue> dense;
        Members named;
    };
    struct Object {
        /// Empty for an anonymous object.
        std::string className;
        bool dynamic = true;
        /// The sealed members, then the dynamic ones.
        Members sealed;
        Members members;
        /// Set when the class name is a registered alias: the record that was read, or that is to be written.
        Ref<Record> record;
        /// For a class that writes itself: its body, one value, in place of members.
        std::vector<AmfValue> body;
    };
    struct Dictionary {
        bool weakKeys = false;
        std::vector<std::pair<AmfValue, AmfValue>> entries;
    };

    AmfValue() = default;
    static AmfValue null();
    static AmfValue flag(bool b);
    /// Whole numbers in the 29-bit range go as integers, the rest as doubles.
    static AmfValue number(double n);
    static AmfValue integer(std::int32_t n);
    static AmfValue real(double n);
    static AmfValue text(std::string s);
    static AmfValue date(double ms);
    static AmfValue array(Array a);
    static AmfValue object(Object o);
    static AmfValue record(Ref<Record> r);
    static AmfValue bytes(std::string b);
    static AmfValue dictionary(Dictionary d);
    /// An object of a class that writes itself as the one value `body`, such as a collection.
    static AmfValue external(std::string className, AmfValue body);
    /// A list of records, as an array of typed objects.
    static AmfValue records(const std::vector<Ref<Record>>& items);
    /// Loose values: lists as dense arrays, objects as anonymous dynamic objects.
    static AmfValue from(const Value& value);

    Kind kind() const noexcept { return kind_; }
    bool isUndefined() const noexcept { return kind_ == Kind::Undefined; }
    bool toBool() const noexcept { return number_ != 0; }
    double toNumber() const noexcept { return number_; }
    const std::string& text() const;
    const Array& asArray() const;
    const Object& asObject() const;
    const Dictionary& asDictionary() const;
    /// The record of a typed object, or empty.
    Ref<Record> asRecord() const;
    /// The records of an array of typed objects; other items are skipped.
    std::vector<Ref<Record>> asRecords() const;
    /// Back to loose values: arrays with no named part as lists, the rest as objects (records by their fields,
    /// dictionaries by their keys' text), byte arrays as their bytes in a text, undefined as absent.
    Value toValue() const;

    /// The identity of a shared payload, for reference tables; null for the plain kinds.
    const void* identity() const noexcept;
    /// How many values this one stands for when its shared parts are counted each time they occur.
    std::uint64_t weight() const noexcept { return weight_; }

private:
    friend class Amf3Reader;

    Kind kind_ = Kind::Undefined;
    double number_ = 0;
    std::uint64_t weight_ = 1;
    std::shared_ptr<const std::string> text_;
    std::shared_ptr<const Array> array_;
    std::shared_ptr<const Object> object_;
    std::shared_ptr<const Dictionary> dictionary_;
};

/// The class aliases of this run: the name under which a record class goes into an AMF3 stream and by which it is
/// made again when read. Kept in the runtime.
class Amf3Aliases : public ::Object {
public:
    static Amf3Aliases& inst();
    void registerClassAlias(const std::string& alias, const RecordType& type);
    const RecordType* typeOf(std::string_view alias) const;
    /// The alias of the class, or of its nearest registered base; empty when none is registered.
    std::string aliasOf(const RecordType& type) const;
    /// Makes objects of this class name readable when they write themselves: their body is one value.
    void registerExternalAlias(const std::string& alias);
    bool writesItself(std::string_view alias) const;

private:
    std::vector<std::pair<std::string, const RecordType*>> aliases_;
    std::vector<std::string> external_;
};

/// Writes AMF3 values one after the other into one buffer. Each value starts its own reference tables, so any
/// value can be read alone from its offset. Within a value, only what is really shared (one payload, one record)
/// goes the second time as a reference; parts that are merely equal are written in full.
class Amf3Writer {
public:
    /// The offset at which the next value starts.
    std::size_t position() const noexcept { return out_.size(); }
    void write(const AmfValue& value);
    /// A big-endian 32-bit number, such as the offset of an index at the end of a file.
    void writeUInt32(std::uint32_t n);
    const std::string& bytes() const noexcept { return out_; }
    std::string take() { return std::move(out_); }

private:
    struct Tables;
    void value(const AmfValue& v, Tables& t);
    void u29(std::uint32_t n);
    void string(const std::string& s, Tables& t);
    void object(const AmfValue::Object& o, Tables& t);
    void externalObject(const AmfValue::Object& o, Tables& t);
    void recordObject(const Record& r, Tables& t);
    void traits(const std::string& className, bool dynamic, const std::vector<std::string>& sealed, Tables& t);
    void double64(double d);

    std::string out_;
};

/// Reads AMF3 values from a buffer it does not own. Every length, offset, reference and nesting level is checked
/// against the buffer and the limits below, so damaged bytes give an error and never a crash or a huge allocation.
class Amf3Reader {
public:
    /// Deeper nesting is refused rather than risking the stack.
    static constexpr int maxDepth = 128;
    /// Values that name shared parts over and over are refused beyond this many values in all.
    static constexpr std::uint64_t maxWeight = 1u << 24;

    struct Result {
        AmfValue value;
        /// What is wrong and at which byte; empty on success.
        std::string error;
        explicit operator bool() const noexcept { return error.empty(); }
    };

    explicit Amf3Reader(std::string_view bytes) : in_(bytes) {}
    std::size_t position() const noexcept { return at_; }
    /// False, with the position unchanged, when the offset lies outside the buffer.
    bool seek(std::size_t offset);
    /// Reads the value at the position, with tables of its own, and moves past it.
    Result read();
    /// A big-endian 32-bit number.
    std::optional<std::uint32_t> readUInt32();
    bool atEnd() const noexcept { return at_ >= in_.size(); }

private:
    struct Tables;
    struct Traits;
    AmfValue value(Tables& t, int depth);
    AmfValue objectValue(Tables& t, int depth);
    AmfValue arrayValue(Tables& t, int depth);
    AmfValue dictionaryValue(Tables& t, int depth);
    AmfValue bytesValue(Tables& t);
    AmfValue dateValue(Tables& t);
    AmfValue reference(Tables& t, std::uint32_t index);
    AmfValue finish(AmfValue v, Tables& t, std::size_t slot);
    std::size_t reserveSlot(Tables& t);
    Ref<Record> makeRecord(const RecordType& type, const AmfValue::Object& o);
    std::uint8_t byte();
    std::uint32_t u29();
    double double64();
    std::string string(Tables& t);
    std::string_view take(std::size_t n);
    std::uint32_t count(std::uint32_t n, std::size_t perItem);
    [[noreturn]] void fail(const std::string& what) const;

    std::string_view in_;
    std::size_t at_ = 0;
};

/// Values under names, one after the other, with an index at the end: an anonymous object of name to offset,
/// whose own offset is the file's last four bytes, big-endian. Each value can be read alone.
class Amf3Indexed {
public:
    static std::string write(const std::vector<std::pair<std::string, AmfValue>>& values);
    /// The index of name to offset; an error for a file whose end or index cannot be read.
    static Amf3Reader::Result index(std::string_view body);
    /// The value filed under `name`; an error when the name is not in the index or its value cannot be read.
    static Amf3Reader::Result read(std::string_view body, std::string_view name);
};
