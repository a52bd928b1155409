/*
 * Reads and writes AMF3, the binary value format of ActionScript, by way of AmfValue, a tree whose
 * copies share a const payload. Amf3Writer turns a value into bytes and Amf3Reader turns bytes
 * back. Both start each top-level value with empty tables of texts, objects and traits, and must
 * number the entries in the same order, or references point at the wrong thing. Amf3Aliases, held
 * by the current Runtime, links class names in the stream with record types. The reader bounds
 * counts by the bytes left, nesting by maxDepth and repeated references by weight. Amf3Indexed
 * packs named values so that one can be read alone.
 */
#include "Amf3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <stdexcept>

#include "../core/Runtime.h"
#include "../core/Utf8.h"

namespace {

enum Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_MARKER = 0x01,
    FALSE_MARKER = 0x02,
    TRUE_MARKER = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    BYTE_ARRAY = 0x0C,
    DICTIONARY = 0x11,
};

// An AMF3 integer has 29 bits with its sign, so it runs from -268435456 to 268435455; a number
// outside that has to travel as a double.
constexpr std::int32_t minInteger = -(1 << 28);
constexpr std::int32_t maxInteger = (1 << 28) - 1;
constexpr std::uint32_t maxU29 = (1u << 29) - 1;
// Traits flags in the low bits of an object's header, after the inline-object bit.
constexpr std::uint32_t traitsInline = 0x02;
constexpr std::uint32_t traitsExternal = 0x04;
constexpr std::uint32_t traitsDynamic = 0x08;
// A text's share of the weight of a value: one for every so many bytes.
constexpr std::size_t bytesPerWeight = 8;

struct AmfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Rounds down and adds one, so that an empty text still counts: 20 bytes weigh 1 + 20 / 8 = 3.
std::uint64_t textWeight(std::size_t size) { return 1 + size / bytesPerWeight; }

bool wellFormed(std::string_view text) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        if (!(length = utf8::sequenceLength(text.substr(at)))) return false;
    return true;
}

}  // namespace

// --- AmfValue ---------------------------------------------------------------------------------------------------

AmfValue AmfValue::null() {
    AmfValue v;
    v.kind_ = Kind::Null;
    return v;
}

AmfValue AmfValue::flag(bool b) {
    AmfValue v;
    v.kind_ = Kind::Flag;
    v.number_ = b ? 1 : 0;
    return v;
}

// Picks the compact form where nothing is lost: 5.0 becomes Integer, while 0.5, 268435456 and NaN
// (which never equals itself) stay Double. Negative zero stays Double too, since an integer would
// drop its sign.
AmfValue AmfValue::number(double n) {
    if (std::trunc(n) == n && n >= minInteger && n <= maxInteger && !(n == 0 && std::signbit(n)))
        return integer(static_cast<std::int32_t>(n));
    return real(n);
}

AmfValue AmfValue::integer(std::int32_t n) {
    // Out-of-range values turn Double here, so that the writer can mask an Integer to 29 bits
    // without losing any.
    if (n < minInteger || n > maxInteger) return real(n);
    AmfValue v;
    v.kind_ = Kind::Integer;
    v.number_ = n;
    return v;
}

AmfValue AmfValue::real(double n) {
    AmfValue v;
    v.kind_ = Kind::Double;
    v.number_ = n;
    return v;
}

AmfValue AmfValue::text(std::string s) {
    AmfValue v;
    v.kind_ = Kind::Text;
    v.weight_ = textWeight(s.size());
    v.text_ = std::make_shared<const std::string>(std::move(s));
    return v;
}

AmfValue AmfValue::date(double ms) {
    AmfValue v;
    v.kind_ = Kind::Date;
    v.number_ = ms;
    // A date is an object of its own in a stream; its payload gives it an identity.
    v.text_ = std::make_shared<const std::string>();
    return v;
}

// Weights add up over every mention: a part that is shared by reference counts again at each place
// it is named. The reader relies on this to stop small data from unfolding into a huge value.
AmfValue AmfValue::array(Array a) {
    AmfValue v;
    v.kind_ = Kind::Array;
    for (const auto& item : a.dense) v.weight_ += item.weight_;
    for (const auto& [key, item] : a.named) v.weight_ += textWeight(key.size()) + item.weight_;
    v.array_ = std::make_shared<const Array>(std::move(a));
    return v;
}

