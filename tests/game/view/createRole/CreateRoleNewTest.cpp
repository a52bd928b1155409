/*
 * Shows the hero choice screen with a given list and checks its cards, the selection and the three
 * buttons. The loopback gateway answers the requests, and the recording document notes which
 * screen or game entry was asked for next. Entering and deleting need the gateway's reply, so
 * those tests pump events until the document has been called; creating another hero is decided on
 * the spot.
 */
#include "CreateRoleFixture.h"
#include "game/view/createRole/CreateRoleNew.h"
#include "platform/codec/Json.h"

namespace {
// Names are the players' own, markup characters and all.
constexpr const char* HEROES = R"({"heroList": [{"heroId": 7, "name": "<b>青衣</b>", "job": 1002, "level": 12},
                                               {"heroId": 8, "name": "苏晚晴", "job": 1003, "level": 3}]})";
}  // namespace

class CreateRoleNewTest : public CreationTest {
protected:
    CreateRoleNewTest() {
        // deleteReply is read when the request arrives, so a test may change it any time before it
        // presses the button.
        gateway.answer([this](const Received& r) {
            if (r.envelope["command"] == Value("DELETE")) return TestGateway::ok(deleteReply);
            return TestGateway::ok({{"roleData", {{"name", "苏晚晴"}}}});
        });
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so without this the test would still hold the
        // screen while the base tears down.
        screen.reset();
        CreationTest::TearDown();
    }

    void show(const char* list = HEROES) {
        Value data = Json::parse(list).value;
        // Rebuilt for each list, or ids would pile up when a test shows two lists in a row.
        document->heroID.clear();
        for (const Value& hero : data["heroList"].items()) document->heroID.push_back(hero["heroId"].toInt());
        turn([&] {
            document->addChild(screen);
            screen->initialize();
            screen->setHeadData(data);
        });
    }
    Ref<Clip> skin() const { return screen->childAt(0).as<Clip>(); }
    Ref<Clip> head(int i) const { return skin()->part<Clip>("head_" + std::to_string(i)); }
    std::string text(int i, const char* field) const { return head(i)->part<TextField>(field)->text(); }
    void press(const char* button) { tap(middle(*skin()->part<Clip>(button))); }

    // By default a deletion leaves no heroes, which is the case that leads back to the intro.
    Value deleteReply = Value::object({{"heroList", Value::list()}});
    Ref<CreateRoleNew> screen = make<CreateRoleNew>();
};

TEST_F(CreateRoleNewTest, ShowsOneCardForEachHeroWithItsNameAsTyped) {
    show();
    // The tags come back as plain characters, so the name was not read as markup.
    EXPECT_EQ(text(1, "role_name"), "<b>青衣</b>");
    EXPECT_EQ(text(1, "job"), "法师");
    EXPECT_EQ(text(1, "level"), "12");
    EXPECT_EQ(text(2, "job"), "道士");
    EXPECT_TRUE(head(2)->visible());
    EXPECT_FALSE(head(3)->visible());
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(head(i)->part<DisplayObject>("selectHead")->visible());
}

// Deleting and entering act on the card last tapped, the first when none was.
TEST_F(CreateRoleNewTest, DeleteAndEnterTakeTheTappedHero) {
    show();
    press("enterGameBtn");
    pumpUntil([&] { return document->entered.size() == 1; });
    EXPECT_EQ(sent("ENTER_GAME")[0]["heroId"], Value(7));

    tap(middle(*head(2)));
    shot("chooseRole");
    EXPECT_TRUE(head(2)->part<DisplayObject>("selectHead")->visible());
    EXPECT_FALSE(head(1)->part<DisplayObject>("selectHead")->visible());
    press("enterGameBtn");
    pumpUntil([&] { return document->entered.size() == 2; });
    EXPECT_EQ(sent("ENTER_GAME")[1]["heroId"], Value(8));

    deleteReply = Json::parse(R"({"heroList": [{"heroId": 7, "name": "青衣", "job": 1002, "level": 12}]})").value;
    // The second card is still selected from the step before, so hero 8 is deleted and the reply
    // lists hero 7 alone.
    press("deleteHeroBtn");
    pumpUntil([&] { return document->lists.size() == 1; });
    EXPECT_EQ(sent("DELETE")[0]["heroId"], Value(8));
    EXPECT_EQ(document->lists[0]["heroList"].size(), 1u) << "the rest of the list is shown anew";
    EXPECT_TRUE(document->roles.empty());
}

TEST_F(CreateRoleNewTest, DeletingTheLastHeroStartsOverWithTheIntro) {
    show(R"({"heroList": [{"heroId": 7, "name": "青衣", "job": 1001, "level": 1}]})");
    press("deleteHeroBtn");
    pumpUntil([&] { return document->roles.size() == 1; });
    EXPECT_EQ(document->roles[0], 0);
    EXPECT_TRUE(document->lists.empty());
}

TEST_F(CreateRoleNewTest, AnotherHeroMayBeCreatedOnlyBelowTwo) {
    show();
    press("setRoleBtn");
    // Checked without pumping: with two heroes the press asks the document for nothing.
    EXPECT_TRUE(document->roles.empty());

    // The first screen stays on the document. The new one is added above it and takes the next
    // press.
    screen = make<CreateRoleNew>();
    show(R"({"heroList": [{"heroId": 7, "name": "青衣", "job": 1001, "level": 1}]})");
    press("setRoleBtn");
    EXPECT_EQ(document->roles, std::vector<int>{0});
}
