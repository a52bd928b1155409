/*
 * Checks the observable list and the keyed map built on it: the change events they send, range
 * checks, sorting, and a round trip through an AMF3 stream. The fixture is itself the listener;
 * once listen() is called on a list, heard() appends each change to a log that the tests compare
 * with the expected kinds and items. Listening often starts only after the list is filled, so that
 * the set-up leaves no entries in the log.
 */
#include "RuntimeTest.h"
#include "framework/ds/HashMap.h"

namespace {

// Has no fields, so it sorts as if the field were empty and names() prints it as "?".
class Item : public Object {};

class Unit : public Record {
public:
    std::int32_t level = 0;
    std::string name;
    // The field names given here are what sortOn() looks up and what ties the members to the
    // stream. The static local makes one description that every caller shares.
    static const RecordType& recordClass() {
        static const RecordType t =
            RecordType::of<Unit>("test::Unit", field("level", &Unit::level), field("name", &Unit::name));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};

Ref<Unit> unit(int level, std::string name) {
    auto u = make<Unit>();
    u->level = level;
    u->name = std::move(name);
    return u;
}

std::string names(const ArrayCollection& list) {
    std::string out;
    for (const auto& item : *list.source()) out += item.as<Unit>() ? item.as<Unit>()->name : "?";
    return out;
}

// Derives from Object as well, because a listener is registered with an object and one of its
// methods.
class Collections : public RuntimeTest, public Object {
protected:
    // Keeps the kind and items of the event, so that they can be compared after the call that
    // caused them has returned.
    void heard(CollectionEvent& e) { changes.push_back({e.kind, e.items}); }
    void listen(ArrayCollection& list) { list.on(CollectionEvent::COLLECTION_CHANGE, this, &Collections::heard); }

    struct Change {
        std::string kind;
        ArrayCollection::Items items;
    };
    std::vector<Change> changes;
    Ref<Object> a = make<Item>(), b = make<Item>(), c = make<Item>();
};

TEST_F(Collections, EachChangeOfTheListNamesItsKindAndItems) {
    auto source = std::make_shared<ArrayCollection::Items>();
    auto list = make<ArrayCollection>(source);
    listen(*list);
    list->addItem(a);
    list->addItemAt(b, 0);
    list->replaceItemAt(c, 1);
    EXPECT_EQ(source->size(), 2u) << "the list works on the array it was given";
    EXPECT_EQ(list->removeItem(b.get()), b);
    // b is already gone, so this returns null and sends no event; the expected list below has just
    // one removal of b.
    EXPECT_EQ(list->removeItem(b.get()), nullptr);
    // Up to here the list shares source, which now holds only c. Adding several switches to a new
    // array c, a, b, so source keeps its single item.
    list->addItems({a, b});
    EXPECT_EQ(source->size(), 1u) << "adding several gives the list an array of its own";
    list->itemUpdated(a, "level", 1, 2);
    list->removeAll();

    const std::vector<std::pair<std::string, ArrayCollection::Items>> expected = {
        {"add", {a}},    {"add", {b}},    {"replace", {c}},     {"remove", {b}},
        {"add", {a, b}}, {"update", {a}}, {"remove", {c, a, b}}};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].kind, expected[i].first) << i;
        EXPECT_EQ(changes[i].items, expected[i].second) << i;
    }
}

// Reading or removing allows 0 to length - 1, which gives "0 - -1" on an empty list. Inserting
// also allows the position just behind the end, hence "0 - 0".
TEST_F(Collections, IndexesOutOfRangeFailAndLeaveTheListAlone) {
    auto list = make<ArrayCollection>();
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { list->getItemAt(0); }, "DataProvider index (0) is not in acceptable range (0 - -1)"},
        {[&] { list->addItemAt(a, 1); }, "DataProvider index (1) is not in acceptable range (0 - 0)"},
        {[&] { list->removeItemAt(-1); }, "DataProvider index (-1) is not in acceptable range (0 - -1)"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Index 0 equals the length here and is accepted. A length of 1 afterwards shows that the
    // failed calls stored nothing.
    list->addItemAt(a, 0);
    EXPECT_EQ(list->length(), 1u);
}