// A record in the object adds nothing to the weight here; Amf3Reader::objectValue adds the weight
// of what it read for it.
AmfValue AmfValue::object(Object o) {
    AmfValue v;
    v.kind_ = Kind::Object;
    for (const auto* part : {&o.sealed, &o.members})
        for (const auto& [key, item] : *part) v.weight_ += textWeight(key.size()) + item.weight_;
    for (const auto& item : o.body) v.weight_ += item.weight_;
    v.object_ = std::make_shared<const Object>(std::move(o));
    return v;
}

// The non-empty body is what marks an object as external: the writer looks at it first and then
// ignores sealed and dynamic members.
AmfValue AmfValue::external(std::string className, AmfValue body) {
    Object o;
    o.className = std::move(className);
    o.dynamic = false;
    o.body.push_back(std::move(body));
    return object(std::move(o));
}

AmfValue AmfValue::record(Ref<Record> r) {
    if (!r) return null();
    Object o;
    o.dynamic = false;
    o.record = std::move(r);
    return object(std::move(o));
}

AmfValue AmfValue::bytes(std::string b) {
    AmfValue v = text(std::move(b));
    v.kind_ = Kind::Bytes;
    return v;
}

AmfValue AmfValue::dictionary(Dictionary d) {
    AmfValue v;
    v.kind_ = Kind::Dictionary;
    for (const auto& [key, item] : d.entries) v.weight_ += key.weight_ + item.weight_;
    v.dictionary_ = std::make_shared<const Dictionary>(std::move(d));
    return v;
}

AmfValue AmfValue::records(const std::vector<Ref<Record>>& items) {
    Array a;
    a.dense.reserve(items.size());
    for (const auto& item : items) a.dense.push_back(record(item));
    return array(std::move(a));
}

AmfValue AmfValue::from(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Absent: return {};
        case Value::Kind::Null: return null();
        case Value::Kind::Flag: return flag(value.toBool());
        case Value::Kind::Number: return number(value.toNumber());
        case Value::Kind::Text: return text(value.text());
        case Value::Kind::List: {
            Array a;
            for (const auto& item : value.items()) a.dense.push_back(from(item));
            return array(std::move(a));
        }
        case Value::Kind::Map: {
            Object o;
            for (const auto& [key, item] : value.entries()) o.members.emplace_back(key, from(item));
            return object(std::move(o));
        }
    }
    return {};
}

// A date also keeps a payload in text_, so the test is on the kind, not on the pointer. Other
// kinds get a shared empty text, so the reference is valid for every value.
const std::string& AmfValue::text() const {
    static const std::string none;
    return (kind_ == Kind::Text || kind_ == Kind::Bytes) ? *text_ : none;
}

const AmfValue::Array& AmfValue::asArray() const {
    static const Array none;
    return array_ ? *array_ : none;
}

const AmfValue::Object& AmfValue::asObject() const {
    static const Object none;
    return object_ ? *object_ : none;
}

const AmfValue::Dictionary& AmfValue::asDictionary() const {
    static const Dictionary none;
    return dictionary_ ? *dictionary_ : none;
}

Ref<Record> AmfValue::asRecord() const { return object_ ? object_->record : Ref<Record>(); }

// Items that hold no record are skipped, so the result can be shorter than the array and positions
// need not match.
std::vector<Ref<Record>> AmfValue::asRecords() const {
    std::vector<Ref<Record>> out;
    for (const auto& item : asArray().dense)
        if (auto r = item.asRecord()) out.push_back(std::move(r));
    return out;
}

// One-way for some kinds: a date comes out as a plain number, bytes as text, and an object's
// className is dropped, so from(toValue()) need not give the same value back.
Value AmfValue::toValue() const {
    switch (kind_) {
        case Kind::Undefined: return {};
        case Kind::Null: return nullptr;
        case Kind::Flag: return toBool();
        case Kind::Integer:
        case Kind::Double:
        case Kind::Date: return number_;
        case Kind::Text:
        case Kind::Bytes: return *text_;
        case Kind::Array: {
            if (array_->named.empty()) {
                Value::List list;
                for (const auto& item : array_->dense) list.push_back(item.toValue());
                return Value(std::move(list));
            }
            Value out = Value::object();
            for (std::size_t i = 0; i < array_->dense.size(); ++i)
                out.set(std::to_string(i), array_->dense[i].toValue());
            for (const auto& [key, item] : array_->named) out.set(key, item.toValue());
            return out;
        }
        case Kind::Object: {
            if (object_->record) return object_->record->fieldValues();
            if (!object_->body.empty()) return object_->body.front().toValue();
            Value out = Value::object();
            for (const auto* part : {&object_->sealed, &object_->members})
                for (const auto& [key, item] : *part) out.set(key, item.toValue());
            return out;
        }
        case Kind::Dictionary: {
            Value out = Value::object();
            for (const auto& [key, item] : dictionary_->entries) out.set(key.toValue().toText(), item.toValue());
            return out;
        }
    }
    return {};
}

