/*
 * Runs the world map screen against a loopback gateway and checks its HUD, its regular poll, its
 * notices and its cleanup. The constructor fills the shared data managers from an enter-game
 * reply, and show() then puts the map on the app and starts the poll. Later changes reach the HUD
 * through the shared game data, while poll replies set the red dots. Time moves through step() and
 * network answers arrive through pumpUntil(), so a test advances the clock with seconds() before
 * it waits for a timed poll with polled().
 */
#include "../data/PlayerFixture.h"
#include "../manager/GatewayFixture.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ItemManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/Main.h"
#include "game/view/panel/NoticePanel.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "platform/codec/Json.h"

namespace {

// The hero has 40 experience at level 12, where the level table in the fixture asks for 160.
constexpr const char* ENTER_GAME = R"({
  "roleData": {"name": "青衣", "gold": 120, "bindGold": 30, "silver": 5000, "sex": 1, "guideId": 4},
  "hero": {"heroId": 9, "job": 1002, "level": 12, "experience": 40},
  "itemData": {"items": [{"amount": 5, "cfgItemId": 2001, "itemId": 11, "isBand": true}]}
})";

// The full length of the experience bar in the map's skin.
constexpr double BAR_WIDTH = 296;

}  // namespace

/// The world map over the loopback gateway, after an enter-game reply, with the level table at hand.
class MainTest : public GatewayFixture {
protected:
    MainTest() {
        RoleLinks::install(links);
        // Level 12 gives a normal bar and level 13 asks for nothing; other levels have no row,
        // which the bar must bear as well.
        tables({{"cfg_level", Value::list({Value::object({{"level", 12}, {"expNeed", 160}}),
                                           Value::object({{"level", 13}, {"expNeed", 0}})})}});
        Value reply = Json::parse(ENTER_GAME).value;
        // The managers are filled before the map is shown, because its first fill reads them.
        HeroManager::inst().parseRoleData(reply["roleData"]);
        HeroManager::inst().parseHoleData(reply["hero"]);
        ItemManager::inst().parseItem(reply["itemData"]);
        // replies hears the stored updates, and polled() counts what it has seen.
        UpdateData::inst().on(UpdateChangeEvent::UPDATE_CHANGE, replies.get(), &Announcements::onChange);
    }

    void show() {
        turn([&] {
            app->addChild(main);
            main->initialize();
        });
        picturesArrived();
    }
    /// Lets the loads of the head picture and the level's digits end, so that nothing is in flight when the test
    /// ends and nothing arrives to be painted later.
    void picturesArrived() {
        // The waits assume the skin's layout: the head picture is child 1 of roleHead, and each
        // child of lvSp is an IconLoader.
        auto head = main->midUI()->part<Container>("roleHead")->childAt(1).as<IconLoader>();
        auto level = main->midUI()->part<Container>("lvSp");
        pumpUntil([&] {
            for (const auto& digit : level->children())
                if (!digit.as<IconLoader>()->content().pixels()) return false;
            return bool(head->content().pixels());
        });
    }
    /// Waits until `n` polls in all have been answered and their replies stored.
    void polled(std::size_t n) {
        // n counts from the start of the test, not from the last call. Waiting on replies rather
        // than on requests makes sure the answer has been stored, and the gateway count then
        // catches an extra request.
        pumpUntil([&] { return replies->seen.size() == n; });
        EXPECT_EQ(gateway.count(), n);
    }
    void seconds(int n) {
        // One step for each timer interval, so that the ticks come one at a time.
        for (int i = 0; i < n; ++i) step(GameTimer::DELAY);
    }

    std::string hud(const char* name) const { return main->frontUI()->part<TextField>(name)->text(); }
    int digits() const { return main->midUI()->part<Container>("lvSp")->numChildren(); }
    /// Each digit view of the level as "x:path".
    std::vector<std::string> digitViews() const {
        std::vector<std::string> views;
        for (const auto& child : main->midUI()->part<Container>("lvSp")->children())
            if (auto view = child.as<IconLoader>()) views.push_back(std::to_string(int(view->x())) + ":" + view->url());
        return views;
    }
    // The bar is revealed by a mask, so the mask's width tells how full it is.
    double bar() const { return main->midUI()->part<DisplayObject>("expProgress")->mask()->width(); }
    // Counts the helpPoint clips that sit directly in the part.
    int dots(const Ref<Clip>& layer, const char* part) const {
        int found = 0;
        for (const auto& child : layer->part<Container>(part)->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == "helpPoint") ++found;
        return found;
    }