TEST_F(Collections, TheMapListsEachValueOnce) {
    HashMap map;
    listen(*map.toArrayCollection());
    map.putItem(1, a);
    map.putItem(1, a);
    EXPECT_EQ(changes.size(), 1u) << "the same value again changes nothing";
    // Unlike putItem(), setItem() reports a replacement even when the value is the one already
    // stored.
    map.setItem(1, a);
    EXPECT_EQ(changes.back().kind, "replace");

    map.putItem("k2", b);
    map.putItem(1, b);
    EXPECT_EQ(map.getItem(1), b);
    EXPECT_EQ(map.size(), 2) << "the value list still holds both";
    EXPECT_FALSE(map.containsKey("1")) << "a number and its text are different keys";

    map.removeItem("k2");
    EXPECT_FALSE(map.contains(b.get()));
    // A default-constructed Value is refused as a key.
    EXPECT_THROW(map.putItem(Value(), a), std::invalid_argument);
    map.clear();
    EXPECT_TRUE(map.isEmpty());
    EXPECT_EQ(changes.back().kind, "remove");
}

TEST_F(Collections, SortOnOrdersByTheNamedFieldsInPlace) {
    auto list = make<ArrayCollection>();
    list->addItems({unit(10, "b"), unit(9, "A"), unit(10, "a"), make<Item>()});
    listen(*list);
    struct Case {
        std::vector<std::string> fields;
        int options;
        const char* order;
    };
    // The cases build on each other, since each sort starts from the order the last one left and
    // equal items keep their order. Sorting numerically by level puts A (9) first among the units
    // and leaves b before a, both 10. In the last case A and a are equal without case, so they
    // stay as the name sort left them. The item without fields comes first ascending and last
    // descending.
    const Case cases[] = {
        {{"level"}, 0, "?baA"},  // text order: "" < "10" < "9"
        {{"level"}, ArrayCollection::NUMERIC, "?Aba"},
        {{"level", "name"}, ArrayCollection::NUMERIC | ArrayCollection::DESCENDING, "baA?"},
        {{"name"}, 0, "?Aab"},
        {{"name"}, ArrayCollection::CASEINSENSITIVE | ArrayCollection::DESCENDING, "bAa?"},
    };
    for (const auto& c : cases) {
        list->sortOn(c.fields, c.options);
        EXPECT_EQ(names(*list), c.order) << c.fields.size() << " fields, options " << c.options;
    }
    // One refresh per sort, carrying the whole list in its new order.
    ASSERT_EQ(changes.size(), std::size(cases));
    EXPECT_EQ(changes.back().kind, "refresh");
    EXPECT_EQ(changes.back().items, *list->source());
}

TEST_F(Collections, ACollectionAndAMapComeBackFromAnAmfStream) {
    Amf3Aliases::inst().registerClassAlias("test.Unit", Unit::recordClass());
    auto list = make<ArrayCollection>();
    list->addItems({unit(3, "x"), unit(4, "y")});
    Amf3Writer out;
    out.write(list->toAmf());

    // The same bytes are read twice: they fail here and succeed once the alias is registered, so
    // the registration alone makes the difference.
    EXPECT_FALSE(Amf3Reader(out.bytes()).read()) << "a class that writes itself needs its alias made known";
    Amf3Aliases::inst().registerExternalAlias(ArrayCollection::CLASS_ALIAS);
    auto read = Amf3Reader(out.bytes()).read();
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read.value.asObject().className, ArrayCollection::CLASS_ALIAS);
    auto copy = make<ArrayCollection>();
    listen(*copy);
    // The collection's stream body holds one value, the array of items, and readExternal() takes
    // that value rather than the object around it.
    copy->readExternal(read.value.asObject().body.front());
    EXPECT_EQ(names(*copy), "xy");
    EXPECT_EQ(copy->getItemAt(1).as<Unit>()->level, 4);
    EXPECT_EQ(changes.back().kind, "reset");
    // A text is no item array, so the call throws and the two items read before stay in place.
    EXPECT_THROW(copy->readExternal(AmfValue::text("xy")), std::invalid_argument);
    EXPECT_EQ(copy->length(), 2u);

    // One number key and one text key, to show that both kinds of key come back as what they were.
    HashMap map;
    map.putItem(7, unit(7, "seven"));
    map.putItem("k", unit(1, "k"));
    Amf3Writer mapOut;
    mapOut.write(map.writeExternal());
    HashMap back;
    back.readExternal(Amf3Reader(mapOut.bytes()).read().value);
    EXPECT_EQ(back.size(), 2);
    ASSERT_TRUE(back.getItem(7).as<Unit>());
    EXPECT_EQ(back.getItem(7).as<Unit>()->name, "seven");
    EXPECT_TRUE(back.containsKey("k"));
    EXPECT_THROW(back.readExternal(AmfValue::number(1)), std::invalid_argument);
}

}  // namespace