// What the writer uses to tell that two values are one object. A record answers with its own
// address, because record() wraps it afresh on each call and the wrappers' addresses would differ.
// Copies of other values share a payload and so an address. Null means the kind has no place in
// the object table.
const void* AmfValue::identity() const noexcept {
    switch (kind_) {
        case Kind::Array: return array_.get();
        case Kind::Object: return object_->record ? static_cast<const void*>(object_->record.get()) : object_.get();
        case Kind::Dictionary: return dictionary_.get();
        case Kind::Bytes:
        case Kind::Date: return text_.get();
        default: return nullptr;
    }
}

// --- Aliases ----------------------------------------------------------------------------------------------------

Amf3Aliases& Amf3Aliases::inst() { return Runtime::current().single<Amf3Aliases>(); }

// Only the type's address is kept, so the type has to outlive its entry. A known alias is
// repointed in place, which keeps each name at one entry.
void Amf3Aliases::registerClassAlias(const std::string& alias, const RecordType& type) {
    for (auto& [name, known] : aliases_) {
        if (name == alias) {
            known = &type;
            return;
        }
    }
    aliases_.emplace_back(alias, &type);
}

const RecordType* Amf3Aliases::typeOf(std::string_view alias) const {
    for (const auto& [name, type] : aliases_)
        if (name == alias) return type;
    return nullptr;
}

// Climbs to the base types, so a class without an alias goes out under that of its nearest
// registered base. An empty result makes the writer send an object without a class name.
std::string Amf3Aliases::aliasOf(const RecordType& type) const {
    for (const RecordType* t = &type; t; t = t->base()) {
        // The latest registration of a class wins, as it does for reading.
        for (auto it = aliases_.rbegin(); it != aliases_.rend(); ++it)
            if (it->second == t) return it->first;
    }
    return {};
}

void Amf3Aliases::registerExternalAlias(const std::string& alias) {
    if (!writesItself(alias)) external_.push_back(alias);
}

bool Amf3Aliases::writesItself(std::string_view alias) const {
    return std::find(external_.begin(), external_.end(), alias) != external_.end();
}

// --- Writer -----------------------------------------------------------------------------------------------------

struct Amf3Writer::Tables {
    std::map<std::string, std::uint32_t, std::less<>> strings;
    std::map<const void*, std::uint32_t> objects;
    // Every value of the object table, held until the write ends. Much of what is written is made on the way (a
    // record's lists, its records' arrays); were one let go, its address could come back for another value, which
    // would then go out as a reference to the first.
    std::vector<AmfValue> written;
    std::map<std::string, std::uint32_t> traits;
};

// Fresh tables each time, so no reference crosses from one written value to the next and each can
// be read alone; Amf3Indexed depends on that.
void Amf3Writer::write(const AmfValue& v) {
    Tables t;
    value(v, t);
}

void Amf3Writer::writeUInt32(std::uint32_t n) {
    for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<char>((n >> shift) & 0xFF));
}

// Seven bits a byte, high bits first, with the top bit saying that more follows; a fourth byte has
// no such flag and carries eight bits, 7 + 7 + 7 + 8 = 29. So 300 (0x12C) becomes 300 >> 7 = 2
// with the flag, 0x82, then 0x2C.
void Amf3Writer::u29(std::uint32_t n) {
    if (n > maxU29) throw std::length_error("a length or number beyond what AMF3 can hold");
    if (n < 0x80) {
        out_.push_back(static_cast<char>(n));
    } else if (n < 0x4000) {
        out_.push_back(static_cast<char>((n >> 7) | 0x80));
        out_.push_back(static_cast<char>(n & 0x7F));
    } else if (n < 0x200000) {
        out_.push_back(static_cast<char>((n >> 14) | 0x80));
        out_.push_back(static_cast<char>(((n >> 7) & 0x7F) | 0x80));
        out_.push_back(static_cast<char>(n & 0x7F));
    } else {
        out_.push_back(static_cast<char>((n >> 22) | 0x80));
        out_.push_back(static_cast<char>(((n >> 15) & 0x7F) | 0x80));
        out_.push_back(static_cast<char>(((n >> 8) & 0x7F) | 0x80));
        out_.push_back(static_cast<char>(n & 0xFF));
    }
}