    Ref<IconLoader> head() const { return main->midUI()->part<Container>("roleHead")->childAt(1).as<IconLoader>(); }
    /// The marquee's texts now crossing the map.
    std::vector<std::string> marquee() const {
        std::vector<std::string> texts;
        // TextFields placed directly on the map are taken to be notices.
        for (const auto& child : main->children())
            if (auto text = child.as<TextField>()) texts.push_back(text->text());
        return texts;
    }

    Ref<Announcements> replies = make<Announcements>();
    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
    Ref<Main> main = make<Main>();
};

TEST_F(MainTest, AShowFillsTheHudAndFollowsThePlayer) {
    show();
    EXPECT_EQ(hud("userName"), "青衣");
    EXPECT_EQ(hud("gold"), "120");
    EXPECT_EQ(hud("silver"), "5000");
    EXPECT_EQ(hud("bindGold"), "30");
    EXPECT_EQ(main->midUI()->part<Container>("roleHead")->childAt(1).as<IconLoader>()->url(),
              "assets/head/big/1002/1.png");
    EXPECT_EQ(Main::instance(), main);
    EXPECT_FALSE(main->isInited()) << "the next show runs all of this again";
    EXPECT_EQ(digits(), 2);
    // 40 of 160 is a quarter, so about 74 of 296.
    EXPECT_NEAR(bar(), BAR_WIDTH / 4, 1);

    // Kind 3 is silver and kind 2 is bound gold, as the checks below show.
    turn([] { ItemCenter::inst().changeTreasure(3, 4200); });
    turn([] { ItemCenter::inst().changeTreasure(2, 45); });
    EXPECT_EQ(hud("silver"), "4200");
    EXPECT_EQ(hud("bindGold"), "45");
    EXPECT_EQ(hud("gold"), "120");

    // A level with a row that needs nothing, and one without a row, both show an empty bar.
    struct Case {
        int level;
        int digits;
    };
    // Level 13 comes with expNeed 0, so a division by it must not reach the bar. Its two digits
    // also follow the two of level 12, which shows that old digits are replaced and not added to.
    for (Case c : {Case{13, 2}, Case{105, 3}, Case{9, 1}}) {
        turn([&] { HeroDataNew::inst().setLevel(c.level); });
        EXPECT_EQ(digits(), c.digits) << c.level;
        if (c.level == 105) {
            // Digits are laid out 20 apart, starting at 0.
            EXPECT_EQ(digitViews(), (std::vector<std::string>{"0:assets/font/1.png", "20:assets/font/0.png",
                                                              "40:assets/font/5.png"}));
        }
        EXPECT_NEAR(bar(), 0, 0.5) << c.level;
    }
}

TEST_F(MainTest, TheWorldIsPolledEveryThreeSecondsAndItsRedDotsKept) {
    gateway.answer([](const TestGateway::Received& r) {
        // The first poll asks with -1 and is told 9, the next ones ask with 9 and 19, so the
        // fourth asks with 29.
        int asked = r.envelope["data"]["mesId"].toInt();
        return TestGateway::ok({{"lastMesId", asked + 10}, {"prompt", Value::list({1, 0, 1, 0, 0, 1})}});
    });
    show();
    polled(1);
    show();  // a second show polls once more, but starts no second timer
    polled(2);
    // Three seconds bring one poll. A second timer left by the repeated show would send two.
    seconds(3);
    polled(3);
    seconds(3);
    polled(4);

    auto got = gateway.received();
    EXPECT_EQ(got[0].envelope["command"], Value("WORLD_INFO"));
    EXPECT_EQ(got[0].envelope["data"]["mesId"], Value(-1));
    EXPECT_EQ(got[3].envelope["data"]["mesId"], Value(29)) << "each poll asks after the last message it got";
    EXPECT_EQ(dots(main->frontUI(), "skillBtn"), 1) << "the same list again adds no second dot";
    EXPECT_EQ(dots(main->frontUI(), "socialBtn"), 0);
    EXPECT_EQ(dots(main->midUI(), "city_1003"), 1);
    EXPECT_EQ(dots(main->midUI(), "giftBtn"), 1);

    // One entry, so this reply speaks for skillBtn alone.
    gateway.answer([](const TestGateway::Received&) { return TestGateway::ok({{"prompt", Value::list({0})}}); });
    seconds(3);
    polled(5);
    EXPECT_EQ(dots(main->frontUI(), "skillBtn"), 0);
    EXPECT_EQ(dots(main->midUI(), "city_1003"), 1) << "a shorter list leaves the rest";
    turn([] { HeroDataNew::inst().setLevel(105); });  // the widest level, for the picture
    picturesArrived();
    shot("worldMap");
}

