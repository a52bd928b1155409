/*
 * Checks turning data into records and back: parsing JSON, cloning properties, writing the log
 * form, looking classes up by name, describing them and copying deeply. Node and Reward describe
 * their fields in a RecordType, and the utilities work from that description, so a field left out
 * of it would not be seen by them. Lookups and copies also depend on what has been registered:
 * class names in Reflection, aliases in Amf3Aliases. Several tests therefore check the result
 * before and after a registration.
 */
#include <cmath>
#include <fstream>

#include "RuntimeTest.h"
#include "Scratch.h"
#include "framework/utils/ObjectEncoder.h"
#include "framework/utils/ObjectUtil.h"
#include "framework/utils/Reflection.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/codec/Amf3.h"

namespace {

class Node : public Record {
public:
    std::int32_t id = 0;
    std::string name = "unset";
    double rate = 0;
    bool open = false;
    std::vector<Ref<Node>> list;
    Ref<Node> inner;
    // Built once on first use and then kept, so its address identifies the class; the lookup tests
    // compare such addresses. The order of the fields is also the order in which the log form and
    // the class description list them.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::of<Node>(
            "game.data::Node", field("id", &Node::id), field("name", &Node::name), field("rate", &Node::rate),
            field("open", &Node::open), field("list", &Node::list), field("inner", &Node::inner));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};

// Throws std::bad_cast if the record is of another class, so a wrong type fails the test instead
// of being read as a Node. The reference must not be null.
Node& node(const Ref<Record>& r) { return dynamic_cast<Node&>(*r); }