void Amf3Writer::double64(double d) {
    auto bits = std::bit_cast<std::uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void Amf3Writer::string(const std::string& s, Tables& t) {
    // The empty text is never sent by reference.
    if (!s.empty()) {
        // A low bit of 0 means a reference and 1 an inline text: the first "abc" has the header 3
        // << 1 | 1 = 7, and a later one, if its index is 0, is just 0.
        if (auto found = t.strings.find(s); found != t.strings.end()) return u29(found->second << 1);
        auto index = static_cast<std::uint32_t>(t.strings.size());
        t.strings.emplace(s, index);
    }
    u29(static_cast<std::uint32_t>(s.size()) << 1 | 1);
    out_ += s;
}

void Amf3Writer::value(const AmfValue& v, Tables& t) {
    using K = AmfValue::Kind;
    switch (v.kind()) {
        case K::Undefined: out_.push_back(UNDEFINED); return;
        case K::Null: out_.push_back(NULL_MARKER); return;
        case K::Flag: out_.push_back(v.toBool() ? TRUE_MARKER : FALSE_MARKER); return;
        case K::Integer:
            out_.push_back(INTEGER);
            // The mask folds a negative number into 29 bits: -1 becomes 0x1FFFFFFF, written as
            // four 0xFF bytes, and the reader restores the sign.
            u29(static_cast<std::uint32_t>(static_cast<std::int32_t>(v.toNumber())) & maxU29);
            return;
        case K::Double:
            out_.push_back(DOUBLE);
            double64(v.toNumber());
            return;
        case K::Text:
            out_.push_back(STRING);
            string(v.text(), t);
            return;
        default: break;
    }

    // The kinds that go into the object table: a second sight of one is a reference.
    static const std::map<K, std::uint8_t> markers = {
        {K::Date, DATE}, {K::Array, ARRAY}, {K::Object, OBJECT}, {K::Bytes, BYTE_ARRAY}, {K::Dictionary, DICTIONARY}};
    out_.push_back(static_cast<char>(markers.at(v.kind())));
    if (auto found = t.objects.find(v.identity()); found != t.objects.end()) return u29(found->second << 1);
    auto index = static_cast<std::uint32_t>(t.objects.size());
    // Entered before the contents are written, so objects are numbered in the order they begin, as
    // reserveSlot() does when reading. It also ends a ring: a record met again inside its own
    // fields goes out as a reference, which the reader then rejects.
    t.objects.emplace(v.identity(), index);
    t.written.push_back(v);

    switch (v.kind()) {
        case K::Date:
            u29(1);
            double64(v.toNumber());
            break;
        case K::Bytes:
            u29(static_cast<std::uint32_t>(v.text().size()) << 1 | 1);
            out_ += v.text();
            break;
        case K::Array: {
            const auto& a = v.asArray();
            u29(static_cast<std::uint32_t>(a.dense.size()) << 1 | 1);
            for (const auto& [key, item] : a.named) {
                string(key, t);
                value(item, t);
            }
            string("", t);
            for (const auto& item : a.dense) value(item, t);
            break;
        }
        case K::Object:
            if (auto r = v.asRecord())
                recordObject(*r, t);
            else
                object(v.asObject(), t);
            break;
        case K::Dictionary: {
            const auto& d = v.asDictionary();
            u29(static_cast<std::uint32_t>(d.entries.size()) << 1 | 1);
            out_.push_back(d.weakKeys ? 1 : 0);
            for (const auto& [key, item] : d.entries) {
                value(key, t);
                value(item, t);
            }
            break;
        }
        default: break;
    }
}

// Describes an object's shape once and refers to it by index afterwards. With two sealed names and
// no dynamic part the header is 2 << 4 | 2 | 1 = 35; with a dynamic part it is 43.
void Amf3Writer::traits(const std::string& className, bool dynamic, const std::vector<std::string>& sealed, Tables& t) {
    // The separator keeps names apart, so that "ab", "c" and "a", "bc" give different keys; the +
    // or - keeps a dynamic shape apart from a fixed one.
    std::string key = className + (dynamic ? "+" : "-");
    for (const auto& name : sealed) key += "\x1F" + name;
    if (auto found = t.traits.find(key); found != t.traits.end()) return u29(found->second << 2 | 1);
    auto index = static_cast<std::uint32_t>(t.traits.size());
    t.traits.emplace(std::move(key), index);
    u29(static_cast<std::uint32_t>(sealed.size()) << 4 | (dynamic ? traitsDynamic : 0) | traitsInline | 1);
    string(className, t);
    for (const auto& name : sealed) string(name, t);
}

// Values follow in the order of the names in the traits, as the reader pairs them by position
// alone. Members of an object that is not dynamic are not sent.
void Amf3Writer::object(const AmfValue::Object& o, Tables& t) {
    if (!o.body.empty()) return externalObject(o, t);
    std::vector<std::string> names;
    for (const auto& member : o.sealed) names.push_back(member.first);
    traits(o.className, o.dynamic, names, t);
    for (const auto& member : o.sealed) value(member.second, t);
    if (!o.dynamic) return;
    for (const auto& [key, item] : o.members) {
        // Dynamic members end at the empty name, so a member of that name cannot be sent.
        if (key.empty()) continue;
        string(key, t);
        value(item, t);
    }
    string("", t);
}

// Shares the index count with traits(); the ! in the key keeps an external class apart from an
// ordinary one of the same name.
void Amf3Writer::externalObject(const AmfValue::Object& o, Tables& t) {
    std::string key = o.className + "!";
    if (auto found = t.traits.find(key); found != t.traits.end()) {
        u29(found->second << 2 | 1);
    } else {
        t.traits.emplace(std::move(key), static_cast<std::uint32_t>(t.traits.size()));
        u29(traitsExternal | traitsInline | 1);
        string(o.className, t);
    }
    value(o.body.front(), t);
}

// Every declared field is sent as sealed, so names and values have to come from the same
// type.fields() list in the same order.
void Amf3Writer::recordObject(const Record& r, Tables& t) {
    const auto& type = r.recordType();
    std::vector<std::string> names;
    for (const auto& f : type.fields()) names.push_back(f->name());
    traits(Amf3Aliases::inst().aliasOf(type), false, names, t);
    for (const auto& f : type.fields()) {
        switch (f->kind()) {
            case RecordField::Kind::Record: {
                auto held = f->records(r);
                value(held.empty() ? AmfValue::null() : AmfValue::record(held.front()), t);
                break;
            }
            case RecordField::Kind::Records: value(AmfValue::records(f->records(r)), t); break;
            default: value(AmfValue::from(f->get(r)), t); break;
        }
    }
}

// --- Reader -----------------------------------------------------------------------------------------------------

struct Amf3Reader::Traits {
    std::string className;
    bool dynamic = false;
    bool external = false;
    std::vector<std::string> sealed;
};

struct Amf3Reader::Tables {
    std::vector<std::string> strings;
    // An empty slot is an object still being read: a reference to it would make a ring.
    std::vector<std::optional<AmfValue>> objects;
    std::vector<Traits> traits;
    // Bytes copied out through text references so far in this read; inline texts are already
    // bounded by the data, references are not.
    std::uint64_t textBytes = 0;
};

// The end itself is accepted; on false the position stays. Keeping at_ within in_.size() is what
// lets the other methods subtract the two without wrapping.
bool Amf3Reader::seek(std::size_t offset) {
    if (offset > in_.size()) return false;
    at_ = offset;
    return true;
}

// The place where errors become results. On failure the position returns to where the value began,
// and what was built so far is dropped.
Amf3Reader::Result Amf3Reader::read() {
    std::size_t start = at_;
    try {
        Tables t;
        return {value(t, 0), {}};
    } catch (const std::exception& e) {
        at_ = start;
        return {{}, e.what()};
    }
}

std::optional<std::uint32_t> Amf3Reader::readUInt32() {
    if (in_.size() - at_ < 4) return std::nullopt;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n = n << 8 | static_cast<std::uint8_t>(in_[at_++]);
    return n;
}

void Amf3Reader::fail(const std::string& what) const { throw AmfError(what + " at byte " + std::to_string(at_)); }

std::uint8_t Amf3Reader::byte() {
    if (at_ >= in_.size()) fail("the data ends early");
    return static_cast<std::uint8_t>(in_[at_++]);
}

// The bytes 0x82 0x2C give 2, then 2 << 7 | 0x2C = 300. After three bytes with the flag set the
// fourth is taken whole, so the result stays within 29 bits.
std::uint32_t Amf3Reader::u29() {
    std::uint32_t n = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t b = byte();
        n = n << 7 | (b & 0x7F);
        if (!(b & 0x80)) return n;
    }
    return n << 8 | byte();
}

