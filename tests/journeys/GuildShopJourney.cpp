#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/FightingManager.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/union/BossView.h"
#include "game/view/panel/union/InstanceView.h"
#include "game/view/panel/union/ShopView.h"
#include "game/view/panel/union/UnionBasePanel.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The game's day, which turns at midnight of UTC+8, as the gateway counts it.
long long today() { return (nowMs() + 8LL * 3600 * 1000) / (24LL * 3600 * 1000); }

// The instance view on the guild window's own skin, where the window would lay it, opened and closed as a panel:
// the window never shows the instance tab, so nothing in the game reaches this view by taps.
class InstanceHost : public Sprite {
public:
    InstanceHost() {
        auto frame = addChild(Library::current().create("unionBase"));
        for (int tab = 1; tab <= 5; ++tab) frame->part<Clip>("btn" + std::to_string(tab))->setVisible(false);
        view_ = addChild(make<InstanceView>());
        view_->setPosition(26, 146);
        close_ = make<SoundButton>(frame->part<Clip>("bg")->part<Clip>("closeBtn"));
        close_->on(MouseEvent::CLICK, this, &InstanceHost::onClose);
    }
    const Ref<InstanceView>& view() const { return view_; }

private:
    void onClose() { UIManager::inst().openPanelInMain<InstanceHost>(true); }
    Ref<InstanceView> view_;
    Ref<SoundButton> close_;
};

// A level-40 swordsman past the newbie guide, the one member of 听雨楼 (a level-2 guild led by 白衣), with 100
// yuanbao, 100 vouchers, 10000 silver and 500 contribution, whose guild boss has lost 1234 of its 100000 to the
// first of 18 fighters and less to each other; `day` holds today's counts.
nlohmann::json member(nlohmann::json day = nlohmann::json::object(), nlohmann::json legion = nlohmann::json::object()) {
    nlohmann::json game = battles::hero(40, 200105);
    game["roleData"].update(
        {{"gold", 100}, {"bindGold", 100}, {"silver", 10000}, {"legionId", 4}, {"position", 0}, {"guideId", 99}});
    nlohmann::json damages = nlohmann::json::array();
    for (int i = 0; i < 18; ++i) damages.push_back({{"name", "侠客" + std::to_string(i)}, {"damage", 1234 - 50 * i}});
    day["day"] = today();
    nlohmann::json self = {{"roleId", game["roleData"]["roleId"]},
                           {"name", game["roleData"]["name"]},
                           {"level", 40},
                           {"job", 1001},
                           {"sex", 1},
                           {"position", 0},
                           {"goldCount", 0},
                           {"goldContribute", 0},
                           {"silverCount", 0},
                           {"silverContribute", 0}};
    nlohmann::json guild = {{"legionId", 4},
                            {"name", "听雨楼"},
                            {"level", 2},
                            {"contribution", 500},
                            {"experience", 0},
                            {"material", 0},
                            {"notice", ""},
                            {"leaderName", "白衣"},
                            {"members", nlohmann::json::array({self})},
                            {"day", day},
                            {"boss", {{"healthPointMax", 100000}, {"damageList", damages}}}};
    guild.update(legion);
    game["legion"] = guild;
    return game;
}

}  // namespace

// The guild window's shop and boss tabs, reached from the social chooser, and the instance view, against the
// practice gateway.
class GuildShopJourney : public BattleJourney {
protected:
    static Ref<UnionBasePanel> window() { return UIManager::inst().getCurOpenPanel().as<UnionBasePanel>(); }
    /// From the world map to the guild window, whose information view reads the guild.
    void openWindow() {
        tapGuildButton().until("unionInfo");
        settle();
        play().wait(300);
    }
    /// The window's view of the tab, opened from the world map.
    template <class View>
    Ref<View> open(const std::string& tab) {
        openWindow();
        play().tap("unionBase/" + tab);
        settle();
        play().wait(500);
        return window() ? window()->view().as<View>() : nullptr;
    }
    Ref<ShopView> openShop() { return open<ShopView>("btn3"); }
    Ref<BossView> openBoss() { return open<BossView>("btn5"); }
    void closeWindow() { play().tap("unionBase/bg/closeBtn").wait(300); }
    /// The instance view, built in its own frame once the window has read the guild, whose level opens missions.
    Ref<InstanceView> openInstance() {
        openWindow();
        closeWindow();
        UIManager::inst().openPanelInMain<InstanceHost>();
        settle();
        play().wait(500);
        auto host = UIManager::inst().getCurOpenPanel().as<InstanceHost>();
        return host ? host->view() : nullptr;
    }
    static Ref<Clip> row(const CustomList& list, std::size_t n) { return list.content().at(n).as<Clip>(); }
    void scrollTo(const CustomList& list, double by) {
        auto top = Kelvo::app()->globalToLocal(list.localToGlobal({300, 460}));
        play().drag(top.x, top.y, top.x, top.y - by).wait(500);
    }
    void buy(const Clip& shown) {
        play().tap(*shown.part<Clip>("buyBtn")).until("AlertFrame").tap("AlertFrame/okBtn");
        settle();
        play().wait(300);
    }
};

