/*
 * Walks from the world map into towns and back, with real picture loading and a gateway behind the
 * taps. Going to a town replaces the map's middle layer with a new skin, while the HUD and the
 * background loader stay the same objects. The helpers therefore look up parts on the current
 * middle layer at each use, and wait for pictures before a test goes on. The tests then read the
 * raid rows, shop buttons, layer order and red dots from that skin.
 */
#include "../data/PlayerFixture.h"
#include "../manager/GatewayFixture.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/HeroManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/SocialChoicePanel.h"

namespace {

Point middle(const DisplayObject& o) {
    Rect r = o.bounds(nullptr);
    return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
}

// shown() reports names in this order, and the expected lists are compared as vectors, so they
// must keep it too.
const char* const SHOPS[] = {"forgeBtn", "commerceBtn", "marketBtn", "shopBtn"};

}  // namespace

// Counts load events for gotoTown, which makes a new one for each walk so that the count starts at
// zero.
class Arrivals : public Object {
public:
    void onLoaded() { ++count; }
    int count = 0;
};

/// The world map with the towns' rows at hand, for a walk into a town and back.
class TownTest : public GatewayFixture {
protected:
    TownTest() {
        RoleLinks::install(links);
        HeroManager::inst().parseRoleData(
            Value::object({{"name", "青衣"}, {"sex", 2}, {"gold", 120}, {"bindGold", 30}, {"silver", 5000}}));
        // The job here and the sex above pick the head picture: 1003 and 2 give
        // assets/head/big/1003/2.png.
        HeroManager::inst().parseHoleData(Value::object({{"job", 1003}, {"level", 7}}));
        // A zero and a raid that the art has no button for both leave no gap.
        auto town = [](int id, Value raids) { return Value::object({{"cfgCityId", id}, {"raids", std::move(raids)}}); };
        // Town 1003 has no row, although the fold test goes there as well, so its shop buttons
        // must come out right without one.
        tables({{"cfg_city", Value::list({town(1001, Value::list({2001, 0, 5, 2002, 407})),
                                          town(1002, Value::list({3001, 3002, 3003, 3004, 3005, 3006})),
                                          town(1004, Value::list({0}))})}});
        app->addChild(main);
    }

    /// Goes to the town and waits until its picture and the head have arrived.
    void gotoTown(int id) {
        auto background = main->childAt(0).as<IconLoader>();
        auto arrived = make<Arrivals>();
        // Listening starts before the walk, so an early load event is not missed.
        background->on(IconLoader::LOAD_COMPLETE, arrived.get(), &Arrivals::onLoaded);
        turn([&] { main->gotoTown(id); });
        // Looked up after the walk, because the skin that held the previous head has been replaced
        // by then.
        loaded(main->midUI()->part<Container>("roleHead")->childAt(1).as<IconLoader>());
        // The same background loader serves town after town and may still hold the last picture,
        // so the event is awaited here rather than pixels.
        pumpUntil([&] { return arrived->count > 0; });
    }
    void loaded(const Ref<IconLoader>& view) {
        pumpUntil([&] { return bool(view->content().pixels()); });
    }
    void tap(const char* part) {
        // The part is found on the current skin before the touch, as the tap itself may replace
        // that skin.
        Point p = middle(*main->midUI()->part<DisplayObject>(part));
        turn([&] {
            stage->touchBegin(0, p);
            stage->touchEnd(0, p);
        });
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const char* name : SHOPS)
            if (main->midUI()->part<DisplayObject>(name)->visible()) names.push_back(name);
        return names;
    }
    // Pairs each row's name, which is its raid id, with its height on the screen, in child order.
    // That shows both the order and any gap.
    std::vector<std::pair<std::string, double>> raids() const {
        std::vector<std::pair<std::string, double>> found;
        for (const auto& child : main->midUI()->part<Container>("raidHolder")->children())
            found.emplace_back(child->name(), child->y());
        return found;
    }

    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
    Ref<Main> main = make<Main>();
};

TEST_F(TownTest, ATownLiesOverTheHudWithItsPictureAndARowForEachRaid) {
    // Held so that the old skin can still be asked for its parent after the map has dropped it.
    Ref<Clip> map = main->midUI();
    gotoTown(1001);
    EXPECT_EQ(map->parent(), nullptr);
    EXPECT_EQ(main->midUI()->symbol(), "townUI");
    // In a town the middle layer lies directly above the HUD, the reverse of the world map.
    EXPECT_EQ(main->childIndex(main->midUI().get()), main->childIndex(main->frontUI().get()) + 1);
    auto background = main->childAt(0).as<IconLoader>();
    EXPECT_EQ(background->url(), "assets/bg/1001.jpg");
    EXPECT_EQ(main->midUI()->part<Container>("roleHead")->childAt(1).as<IconLoader>()->url(),
              "assets/head/big/1003/2.png");
    using Rows = std::vector<std::pair<std::string, double>>;
    // Row k stands at 110 + 72 * k, counted from 1 over the raids that are shown. With 0 and 5
    // skipped, 407 is third and lands at 110 + 216 = 326.
    EXPECT_EQ(raids(), (Rows{{"2001", 182}, {"2002", 254}, {"407", 326}}));
    shot("town1001");

    // From one town straight to the next: the new skin still lies over the HUD.
    gotoTown(1002);
    EXPECT_EQ(main->childIndex(main->midUI().get()), main->childIndex(main->frontUI().get()) + 1);
    EXPECT_EQ(background->url(), "assets/bg/1002.jpg");
    EXPECT_EQ(raids().size(), 6u);
    EXPECT_EQ(raids().back(), (std::pair<std::string, double>{"3006", 110 + 72 * 6}));
    shot("town1002");
}

