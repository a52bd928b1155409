#include "RuntimeTest.h"
#include "framework/ds/HashMap.h"

namespace {

class Item : public Object {};

class Collections : public RuntimeTest, public Object {
protected:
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
    EXPECT_EQ(list->removeItem(b.get()), nullptr);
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
    list->addItemAt(a, 0);
    EXPECT_EQ(list->length(), 1u);
}

TEST_F(Collections, TheMapListsEachValueOnce) {
    HashMap map;
    listen(*map.toArrayCollection());
    map.putItem(1, a);
    map.putItem(1, a);
    EXPECT_EQ(changes.size(), 1u) << "the same value again changes nothing";
    map.setItem(1, a);
    EXPECT_EQ(changes.back().kind, "replace");

    map.putItem("k2", b);
    map.putItem(1, b);
    EXPECT_EQ(map.getItem(1), b);
    EXPECT_EQ(map.size(), 2) << "the value list still holds both";
    EXPECT_FALSE(map.containsKey("1")) << "a number and its text are different keys";

    map.removeItem("k2");
    EXPECT_FALSE(map.contains(b.get()));
    EXPECT_THROW(map.putItem(Value(), a), std::invalid_argument);
    map.clear();
    EXPECT_TRUE(map.isEmpty());
    EXPECT_EQ(changes.back().kind, "remove");
}

}  // namespace