TEST_F(GuildShopJourney, TheShopShowsEveryKindAndAContributionPurchaseMovesOnlyTheBar) {
    enterPolled(member());
    auto shop = openShop();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->list()->content().size(), 12u);
    EXPECT_EQ(textIn(*shop->bar(), "rusNum"), "500");
    shot("guild-shop.png");

    // Goods record, name, price of the lot, pieces, picture, whether it bears the fragment badge.
    struct Case {
        std::size_t row;
        const char* name;
        const char* price;
        const char* num;
        const char* picture;
        bool badge;
    };
    const Case cases[] = {{0, "灵石", "100", "5", "assets/icon/item/10002.png", false},
                          {1, "紫金冠", "300", "1", "assets/icon/equip/3403.png", false},
                          {5, "青锋剑碎片", "90", "3", "assets/icon/equip/3102.png", true},
                          {9, "朱雀卡", "500", "1", "assets/icon/card/4003.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = row(*shop->list(), c.row);
        EXPECT_EQ(textIn(*shown, "itsname"), c.name);
        EXPECT_EQ(textIn(*shown, "price"), c.price);
        auto grid = shown->part<Clip>("grid");
        EXPECT_EQ(textIn(*grid, "num"), c.num);
        EXPECT_EQ(pictureIn(*grid), c.picture);
        EXPECT_EQ(bool(grid->findPart<Clip>("fragmentIcon")) || grid->numChildren() > 4, c.badge);
    }
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_EQ(row(*shop->list(), k)->part<Clip>("bg")->currentFrame(), k % 2 == 0 ? 1 : 2) << k;

    // A goods picture opens a look-only tip; a card's opens none.
    play().tap(*row(*shop->list(), 0)->part<Clip>("grid")).wait(500);
    EXPECT_EQ(TipManager::getInstance().openCount(), 1);
    shot("guild-shop-tip.png");
    TipManager::getInstance().closeAll();
    play().wait(300);

    // Paid in contribution: the question names the lot in its currency, and only the bar moves.
    auto first = row(*shop->list(), 0);
    play().tap(*first->part<Clip>("buyBtn")).until("AlertFrame");
    EXPECT_NE(play().textOf("AlertFrame/txt").find("是否购买灵石,需消耗100个人贡献度?"), std::string::npos);
    play().tap("AlertFrame/okBtn");
    play().untilText(ShopView::BOUGHT);
    settle();
    play().wait(300);
    EXPECT_EQ(textIn(*shop->bar(), "rusNum"), "400");
    EXPECT_EQ(shop->contribution(), 400);
    EXPECT_EQ(RoleData::inst().gold(), 100);
    EXPECT_EQ(RoleData::inst().bindGold(), 100);
    EXPECT_EQ(RoleData::inst().silver(), 10000);
    EXPECT_NE(row(*shop->list(), 0), first) << "the list was not rebuilt";

    // Paid in silver, in yuanbao and in vouchers, further down.
    buy(*row(*shop->list(), 2));
    EXPECT_EQ(RoleData::inst().silver(), 5000);
    scrollTo(*shop->list(), 400);
    shot("guild-shop-goods.png");
    buy(*row(*shop->list(), 3));
    EXPECT_EQ(RoleData::inst().gold(), 70);
    scrollTo(*shop->list(), 400);
    buy(*row(*shop->list(), 4));
    EXPECT_EQ(RoleData::inst().bindGold(), 60);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildShopJourney, AFullBagOrAFailedPurchaseChangesNothingAndALateOneStillPays) {
    enterPolled(member());
    auto shop = openShop();
    ASSERT_TRUE(shop);
    auto first = row(*shop->list(), 0);

    next(R"({"command": "LEGION_SHOP_BUY", "action": "reply", "data": {"equipAndItemMaxData": {"itemMax": true}}})");
    play().tap(*first->part<Clip>("buyBtn")).until("AlertFrame").tap("AlertFrame/okBtn");
    play().untilText(ShopView::FULL_BAG);
    settle();
    play().wait(300);
    EXPECT_EQ(row(*shop->list(), 0), first) << "a full bag reloaded the list";
    EXPECT_EQ(textIn(*shop->bar(), "rusNum"), "500");
    shot("guild-shop-full.png");

    for (const std::string& answer :
         {std::string(R"("action": "refuse", "code": 1651)"),
          std::string(R"("action": "reply", "data": {"sellType": 4, "resource": [1]})"),
          std::string(R"("action": "reply", "data": {"sellType": 9, "resource": 1})"),
          std::string(R"("action": "reply", "data": {"equipAndItemMaxData": {"itemMax": "yes"}})"),
          R"("action": "reply", "data": {"sellType": 4, "resource": ")" + std::string(10000, '9') + R"("})"}) {
        SCOPED_TRACE(answer.substr(0, 60));
        next(R"({"command": "LEGION_SHOP_BUY", )" + answer + "}");
        buy(*first);
        EXPECT_EQ(row(*shop->list(), 0), first);
        EXPECT_EQ(textIn(*shop->bar(), "rusNum"), "500");
    }

    // A yuanbao purchase whose answer comes after the window was closed still sets the balance (while the answer
    // is awaited no tap goes through, so the window is closed as its button closes it).
    scrollTo(*shop->list(), 400);
    next(R"({"command": "LEGION_SHOP_BUY", "action": "delay", "ms": 2500})");
    play().tap(*row(*shop->list(), 3)->part<Clip>("buyBtn")).until("AlertFrame").tap("AlertFrame/okBtn").wait(300);
    UIManager::inst().openPanelInMain<UnionBasePanel>(true);
    settle();
    EXPECT_FALSE(window());
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 70);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildShopJourney, TheBossShowsItsHealthAndSharesAndABoughtFightBringsTheChallengeBack) {
    enterPolled(member({{"bossCount", 2}, {"buyBuffCount", 0}}));
    auto boss = openBoss();
    ASSERT_TRUE(boss);
    auto skin = boss->skin();
    ASSERT_EQ(boss->list()->content().size(), 15u);
    EXPECT_EQ(textIn(*row(*boss->list(), 0), "txt1"), "1");
    EXPECT_EQ(textIn(*row(*boss->list(), 0), "txt2"), "侠客0");
    EXPECT_EQ(textIn(*row(*boss->list(), 0), "txt3"), "1.3%");
    EXPECT_EQ(textIn(*row(*boss->list(), 14), "txt3"), "0.6%");
    // 18 fighters dealt 18 × 1234 − 50 × 153 = 14562 of 100000.
    EXPECT_NEAR(skin->part<Clip>("bar")->part<DisplayObject>("bar")->width(), 129 * 0.85438, 0.5);
    EXPECT_EQ(textIn(*skin, "bloodTxt"), "85%");
    EXPECT_EQ(textIn(*skin, "rusNum"), "1");
    EXPECT_EQ(textIn(*skin, "buffTxt"), BossView::buffText(0));
    EXPECT_TRUE(boss->challengeBtn()->visible());
    EXPECT_FALSE(boss->buyBtn()->visible());
    shot("guild-boss.png");

    // The last free fight plays over the view, which asks again at once.
    play().tap(*boss->challengeBtn()->display()).until([&] { return bool(battle()); }, "the boss battle");
    EXPECT_EQ(nlohmann::json::parse(last("BATTLE"))["type"], 3);
    settle();
    play().wait(300);
    EXPECT_EQ(textIn(*skin, "rusNum"), "0");
    EXPECT_FALSE(boss->challengeBtn()->visible());
    ASSERT_TRUE(boss->buyBtn()->visible());
    for (int i = 0; i < 8 && !play().shows(battles::QUIT); ++i) play().wait(30000);
    play().until(battles::QUIT).tap(battles::QUIT);
    play().until([] { return !FightingManager::inst().panel(); }, "the battle's end");
    play().wait(500);
    ASSERT_TRUE(UIManager::inst().getCurOpenPanel());

    // A refused or garbled purchase leaves the buttons; OK buys a fight for 10 yuanbao and the challenge is back.
    for (const char* answer : {R"("action": "refuse", "code": 1655)",
                               R"("action": "reply", "data": {"buyCount": 1, "bossCount": -2, "gold": 90})"}) {
        next(R"({"command": "BUY_LEGION_BOSS_COUNTS", )" + std::string(answer) + "}");
        play().tap(*boss->buyBtn()->display()).until("AlertFrame").tap("AlertFrame/okBtn");
        settle();
        play().wait(300);
        EXPECT_EQ(RoleData::inst().gold(), 100) << answer;
        EXPECT_TRUE(boss->buyBtn()->visible()) << answer;
    }
    play().tap(*boss->buyBtn()->display()).until("AlertFrame");
    EXPECT_NE(play().textOf("AlertFrame/txt").find(BossView::BUY_QUESTION), std::string::npos);
    play().tap("AlertFrame/okBtn");
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 90);
    EXPECT_TRUE(boss->challengeBtn()->visible());
    EXPECT_TRUE(boss->challengeBtn()->enabled());
    EXPECT_FALSE(boss->buyBtn()->visible());
    EXPECT_EQ(textIn(*skin, "rusNum"), "1");

    // Three attack bonuses: the text ends in 60% and the button is spent.
    for (int n = 1; n <= 3; ++n) {
        play().tap(*boss->buffBtn()->display()).until("AlertFrame").tap("AlertFrame/okBtn");
        settle();
        play().wait(300);
    }
    EXPECT_EQ(textIn(*skin, "buffTxt"), "可获得攻击buff加成  60%");
    EXPECT_FALSE(boss->buffBtn()->enabled());
    EXPECT_EQ(RoleData::inst().gold(), 60);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildShopJourney, AllFightsBoughtOrABossShutLeavesTheControlsInert) {
    // Every fight used and bought: the challenge shows, disabled.
    enterPolled(member({{"bossCount", 3}, {"buyCount", 3}, {"buyBuffCount", 1}}));
    auto boss = openBoss();
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->challengeBtn()->visible());
    EXPECT_FALSE(boss->challengeBtn()->enabled());
    EXPECT_FALSE(boss->buyBtn()->visible());
    EXPECT_EQ(textIn(*boss->skin(), "buffTxt"), "可获得攻击buff加成  20%");
    closeWindow();

    // A shut boss, with a boss of no health: every share reads 0% and no control answers a tap.
    auto game = member({{"bossCount", 0}}, {{"bossClosed", true}, {"boss", {{"healthPointMax", 0}}}});
    game["legion"]["boss"]["damageList"] = {{{"name", "侠客"}, {"damage", 500}}};
    state(game.dump());
    boss = openBoss();
    ASSERT_TRUE(boss);
    ASSERT_EQ(boss->list()->content().size(), 1u);
    EXPECT_EQ(textIn(*row(*boss->list(), 0), "txt3"), "0%");
    EXPECT_FALSE(boss->challengeBtn()->enabled());
    EXPECT_FALSE(boss->buffBtn()->enabled());
    EXPECT_FALSE(boss->buyBtn()->visible());
    shot("guild-boss-shut.png");
    play().tap(*boss->challengeBtn()->display()).tap(*boss->buffBtn()->display()).wait(500);
    EXPECT_FALSE(play().shows("AlertFrame"));
    EXPECT_FALSE(battle());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildShopJourney, SevenMissionsMakeTwoPagesAndAnOpenOneIsEnteredAndFought) {
    enterPolled(member());
    auto instance = openInstance();
    ASSERT_TRUE(instance);
    ASSERT_EQ(instance->list()->content().size(), 2u);
    EXPECT_EQ(instance->missions().size(), 7u);
    EXPECT_EQ(textIn(*instance->skin(), "leftTimes"), "剩余挑战次数：3");
    auto first = row(*instance->list(), 0), second = row(*instance->list(), 1);
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        auto grid = first->part<Clip>("grid" + std::to_string(slot));
        bool open = slot < 3;
        EXPECT_EQ(grid->part<Clip>("btn")->visible(), open);
        EXPECT_EQ(grid->part<Clip>("txt")->visible(), open);
        EXPECT_EQ(grid->part<DisplayObject>("lock")->visible(), !open);
        EXPECT_EQ(second->part<Clip>("grid" + std::to_string(slot))->visible(), slot == 0);
    }
    EXPECT_EQ(first->part<Clip>("grid0")->part<Clip>("txt")->part<TextField>("txt")->text(), "秘境入口");
    EXPECT_TRUE(second->part<Clip>("grid0")->part<DisplayObject>("lock")->visible());
    shot("guild-instance.png");

    // A refused entry sends no fight; an open mission is entered and fought, and counts for the run.
    RoleData::inst().legionRaidCount = 0;
    next(R"({"command": "LEGION_RAID_ENTER", "action": "refuse", "code": 1659})");
    play().tap(*first->part<Clip>("grid1")->part<Clip>("btn"));
    settle();
    play().wait(300);
    EXPECT_EQ(last("BATTLE"), "");
    EXPECT_EQ(RoleData::inst().legionRaidCount, 0);
    play().tap(*first->part<Clip>("grid1")->part<Clip>("btn")).until([&] { return bool(battle()); }, "the battle");
    EXPECT_EQ(nlohmann::json::parse(last("LEGION_RAID_ENTER"))["cfgRaidMissionId"], 400102);
    auto fight = nlohmann::json::parse(last("BATTLE"));
    EXPECT_EQ(fight["type"], 2);
    EXPECT_EQ(fight["battleType"], 1);
    EXPECT_EQ(RoleData::inst().legionRaidCount, 1);
    EXPECT_EQ(textIn(*instance->skin(), "leftTimes"), "剩余挑战次数：2");
    for (int i = 0; i < 8 && !play().shows(battles::QUIT); ++i) play().wait(30000);
    play().until(battles::QUIT).tap(battles::QUIT);
    play().until([] { return !FightingManager::inst().panel(); }, "the battle's end");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildShopJourney, AGuildWithoutItsLevelRowOpensNoMissionAndCountsNothing) {
    enterPolled(member({}, {{"level", 0}}));
    auto instance = openInstance();
    ASSERT_TRUE(instance);
    EXPECT_EQ(textIn(*instance->skin(), "leftTimes"), "");
    auto first = row(*instance->list(), 0);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_TRUE(first->part<Clip>("grid" + std::to_string(slot))->part<DisplayObject>("lock")->visible()) << slot;
}

TEST_F(GuildShopJourney, OpeningTheWindowOnTheShopAndTheBossTwoHundredTimesLeavesNothingAlive) {
    enterPolled(member());
    expectRoundsLeaveNothing([&] {
        play().tap("socialBtn").tap("socialChoice/unionBtn");
        settle();
        for (const char* tab : {"unionBase/btn3", "unionBase/btn5"}) {
            play().tap(tab);
            settle();
        }
        play().tap("unionBase/bg/closeBtn");
    });
}

TEST_F(GuildShopJourney, TheMonkeyComesBackFromEachTabWhileTheGatewayMisbehaves) {
    enterPolled(member());
    // The monkey roams the whole window, and may leave the guild from the members tab: the account is put back
    // in it before the next tab, and a world poll brings the guild back to the hero.
    auto rejoin = [&] {
        state(member().dump());
        play().until([] { return RoleData::inst().legionId == 4; }, "the guild back");
    };
    faults(23);
    openShop();
    play().monkey(23, 40);
    EXPECT_FALSE(window());
    rejoin();
    openBoss();
    play().monkey(29, 40);
    EXPECT_FALSE(window());
    rejoin();
    openInstance();
    play().monkey(31, 40);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