TEST_F(TownTest, TheFoldButtonShowsAndHidesTheShopsTheTownKeeps) {
    struct Case {
        int town;
        std::vector<std::string> shops;
    };
    for (const Case& c :
         {Case{1001, {}}, Case{1002, {"forgeBtn", "marketBtn", "shopBtn"}},
          Case{1003, {"forgeBtn", "marketBtn", "shopBtn"}}, Case{1004, {"forgeBtn", "commerceBtn", "shopBtn"}}}) {
        gotoTown(c.town);
        auto fold = main->midUI()->part<Clip>("upAndDown");
        // Frame 1 is the unfolded state and frame 2 the folded one. A new town starts unfolded,
        // even where it has no shops to show.
        EXPECT_EQ(fold->currentFrame(), 1) << c.town;
        EXPECT_EQ(shown(), c.shops) << c.town;
        // Town 1001 shows no forge, so there is no place to check.
        if (!c.shops.empty()) {
            // The forge stands next to the fold button, and the others on along the row.
            auto forge = main->midUI()->part<DisplayObject>("forgeBtn");
            EXPECT_EQ(forge->x(), main->midUI()->part<DisplayObject>("slot_1")->x()) << c.town;
        }
        tap("upAndDown");
        EXPECT_EQ(fold->currentFrame(), 2) << c.town;
        EXPECT_TRUE(shown().empty()) << c.town;
        if (c.town == 1004) shot("town1004Folded");
        // Unfolding must bring back this town's own shops, not all four buttons.
        tap("upAndDown");
        EXPECT_EQ(shown(), c.shops) << c.town;
    }
}

TEST_F(TownTest, TheWayOutLeadsToAFreshMapUnderTheHudAndRaidsCloseTheChooser) {
    gotoTown(1001);
    UIManager& ui = UIManager::inst();
    turn([&] { ui.openPanelInMain<SocialChoicePanel>(); });
    tap("2002");
    EXPECT_FALSE(ui.isopen<SocialChoicePanel>()) << "a raid's button only closes the chooser";

    turn([&] { ui.openPanelInMain<SocialChoicePanel>(); });
    Ref<Clip> town = main->midUI();
    tap("yewaiBtn");
    EXPECT_FALSE(ui.isopen<SocialChoicePanel>());
    EXPECT_EQ(town->parent(), nullptr);
    EXPECT_EQ(main->midUI()->symbol(), "worldUI");
    // One below the HUD again, so leaving has to restore the order and not just swap the skin.
    EXPECT_EQ(main->childIndex(main->midUI().get()), main->childIndex(main->frontUI().get()) - 1);
    EXPECT_TRUE(main->childAt(0).as<IconLoader>()->url().empty()) << "the map paints its own ground";
    auto head = main->midUI()->part<Container>("roleHead")->childAt(1).as<IconLoader>();
    EXPECT_EQ(head->url(), "assets/head/big/1003/2.png");
    EXPECT_EQ(main->midUI()->part<Container>("lvSp")->numChildren(), 1) << "the level is written again";
    loaded(head);

    // The new map's cities answer taps again, and a poll's red dots find them.
    turn([] { UpdateData::inst().updateTo(Value::object({{"prompt", Value::list({0, 0, 1})}})); });
    auto city = main->midUI()->part<Container>("city_1003");
    EXPECT_EQ(city->childAt(city->numChildren() - 1).as<Clip>()->symbol(), "helpPoint");
}

TEST_F(TownTest, ARedDotInATownMarksWhatTheTownHas) {
    gotoTown(1004);
    // The third entry, which marks a city on the world map, is sent along with others while a town
    // is shown. The update must still get as far as the gift button.
    turn([] { UpdateData::inst().updateTo(Value::object({{"prompt", Value::list({0, 0, 1, 1, 0, 1})}})); });
    auto gift = main->midUI()->part<Container>("giftBtn");
    EXPECT_EQ(gift->childAt(gift->numChildren() - 1).as<Clip>()->symbol(), "helpPoint");
}