double Amf3Reader::double64() {
    std::uint64_t bits = 0;
    for (char c : take(8)) bits = bits << 8 | static_cast<std::uint8_t>(c);
    return std::bit_cast<double>(bits);
}

// Compared by subtraction because at_ + n could wrap. The view points into the input, so callers
// that keep the bytes copy them.
std::string_view Amf3Reader::take(std::size_t n) {
    if (n > in_.size() - at_) fail("a length of " + std::to_string(n) + " beyond the data");
    auto out = in_.substr(at_, n);
    at_ += n;
    return out;
}

// Turns down a count the remaining bytes cannot hold, before space is reserved for it: with 100
// bytes left and 2 per item, 51 or more fail. It consumes nothing.
std::uint32_t Amf3Reader::count(std::uint32_t n, std::size_t perItem) {
    if (n > (in_.size() - at_) / perItem) fail("a count of " + std::to_string(n) + " beyond the data");
    return n;
}

std::string Amf3Reader::string(Tables& t) {
    std::uint32_t header = u29();
    if (!(header & 1)) {
        std::uint32_t index = header >> 1;
        if (index >= t.strings.size()) fail("a text reference to " + std::to_string(index) + " that was not read");
        const auto& s = t.strings[index];
        // A reference of a few bytes copies the whole text again, so a long text named thousands
        // of times could fill memory; the running total stops that.
        t.textBytes += s.size();
        if (t.textBytes / bytesPerWeight > maxWeight) fail("texts named over and over");
        return s;
    }
    std::string s(take(header >> 1));
    // AMF3 texts are UTF-8; other bytes are damage, not text to keep.
    if (!wellFormed(s)) fail("a text that is not UTF-8");
    if (!s.empty()) t.strings.push_back(s);
    return s;
}

