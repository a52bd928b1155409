/*
 * Encodes values with Amf3Writer and Amf3Indexed, compares the bytes in hex where the format fixes
 * them, and reads them back with Amf3Reader. Hero and Drop are records with typed fields; a record
 * is written under a class name only if its alias is in Amf3Aliases by then, so the tests register
 * it first, or late on purpose. The last two tests give the reader damaged buffers, which must end
 * in an error result or in some value.
 */
#include <random>

#include <fmt/format.h>

#include "RuntimeTest.h"
#include "platform/codec/Amf3.h"

namespace {

class Hero : public Record {
public:
    std::int32_t id = 0;
    std::string name;
    double speed = 0;
    bool leader = false;
    std::vector<Ref<Hero>> followers;
    // Built on the first call and kept, so recordType() returns the same object for every Hero.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::of<Hero>(
            "game.data::Hero", field("id", &Hero::id), field("name", &Hero::name), field("speed", &Hero::speed),
            field("leader", &Hero::leader), field("followers", &Hero::followers));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};

// A row of two lists, as many tables have.
class Drop : public Record {
public:
    Value::List items;
    Value::List counts;
    static const RecordType& recordClass() {
        static const RecordType t =
            RecordType::of<Drop>("game.data::Drop", field("items", &Drop::items), field("counts", &Drop::counts));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};

Ref<Drop> drop(Value::List items, Value::List counts) {
    auto d = make<Drop>();
    d->items = std::move(items);
    d->counts = std::move(counts);
    return d;
}

Ref<Hero> hero(int id, std::string name) {
    auto h = make<Hero>();
    h->id = id;
    h->name = std::move(name);
    h->speed = id + 0.5;
    return h;
}

std::string encode(const AmfValue& v) {
    // A new writer for each value: its reference tables start empty, so nothing refers back to an
    // earlier buffer.
    Amf3Writer w;
    w.write(v);
    return w.take();
}

Amf3Reader::Result decode(std::string_view bytes) { return Amf3Reader(bytes).read(); }

std::string hex(std::string_view bytes) {
    std::string out;
    // Taken as unsigned, so bytes from 0x80 up stay 128 to 255 and give two digits.
    for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
    return out;
}

class Amf3Test : public RuntimeTest {};

TEST_F(Amf3Test, PlainValuesHaveTheirStandardBytes) {
    struct Case {
        AmfValue value;
        std::string bytes;
    };
    // An integer goes in groups of seven bits with the high bit meaning that more follow: 300 is 2
    // * 128 + 44, hence 82 2c. 1 << 28 is one past the largest signed integer of 29 bits, so it is
    // written as a double under marker 05. A text's length is doubled plus one when the text
    // stands inline, so "ab" has 05 before its two letters.
    const Case cases[] = {
        {AmfValue(), "00"},
        {AmfValue::null(), "01"},
        {AmfValue::flag(false), "02"},
        {AmfValue::flag(true), "03"},
        {AmfValue::number(1), "0401"},
        {AmfValue::number(300), "04822c"},
        {AmfValue::number(-1), "04ffffffff"},
        {AmfValue::number((1 << 28) - 1), "04bfffffff"},
        {AmfValue::number(1 << 28), "0541b0000000000000"},
        {AmfValue::number(0.5), "053fe0000000000000"},
        {AmfValue::text(""), "0601"},
        {AmfValue::text("ab"), "06056162"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(encode(c.value)), c.bytes);
        auto back = decode(encode(c.value));
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(back.value.kind(), c.value.kind());
        EXPECT_EQ(back.value.toNumber(), c.value.toNumber());
        EXPECT_EQ(back.value.text(), c.value.text());
    }
}

TEST_F(Amf3Test, RepeatedTextsAndObjectsGoByReference) {
    AmfValue shared = AmfValue::from(Value{{"k", "same"}});
    AmfValue::Array a;
    a.dense = {AmfValue::text("same"), shared, shared, AmfValue::from(Value{{"k", 2}})};
    a.named = {{"key", AmfValue::text("same")}};
    std::string bytes = encode(AmfValue::array(a));
    // "same" once inline, then by reference; the second object also reuses the traits of the first.
    EXPECT_EQ(bytes.find("same"), bytes.rfind("same"));

    auto back = decode(bytes);
    ASSERT_TRUE(back) << back.error;
    const auto& dense = back.value.asArray().dense;
    ASSERT_EQ(dense.size(), 4u);
    EXPECT_EQ(dense[1].identity(), dense[2].identity());
    // Because the array has a named member, it turns into one keyed value with its dense entries
    // under "0" to "3".
    EXPECT_EQ(back.value.toValue(), (Value{{"0", "same"},
                                           {"1", Value{{"k", "same"}}},
                                           {"2", Value{{"k", "same"}}},
                                           {"3", Value{{"k", 2}}},
                                           {"key", "same"}}));
}

TEST_F(Amf3Test, OnlyAListThatIsReallySharedGoesByReference) {
    Amf3Aliases::inst().registerClassAlias("D", Drop::recordClass());
    AmfValue seven = AmfValue::from(Value::list({7}));
    auto once = drop({1}, {2});
    // Spaces part the values. The object table counts the outer array first: a reference to its entry n is 2n.
    const std::string row = "0a 23 0344 0b6974656d73 0d636f756e7473 09030104 01 09030104 02 ";
    struct Case {
        const char* what;
        AmfValue value;
        std::string bytes;
    };
    const Case cases[] = {
        {"one list twice", AmfValue::array({.dense = {seven, seven}}), "090501 0903010407 0902"},
        {"two equal lists", AmfValue::array({.dense = {seven, AmfValue::from(Value::list({7}))}}),
         "090501 0903010407 0903010407"},
        {"a row of two lists", AmfValue::record(once), row},
        {"two rows, their traits shared", AmfValue::records({once, drop({3}, {4})}),
         "090501 " + row + "0a 01 0903010403 0903010404"},
        {"one row twice", AmfValue::records({once, once}), "090501 " + row + "0a02"},
    };
    for (const auto& c : cases) {
        std::string expected = c.bytes;
        std::erase(expected, ' ');
        EXPECT_EQ(hex(encode(c.value)), expected) << c.what;
    }
}

TEST_F(Amf3Test, RecordsComeBackAsTheirClassUnderTheirAlias) {
    Amf3Aliases::inst().registerClassAlias("game.data::Hero", Hero::recordClass());
    auto lead = hero(1, "甲");
    lead->leader = true;
    auto second = hero(2, "乙");
    lead->followers = {second, second};
    std::string bytes = encode(AmfValue::records({lead, second}));
    EXPECT_NE(bytes.find("game.data::Hero"), std::string::npos);

    auto back = decode(bytes);
    ASSERT_TRUE(back) << back.error;
    auto heroes = back.value.asRecords();
    ASSERT_EQ(heroes.size(), 2u);
    auto* first = dynamic_cast<Hero*>(heroes[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->name, "甲");
    EXPECT_EQ(first->speed, 1.5);
    EXPECT_TRUE(first->leader);
    ASSERT_EQ(first->followers.size(), 2u);
    // One record written three times is one record read.
    EXPECT_EQ(first->followers[0].get(), first->followers[1].get());
    EXPECT_EQ(first->followers[0].get(), heroes[1].get());
}

TEST_F(Amf3Test, AnUnknownAliasReadsAsAnObjectOfThatClassName) {
    std::string bytes = encode(AmfValue::records({hero(3, "丙")}));
    Amf3Aliases::inst().registerClassAlias("game.data::Hero", Hero::recordClass());
    std::string typed = encode(AmfValue::records({hero(3, "丙")}));
    // Written before the alias was known: an anonymous object.
    EXPECT_TRUE(decode(bytes).value.asRecords().empty());
    EXPECT_EQ(decode(bytes).value.toValue()[0]["name"], Value("丙"));

    // Read where the alias is not known: the class name and the members stay.
    Runtime::current().dropSingle<Amf3Aliases>();
    auto unknown = decode(typed);
    ASSERT_TRUE(unknown) << unknown.error;
    const auto& object = unknown.value.asArray().dense.at(0).asObject();
    EXPECT_EQ(object.className, "game.data::Hero");
    EXPECT_FALSE(object.record);
    EXPECT_EQ(unknown.value.toValue()[0]["id"], Value(3));
}

TEST_F(Amf3Test, IndexedValuesReadAloneByName) {
    Amf3Aliases::inst().registerClassAlias("game.data::Hero", Hero::recordClass());
    AmfValue::Dictionary keyed;
    keyed.entries = {{AmfValue::number(7), AmfValue::record(hero(7, "丁"))}};
    // Each value is encoded on its own, without references into the others, which is what lets one
    // be read by name alone. The index holds offsets from the first value: heroes is at 0, and
    // byId starts where the bytes of heroes end.
    std::string body = Amf3Indexed::write({{"heroes", AmfValue::records({hero(1, "a"), hero(2, "b")})},
                                           {"byId", AmfValue::dictionary(keyed)},
                                           {"gone", AmfValue()}});
    auto index = Amf3Indexed::index(body);
    ASSERT_TRUE(index) << index.error;
    EXPECT_EQ(index.value.toValue()["heroes"], Value(0));
    EXPECT_EQ(index.value.toValue()["byId"].toNumber(),
              static_cast<double>(encode(AmfValue::records({hero(1, "a"), hero(2, "b")})).size()));

    auto byId = Amf3Indexed::read(body, "byId");
    ASSERT_TRUE(byId) << byId.error;
    const auto& entry = byId.value.asDictionary().entries.at(0);
    EXPECT_EQ(entry.first.toNumber(), 7);
    EXPECT_EQ(dynamic_cast<Hero&>(*entry.second.asRecord()).name, "丁");
    // A name whose value is undefined reads well, while a name that is not in the body is a
    // failure.
    EXPECT_TRUE(Amf3Indexed::read(body, "gone").value.isUndefined());
    EXPECT_FALSE(Amf3Indexed::read(body, "missing"));
    // One byte cut from the end fails the read even for the value at the front.
    EXPECT_FALSE(Amf3Indexed::read(body.substr(0, body.size() - 1), "heroes"));
}

TEST_F(Amf3Test, DamagedBuffersFailCleanly) {
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "\x09\x03\x01";  // arrays of one, each holding the next
    // Each array names the one before it twice: forty doublings from a few bytes.
    constexpr int doublings = 40;
    // The outer array holds the start and forty more entries: 41 << 1 | 1 is 83, which still fits
    // one byte. The start is an array of one text "x". The outer array is entry 0 of the object
    // table and the start is entry 1.
    std::string doubling = "\x09" + std::string(1, char((doublings + 1) << 1 | 1)) + "\x01" + "\x09\x03\x01\x06\x03x";
    // Step k writes an array of two references to entry k, the array written just before, and
    // itself becomes entry k + 1. The largest reference, 40 << 1 = 80, fits one byte too. Read out
    // in full, the last array would hold 2 to the power 40 texts.
    for (int k = 1; k <= doublings; ++k)
        doubling += "\x09\x05\x01\x09" + std::string(1, char(k << 1)) + "\x09" + std::string(1, char(k << 1));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Strings with a zero byte need their length given, or they would end there. The text "ab" is
    // a literal of its own because a hex escape takes in all hex digits that follow; its length
    // byte 0b claims five bytes. The length bf ff ff ff claims 134,217,727 entries or bytes with
    // next to nothing behind it. The array holding itself refers to entry 0, which is the array
    // still being read.
    const Case cases[] = {
        {"empty", ""},
        {"truncated integer", "\x04\xff"},
        {"truncated double", "\x05\x3f\xe0"},
        {"text longer than the data",
         "\x06\x0b"
         "ab"},
        {"huge text", "\x06\xbf\xff\xff\xff"},
        {"huge array", "\x09\xbf\xff\xff\xff\x01"},
        {"huge dictionary", std::string("\x11\xbf\xff\xff\xff\x00", 6)},
        {"huge sealed count", "\x0a\xbf\xff\xff\xf3\x01"},
        {"text reference not read", std::string("\x06\x02", 2)},
        {"text not UTF-8", "\x06\x05\xe8\x8d"},
        {"member name not UTF-8", "\x0a\x0b\x01\x03\xff\x01\x01"},
        {"object reference not read", std::string("\x09\x02", 2)},
        {"traits reference not read", std::string("\x0a\x05", 2)},
        {"array holding itself", std::string("\x09\x03\x01\x09\x00", 5)},
        {"unknown marker", "\x0e"},
        {"self-writing object", "\x0a\x07\x03x"},
        {"deep nesting", deep},
        {"values named over and over", doubling},
    };
    for (const auto& c : cases) {
        auto result = decode(c.bytes);
        EXPECT_FALSE(result) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
    }
}

TEST_F(Amf3Test, RandomDamageToAnEncodedBufferNeverBreaksTheReader) {
    Amf3Aliases::inst().registerClassAlias("game.data::Hero", Hero::recordClass());
    auto lead = hero(1, "甲乙丙");
    lead->followers = {hero(2, "x"), hero(3, "y")};
    AmfValue::Dictionary d;
    d.entries = {{AmfValue::text("k"), AmfValue::bytes("\x01\x02")}, {AmfValue::number(2), AmfValue::date(5)}};
    AmfValue::Array a;
    a.dense = {AmfValue::records({lead, lead}), AmfValue::dictionary(d), AmfValue::from(Value{{"n", 1e300}})};
    a.named = {{"t", AmfValue::text("named")}};
    const std::string clean = encode(AmfValue::array(a));
    ASSERT_TRUE(decode(clean));

    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    int failures = 0;
    for (int round = 0; round < 500; ++round) {
        // Each round starts from the clean bytes, so damage is one to four changes and does not
        // add up.
        std::string bytes = clean;
        int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            std::size_t at = random() % bytes.size();
            switch (random() % 3) {
                case 0: bytes[at] = static_cast<char>(random()); break;
                case 1: bytes.erase(at, 1 + random() % 4); break;
                default: bytes.insert(at, 1, static_cast<char>(random())); break;
            }
            // An erase can take the last bytes, and the next position would then be computed
            // modulo zero.
            if (bytes.empty()) bytes = "\x09";
        }
        auto result = decode(bytes);
        // A buffer that still reads is also converted, so that a value built from damaged bytes is
        // walked to its end.
        if (!result)
            ++failures;
        else
            result.value.toValue();
    }
    // Most damage is noticed; what is not still reads as some value.
    EXPECT_GT(failures, 100);
}

}  // namespace