// A row with several lists, as the tables' rows have.
class Reward : public Record {
public:
    Value::List items;
    Value::List counts;
    Value::List pictures;
    static const RecordType& recordClass() {
        static const RecordType t =
            RecordType::of<Reward>("game.data::Reward", field("items", &Reward::items),
                                   field("counts", &Reward::counts), field("pictures", &Reward::pictures));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};

class ObjectUtilTest : public RuntimeTest {};

TEST_F(ObjectUtilTest, ParsedRecordsKeepOnlyTheKeysTheyDeclare) {
    // The first row has an undeclared key, which is dropped. The second gives texts where numbers
    // and a flag are declared: "12" becomes 12, "abc" becomes NaN, and "0" becomes true because it
    // is not empty.
    auto rows = ObjectUtil::JSONParse(R"([{"id":1,"name":"x","extra":5},{"id":"12","rate":"abc","open":"0"}])",
                                      Node::recordClass());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(node(rows[0]).id, 1);
    EXPECT_EQ(node(rows[0]).name, "x");
    EXPECT_EQ(node(rows[1]).id, 12);
    EXPECT_EQ(node(rows[1]).name, "unset") << "a key the row lacks keeps its first value";
    EXPECT_TRUE(std::isnan(node(rows[1]).rate));
    EXPECT_TRUE(node(rows[1]).open) << "a non-empty text is true";

    // A single object at the top is taken as one row. Records inside fields are built from the
    // class their field declares.
    auto nested = ObjectUtil::JSONParse(R"({"id":1,"list":[{"id":2}],"inner":{"id":3}})", Node::recordClass());
    ASSERT_EQ(node(nested.at(0)).list.size(), 1u);
    EXPECT_EQ(node(nested[0]).list[0]->id, 2);
    EXPECT_EQ(node(nested[0]).inner->id, 3);
}

TEST_F(ObjectUtilTest, WhatARecordCannotTakeFailsTheWholeParse) {
    // In order: a number for a list, a number for a record in a list, a number for a row, broken
    // text, and a bare text for the rows. One bad field fails the whole parse; no partial list is
    // returned.
    for (const char* text : {R"([{"id":1,"list":5}])", R"([{"id":1,"list":[3]}])", R"([1])", "[{", R"("text")"})
        EXPECT_THROW(ObjectUtil::JSONParse(text, Node::recordClass()), JsonParseError) << text;
    // Without a record class the same call gives a loose value, with no field types to satisfy.
    EXPECT_EQ(ObjectUtil::JSONParse(R"({"a":[1]})")["a"][0], Value(1));
}

TEST_F(ObjectUtilTest, CloningSkipsWhatAFieldCannotTake) {
    auto target = make<Node>();
    // The last argument names the properties to leave alone, so name keeps "unset". The 9 given
    // for a list is passed over without an error, unlike in a parse.
    ObjectUtil::cloneProperties(Value{{"id", 4}, {"list", 9}, {"inner", nullptr}, {"name", "n"}}, *target, {"name"});
    EXPECT_EQ(target->id, 4);
    EXPECT_EQ(target->name, "unset");
    ASSERT_TRUE(target->inner) << "null gives an empty record of the field's class";
    EXPECT_EQ(target->inner->id, 0);
}

TEST_F(ObjectUtilTest, TheLogFormEscapesAndLeavesOutRecordsNotAskedFor) {
    EXPECT_EQ(ObjectEncoder::quote("\"\\\n"), R"("\"\\\n")");
    EXPECT_EQ(ObjectEncoder::quote("\x01\x1f/中"), "\"\\u0001\\u001f/中\"");
    // An object without keys gives an empty quoted text, the same as null does, while an empty
    // list keeps its brackets.
    EXPECT_EQ(ObjectEncoder(Value::object()).JsonString(), "\"\"");
    EXPECT_EQ(ObjectEncoder(Value()).JsonString(), "\"\"");
    EXPECT_EQ(ObjectEncoder(Value::list()).JsonString(), "[]");
    // The log form is not strict JSON: NaN is written as a bare word. A whole number loses its
    // decimal part, and with the flag set the keys come out as a, b.
    EXPECT_EQ(ObjectEncoder(Value{{"b", 3.0}, {"a", NAN}}, true).JsonString(), R"({"a":NaN,"b":3})");

    auto outer = make<Node>();
    outer->inner = make<Node>();
    outer->inner->id = 2;
    // Both fields that hold records, list and inner, are left out. Naming their class in the third
    // argument brings them in.
    EXPECT_EQ(ObjectEncoder(*outer).JsonString(), R"({"id":0,"name":"unset","rate":0,"open":false})");
    EXPECT_NE(ObjectEncoder(*outer, false, {&Node::recordClass()}).JsonString().find(R"("inner":{"id":2)"),
              std::string::npos);
}

TEST_F(ObjectUtilTest, ClassesAreFoundByTheirRegisteredName) {
    auto r = make<Node>();
    EXPECT_EQ(Reflection::getTinyClassName(*r), "Node");
    EXPECT_EQ(Reflection::getClassName(*r), "game.data.Node");
    // Knowing an instance's class does not register it. Getting null here also depends on the
    // registry starting without the Node that other tests register.
    EXPECT_EQ(Reflection::getClassByName("game.data::Node"), nullptr);
    Reflection::registerClass(Node::recordClass());
    EXPECT_EQ(Reflection::getClassByName("game.data::Node"), &Node::recordClass());
    EXPECT_TRUE(Reflection::getInstanceByName("game.data::Node").as<Node>());
    // The instance gives the name with a dot, while the class was registered with colons, so both
    // spellings must lead to the same entry.
    EXPECT_EQ(Reflection::getClassByInstance(*r), &Node::recordClass()) << "found by its dotted name";
}

TEST_F(ObjectUtilTest, AddedDomainsAreAskedAfterTheRegisteredClasses) {
    // Same name as Node's own description but a different object, so the address tells which
    // source answered. Static because the lookup returns this very object, which therefore has to
    // outlive the domain.
    static const RecordType other = RecordType::of<Node>("game.data::Node", field("id", &Node::id));
    auto domain = make<ClassDomain>();
    domain->add(other);
    Reflection::addApplicationDomain(domain);
    EXPECT_EQ(Reflection::getClassByName("game.data.Node"), &other);
    EXPECT_EQ(Reflection::getClassByName("game.data::Node", domain.get()), &other);
    // From here both sources know the name, and the registered class wins over the added domain.
    Reflection::registerClass(Node::recordClass());
    EXPECT_EQ(Reflection::getClassByName("game.data::Node"), &Node::recordClass());
    EXPECT_EQ(Reflection::getClassByName("game.data::Other", domain.get()), nullptr);
}

TEST_F(ObjectUtilTest, AClassIsDescribedOnceWithItsFieldsAndTheirTypes) {
    // The Node is gone after this statement, so the description must belong to the class and not
    // to the instance.
    const ClassInfo& info = Reflection::getClassInfo(*make<Node>());
    EXPECT_EQ(&info, &Reflection::getClassInfo(Node::recordClass())) << "described anew";
    EXPECT_EQ(info.className, "game.data::Node");
    EXPECT_FALSE(info.dynamic);
    EXPECT_EQ(info.propertyNames, (std::vector<std::string>{"id", "name", "rate", "open", "list", "inner"}));
    // A list is described by the class of its elements, so list and inner have the same type.
    const std::map<std::string, std::string> types = {
        {"id", "int"},       {"name", "String"},          {"rate", "Number"},
        {"open", "Boolean"}, {"list", "game.data::Node"}, {"inner", "game.data::Node"}};
    EXPECT_EQ(info.propertyType, types);
    EXPECT_TRUE(Reflection::getClassInfo(Value::object()).dynamic);

    EXPECT_TRUE(ObjectUtil::isDynamic(Value::object()));
    EXPECT_FALSE(ObjectUtil::isDynamic(Value()));
    EXPECT_FALSE(ObjectUtil::isDynamic(*make<Node>()));
    // The class itself counts as dynamic, although its instances do not.
    EXPECT_TRUE(ObjectUtil::isDynamic(Node::recordClass()));
}

TEST_F(ObjectUtilTest, ACopyIsDeepAndKeepsItsClassOnlyUnderAnAlias) {
    Value loose{{"a", Value::list({1, Value{{"b", "x"}}})}};
    Value copied = ObjectUtil::copy(loose);
    EXPECT_EQ(copied, loose);

    auto r = make<Node>();
    r->id = 4;
    r->inner = make<Node>();
    r->inner->name = "in";
    // The copy goes through an encoded form, which needs an alias to find the class again.
    EXPECT_FALSE(ObjectUtil::copy(r)) << "without an alias it cannot come back as a record";
    Amf3Aliases::inst().registerClassAlias("Node", Node::recordClass());
    auto copy = ObjectUtil::copy(r).as<Node>();
    ASSERT_TRUE(copy);
    // Different objects with equal contents at both levels show that the inner record was copied
    // too, not shared.
    EXPECT_NE(copy.get(), r.get());
    EXPECT_EQ(copy->id, 4);
    ASSERT_TRUE(copy->inner);
    EXPECT_NE(copy->inner.get(), r->inner.get());
    EXPECT_EQ(copy->inner->name, "in");
}

TEST_F(ObjectUtilTest, ACopyOfARowKeepsEachOfItsLists) {
    Amf3Aliases::inst().registerClassAlias("Reward", Reward::recordClass());
    auto r = make<Reward>();
    // The three lists differ in content, so a copy that gave one field another's list would fail.
    r->items = {101, 102};
    r->counts = {800, 1};
    r->pictures = {"boss_3"};
    auto copy = ObjectUtil::copy(r).as<Reward>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->items, r->items);
    EXPECT_EQ(copy->counts, r->counts);
    EXPECT_EQ(copy->pictures, r->pictures);
}

TEST_F(ObjectUtilTest, ArtFilesNameTheirSymbols) {
    const std::string skin = R"(<skin><clip symbol="kit/b"/><clip symbol="kit/a"/></skin>)";
    // The names come back sorted: kit/b stands first in the text.
    EXPECT_EQ(Reflection::getDefinitionNames(skin), (std::vector<std::string>{"kit/a", "kit/b"}));
    auto root = scratchFolder("definitions");
    std::filesystem::create_directories(root / "skins");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the library reads it.
    std::ofstream(root / "skins" / "kit.clp") << skin;
    Library::current().setRoot(root.string());
    // Asked through one clip, it still lists every symbol of the art file the clip came from.
    EXPECT_EQ(Reflection::getDefinitionNames(*Library::current().create("kit/b")),
              (std::vector<std::string>{"kit/a", "kit/b"}));
    // Text that is no art at all and art without any symbol are both refused, instead of giving an
    // empty list.
    for (const std::string& bad : {std::string("no art"), std::string("<skin/>")})
        EXPECT_THROW(Reflection::getDefinitionNames(bad), std::invalid_argument) << bad;
    std::filesystem::remove_all(root);
}

}  // namespace