// Dispatches on the marker; containers call back with depth + 1, and the limit keeps nested data
// from exhausting the stack.
AmfValue Amf3Reader::value(Tables& t, int depth) {
    if (depth > maxDepth) fail("nesting deeper than " + std::to_string(maxDepth));
    std::uint8_t marker = byte();
    switch (marker) {
        case UNDEFINED: return {};
        case NULL_MARKER: return AmfValue::null();
        case FALSE_MARKER: return AmfValue::flag(false);
        case TRUE_MARKER: return AmfValue::flag(true);
        case INTEGER: {
            // 0x1FFFFFFF less 2^29 is -1, and 0x10000000 gives -268435456, the lowest.
            std::uint32_t n = u29();
            // The 29th bit is the sign.
            return AmfValue::integer(n & 0x10000000 ? static_cast<std::int32_t>(n) - (1 << 29)
                                                    : static_cast<std::int32_t>(n));
        }
        case DOUBLE: return AmfValue::real(double64());
        case STRING: return AmfValue::text(string(t));
        case DATE: return dateValue(t);
        case ARRAY: return arrayValue(t, depth);
        case OBJECT: return objectValue(t, depth);
        case BYTE_ARRAY: return bytesValue(t);
        case DICTIONARY: return dictionaryValue(t, depth);
        default: fail("an unknown marker " + std::to_string(marker));
    }
}

AmfValue Amf3Reader::reference(Tables& t, std::uint32_t index) {
    if (index >= t.objects.size()) fail("an object reference to " + std::to_string(index) + " that was not read");
    if (!t.objects[index]) fail("an object that holds itself");
    return *t.objects[index];
}

// Has to run before a nested value is read, or the indexes would no longer match the writer's. An
// index is handed back, not a reference, because nested reads grow the vector.
std::size_t Amf3Reader::reserveSlot(Tables& t) {
    t.objects.emplace_back();
    return t.objects.size() - 1;
}

// Fills the slot, so later references find the value. The weight matters for nested sharing: an
// array that holds one array and a reference to it weighs at least twice the inner one, so 30 such
// levels, a few bytes each, multiply the weight by 2^30 or more.
AmfValue Amf3Reader::finish(AmfValue v, Tables& t, std::size_t slot) {
    if (v.weight() > maxWeight) fail("a value that names its parts over and over");
    t.objects[slot] = v;
    return v;
}

AmfValue Amf3Reader::dateValue(Tables& t) {
    std::uint32_t header = u29();
    if (!(header & 1)) return reference(t, header >> 1);
    std::size_t slot = reserveSlot(t);
    return finish(AmfValue::date(double64()), t, slot);
}