// The account leaves: nothing of its game stays on the map for the next one to see.
TEST_F(MainTest, DestroyStopsThePollAndTheMarqueeAndForgetsTheAccount) {
    gateway.answer([](const TestGateway::Received&) {
        return TestGateway::ok({{"prompt", Value::list({1, 1, 1, 1, 1, 1})}});
    });
    // Two notices, of which one crosses at a time, so one is still waiting when the map is
    // destroyed.
    UpdateData::inst().notices() = {"城主归来", "活动开启"};
    show();
    polled(1);
    ASSERT_TRUE(GameTimer::getInstance().hasTimer(Main::POLL_TIMER));
    ASSERT_TRUE(GameTimer::getInstance().hasTimer(Main::NOTICE_TIMER));
    ASSERT_EQ(dots(main->frontUI(), "skillBtn"), 1);
    ASSERT_EQ(marquee().size(), 1u);
    // Both are set away from their resting values so that a reset can be seen.
    UIManager::inst().currentChooseRaidId = 2002;
    UIManager::inst().currentChooseRaidType = EctypePanel::ELITE;
    turn([&] { main->destroy(); });
    EXPECT_EQ(UIManager::inst().currentChooseRaidId, 0) << "the next account's dungeon opens on this one's chapter";
    EXPECT_EQ(UIManager::inst().currentChooseRaidType, EctypePanel::NORMAL);
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(Main::POLL_TIMER));
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(Main::NOTICE_TIMER));
    EXPECT_TRUE(ItemCenter::inst().itemIdDic.empty());
    for (const char* part : {"skillBtn", "socialBtn", "homePageBtn"}) EXPECT_EQ(dots(main->frontUI(), part), 0) << part;
    for (const char* part : {"city_1003", "city_1004", "giftBtn"}) EXPECT_EQ(dots(main->midUI(), part), 0) << part;
    EXPECT_TRUE(head()->url().empty()) << "the head stays until the next account's has loaded";
    EXPECT_FALSE(head()->content().pixels());
    EXPECT_TRUE(marquee().empty());
    EXPECT_TRUE(UpdateData::inst().notices().empty()) << "the next account would see this account's notice";
    for (const auto& child : main->children()) EXPECT_FALSE(child.as<NoticePanel>()) << "the notice dialog stays";
    // Six seconds would hold two more polls if the timer still ran, and the pump gives a stray
    // request the chance to arrive.
    seconds(6);
    pumpUntil([] { return true; });
    EXPECT_EQ(gateway.count(), 1u);
}

TEST_F(MainTest, NoticesCrossTheTopOneTickApartInTheOrderTheyCame) {
    UpdateData::inst().notices() = {"城主<归来>", "活动开启"};
    show();
    // The first notice starts with the show itself, without waiting out a notice period.
    EXPECT_EQ(marquee(), std::vector<std::string>{"城主<归来>"}) << "a server's text is shown as it is, not read";
    seconds(4);
    shot("worldMapNotice");
    seconds(Main::NOTICE_SECONDS);
    step(FRAME);
    EXPECT_EQ(marquee(), std::vector<std::string>{"活动开启"});
    seconds(Main::NOTICE_SECONDS);
    step(FRAME);
    EXPECT_TRUE(marquee().empty());
}

// Between changes the map paints nothing: polls that bring no news are not drawn, and a change is drawn once.
TEST_F(MainTest, TheIdleMapPaintsOnlyWhenSomethingChanges) {
    show();
    polled(1);
    runFrames();
    // One second lets what the show started settle before the frame count is taken as the
    // baseline.
    seconds(1);
    int settled = surface->frames();
    seconds(3);
    polled(2);
    seconds(3);
    polled(3);
    EXPECT_EQ(surface->frames(), settled) << "an idle map painted frames";

    turn([] { RoleData::inst().setSilver(6000); });
    seconds(1);
    EXPECT_EQ(surface->frames(), settled + 1);
}