AmfValue Amf3Reader::bytesValue(Tables& t) {
    std::uint32_t header = u29();
    if (!(header & 1)) return reference(t, header >> 1);
    std::size_t slot = reserveSlot(t);
    return finish(AmfValue::bytes(std::string(take(header >> 1))), t, slot);
}

AmfValue Amf3Reader::arrayValue(Tables& t, int depth) {
    std::uint32_t header = u29();
    if (!(header & 1)) return reference(t, header >> 1);
    std::size_t slot = reserveSlot(t);
    std::uint32_t dense = count(header >> 1, 1);
    AmfValue::Array a;
    std::uint64_t weight = 0;
    for (std::string key = string(t); !key.empty(); key = string(t)) {
        a.named.emplace_back(std::move(key), value(t, depth + 1));
        weight += a.named.back().second.weight();
        if (weight > maxWeight) fail("a value that names its parts over and over");
    }
    a.dense.reserve(count(dense, 1));
    for (std::uint32_t i = 0; i < dense; ++i) {
        a.dense.push_back(value(t, depth + 1));
        weight += a.dense.back().weight();
        if (weight > maxWeight) fail("a value that names its parts over and over");
    }
    return finish(AmfValue::array(std::move(a)), t, slot);
}

AmfValue Amf3Reader::dictionaryValue(Tables& t, int depth) {
    std::uint32_t header = u29();
    if (!(header & 1)) return reference(t, header >> 1);
    std::size_t slot = reserveSlot(t);
    // Each entry is a key and a value, at least a byte each, after the weak-keys flag.
    std::uint32_t entries = header >> 1;
    AmfValue::Dictionary d;
    d.weakKeys = byte() != 0;
    d.entries.reserve(count(entries, 2));
    std::uint64_t weight = 0;
    for (std::uint32_t i = 0; i < entries; ++i) {
        // Two statements, since C++ does not fix the order of calls within one argument list and
        // the key has to be read first.
        AmfValue key = value(t, depth + 1);
        AmfValue item = value(t, depth + 1);
        weight += key.weight() + item.weight();
        if (weight > maxWeight) fail("a value that names its parts over and over");
        d.entries.emplace_back(std::move(key), std::move(item));
    }
    return finish(AmfValue::dictionary(std::move(d)), t, slot);
}

AmfValue Amf3Reader::objectValue(Tables& t, int depth) {
    std::uint32_t header = u29();
    if (!(header & 1)) return reference(t, header >> 1);
    std::size_t slot = reserveSlot(t);

    // A copy, because nested objects may add to t.traits and move its entries while this one is
    // still being read.
    Traits traits;
    if (!(header & traitsInline)) {
        // Bit 0 marks an inline object and bit 1 inline traits, so a traits index starts at bit 2:
        // the header 5 means traits 1.
        std::uint32_t index = header >> 2;
        if (index >= t.traits.size()) fail("a traits reference to " + std::to_string(index) + " that was not read");
        traits = t.traits[index];
    } else {
        traits.className = string(t);
        traits.external = header & traitsExternal;
        // An external body has a layout known only to its class, so just the names given to
        // registerExternalAlias are read, and their body is taken as one value.
        if (traits.external && !Amf3Aliases::inst().writesItself(traits.className))
            fail("an object of class '" + traits.className + "' that writes itself");
        traits.dynamic = header & traitsDynamic;
        // Each sealed member has a name and a value, at least a byte each.
        std::uint32_t sealed = count(header >> 4, 2);
        traits.sealed.reserve(sealed);
        for (std::uint32_t i = 0; i < sealed; ++i) traits.sealed.push_back(string(t));
        t.traits.push_back(traits);
    }

    AmfValue::Object o;
    o.className = traits.className;
    o.dynamic = traits.dynamic;
    std::uint64_t weight = 0;
    auto check = [&](const AmfValue& item) {
        weight += item.weight();
        if (weight > maxWeight) fail("a value that names its parts over and over");
    };
    if (traits.external) {
        o.dynamic = false;
        o.body.push_back(value(t, depth + 1));
        return finish(AmfValue::object(std::move(o)), t, slot);
    }
    // Traits taken by reference bring no name bytes, so a long member list must still be matched
    // by at least one byte per value.
    count(static_cast<std::uint32_t>(traits.sealed.size()), 1);
    for (const auto& name : traits.sealed) {
        o.sealed.emplace_back(name, value(t, depth + 1));
        check(o.sealed.back().second);
    }
    if (traits.dynamic) {
        for (std::string key = string(t); !key.empty(); key = string(t)) {
            o.members.emplace_back(std::move(key), value(t, depth + 1));
            check(o.members.back().second);
        }
    }
    if (!o.className.empty()) {
        if (const RecordType* type = Amf3Aliases::inst().typeOf(o.className)) {
            AmfValue::Object made;
            made.className = o.className;
            made.dynamic = false;
            made.record = makeRecord(*type, o);
            AmfValue v = AmfValue::object(std::move(made));
            // The weight from object() leaves out the record, so the weight of the values read for
            // it, dropped ones included, is added by hand; otherwise nested records would escape
            // the limit.
            v.weight_ += weight;
            return finish(std::move(v), t, slot);
        }
    }
    return finish(AmfValue::object(std::move(o)), t, slot);
}

// Fields that the data does not name keep what create() gave them. Sealed members are applied
// before dynamic ones, so where both carry a name the dynamic one is set last.
Ref<Record> Amf3Reader::makeRecord(const RecordType& type, const AmfValue::Object& o) {
    Ref<Record> made = type.create();
    for (const auto* part : {&o.sealed, &o.members}) {
        for (const auto& [name, item] : *part) {
            // Members the class does not declare are left behind.
            const RecordField* f = type.field(name);
            if (!f) continue;
            try {
                if (!f->holdsRecords()) {
                    f->set(*made, item.toValue());
                } else if (item.kind() == AmfValue::Kind::Array) {
                    // Items without a record, such as objects of an unregistered class, are
                    // dropped by asRecords().
                    f->setRecords(*made, item.asRecords());
                } else if (auto r = item.asRecord()) {
                    f->setRecords(*made, {r});
                } else if (item.kind() == AmfValue::Kind::Null || item.isUndefined()) {
                    f->setRecords(*made, {});
                } else {
                    fail("field '" + name + "' of " + type.name() + " holds no records");
                }
            } catch (const FieldError& e) {
                fail(e.what());
            }
        }
    }
    return made;
}

// --- Indexed values ---------------------------------------------------------------------------------------------

std::string Amf3Indexed::write(const std::vector<std::pair<std::string, AmfValue>>& values) {
    // The values go back to back, then an object of names and offsets, then the offset of that
    // object as four raw bytes. For the text "hi" and true, the values start at 0 and 4 and the
    // index at 5.
    Amf3Writer w;
    AmfValue::Object index;
    for (const auto& [name, v] : values) {
        index.members.emplace_back(name, AmfValue::number(static_cast<double>(w.position())));
        w.write(v);
    }
    auto at = w.position();
    if (at > UINT32_MAX) throw std::length_error("an indexed file beyond 4 GB");
    w.write(AmfValue::object(std::move(index)));
    w.writeUInt32(static_cast<std::uint32_t>(at));
    return w.take();
}

// Works from the end: the last four bytes say where the index starts. The reader r gets the data
// without them, so that a damaged index cannot run on into the tail.
Amf3Reader::Result Amf3Indexed::index(std::string_view body) {
    constexpr std::size_t tail = 4;
    if (body.size() < tail) return {{}, "no index at the end of the data"};
    Amf3Reader r(body.substr(0, body.size() - tail));
    Amf3Reader end(body);
    end.seek(body.size() - tail);
    auto at = end.readUInt32();
    if (!r.seek(*at) || r.atEnd()) return {{}, "an index offset of " + std::to_string(*at) + " beyond the data"};
    auto result = r.read();
    if (result && result.value.kind() != AmfValue::Kind::Object) return {{}, "the index is not an object"};
    return result;
}

// Decodes the index and the one named value; the others are not decoded. If a name occurs twice
// the first entry wins.
Amf3Reader::Result Amf3Indexed::read(std::string_view body, std::string_view name) {
    auto found = index(body);
    if (!found) return found;
    for (const auto& [key, offset] : found.value.asObject().members) {
        if (key != name) continue;
        double at = offset.toNumber();
        Amf3Reader r(body.substr(0, body.size() - 4));
        // The form !(at >= 0) also turns away NaN, which at < 0 would let through; a fraction is
        // no byte position either.
        if (!(at >= 0) || at != std::trunc(at) || !r.seek(static_cast<std::size_t>(at)) || r.atEnd())
            return {{}, "the offset of '" + std::string(name) + "' is beyond the data"};
        return r.read();
    }
    return {{}, "no '" + std::string(name) + "' in the index"};
}
