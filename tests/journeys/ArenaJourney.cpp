#include <functional>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/FightingManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/arena/ArenaCell.h"
#include "game/view/panel/arena/ArenaPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// A level-45 swordsman with 25 yuanbao, past the newbie guide's last module.
nlohmann::json player() {
    nlohmann::json game = battles::hero(45, 1001);
    game["roleData"]["guideId"] = 99;
    game["roleData"]["gold"] = 25;
    return game;
}

}  // namespace

// The arena from its city on the world map: the challenge list, the top list and the rewards, a challenge fought
// and a bought one.
class ArenaJourney : public Journey {
protected:
    static Ref<ArenaPanel> arena() { return UIManager::inst().getCurOpenPanel().as<ArenaPanel>(); }
    void openArena() {
        play().tap("city_1004").until("ArenaPanelNew");
        settle();
        play().wait(300);
        ASSERT_TRUE(arena());
    }
    static std::vector<Ref<DisplayObject>> rows() { return arena()->list()->content(); }
    static std::string rowText(const Ref<DisplayObject>& row, const char* part) {
        auto clip = row.as<Clip>();
        if (auto cell = row.as<ArenaCell>()) clip = cell->skin();
        return clip->part<TextField>(part)->text();
    }
    void tapTab(int tab) {
        play().tap("ArenaPanelNew/tapBtn_" + std::to_string(tab));
        settle();
        play().wait(300);
    }
    // The account's stored game, changed and put back.
    void change(const std::function<void(nlohmann::json&)>& how) {
        auto base = gateway->url().substr(0, gateway->url().find("/gateway"));
        auto game = nlohmann::json::parse(httplib::Client(base).Get("/practice/state?account=player")->body);
        how(game);
        state(game.dump());
    }
};

TEST_F(ArenaJourney, TheCityOpensTheChallengesBestRankFirstAndEachTabShowsItsOwnList) {
    enterPolled(player());
    play().until(
        [] {
            auto city = Main::instance()->midUI()->part<Clip>("city_1004");
            auto top = city->childAt(city->numChildren() - 1).as<Clip>();
            return top && top->symbol() == "helpPoint";
        },
        "the arena city's dot while challenges are left");
    openArena();
    ASSERT_EQ(rows().size(), 6u);
    int titled = 0, last = 0;
    for (const auto& row : rows()) {
        int rank = std::stoi(rowText(row, "arenaRank").substr(std::string("排名：").size()));
        EXPECT_GT(rank, last);
        last = rank;
        if (rowText(row, "lev").rfind("战斗力： ", 0) != 0) ++titled;
    }
    EXPECT_EQ(titled, 1);
    EXPECT_EQ(play().textOf("ArenaPanelNew/generalText"), "5");
    EXPECT_EQ(play().textOf("ArenaPanelNew/myRank"), "41");
    EXPECT_NE(play().textOf("ArenaPanelNew/warPower").find("战力   "), std::string::npos);
    shot("arena.png");

    // A list given out of order is shown by rank.
    auto entry = [](int rank) {
        return nlohmann::json{{"level", 30},
                              {"roleName", "甲" + std::to_string(rank)},
                              {"informationName", "0"},
                              {"rank", rank},
                              {"job", 1002},
                              {"sex", 2},
                              {"roleId", 900001},
                              {"enterprise", 1234}};
    };
    nlohmann::json scripted = {
        {"command", "ARENA_ROLE_INFO"},
        {"action", "reply"},
        {"data", {{"rankList", {entry(7), entry(3), entry(12)}}, {"rankCounts", 2}, {"rankNum", 20}}}};
    next(scripted.dump());
    play().tap("ArenaPanelNew/freshBtn");
    settle();
    play().wait(300);
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rowText(rows()[0], "arenaRank"), "排名：3");
    EXPECT_EQ(rowText(rows()[1], "arenaRank"), "排名：7");
    EXPECT_EQ(rowText(rows()[2], "arenaRank"), "排名：12");
    EXPECT_EQ(rowText(rows()[0], "arenaName"), "甲3    Lv.30");

    // The top list, with the refresh button hidden.
    tapTab(2);
    EXPECT_FALSE(play().shows("ArenaPanelNew/freshBtn"));
    ASSERT_EQ(rows().size(), 5u);
    EXPECT_EQ(rowText(rows()[0], "enterprise").rfind("战斗力: ", 0), 0u);
    shot("arena-top.png");

    // The rewards, one row a place.
    tapTab(3);
    EXPECT_EQ(rows().size(), 10u);
    play().wait(700);
    shot("arena-rewards.png");

    // Tapping the challenge tab asks again.
    tapTab(1);
    EXPECT_TRUE(play().shows("ArenaPanelNew/freshBtn"));
    EXPECT_EQ(rows().size(), 6u);
}

// The power answers first and lifts the wait indicator while the list is still out: the rewards tab shown
// meanwhile keeps its rows when the list lands.
TEST_F(ArenaJourney, TheRewardTabStaysWhenADelayedListLands) {
    enterPolled(player());
    next(R"({"command": "ARENA_ROLE_INFO", "action": "delay", "ms": 2500})");
    play().tap("city_1004").until("ArenaPanelNew");
    play().until([&] { return play().textOf("ArenaPanelNew/warPower").find("战力") != std::string::npos; },
                 "the combat power");
    tapTab(3);
    ASSERT_EQ(rows().size(), 10u);
    settle();
    play().wait(500);
    EXPECT_EQ(arena()->tab(), ArenaPanel::REWARDS);
    EXPECT_EQ(rows().size(), 10u);
    EXPECT_EQ(play().textOf("ArenaPanelNew/generalText"), "5") << "the counts come all the same";
}

TEST_F(ArenaJourney, WithNoneLeftAChallengeIsBoughtForTenYuanbaoThenFoughtAndTheArenaComesBack) {
    enterPolled(player());
    openArena();
    play().tap("ArenaPanelNew/bg/closeBtn");
    settle();
    change([](nlohmann::json& game) { game["arena"]["used"] = 5; });
    openArena();
    EXPECT_EQ(play().textOf("ArenaPanelNew/generalText"), "0");
    auto button = [] { return rows().front().as<ArenaCell>()->skin()->part<Clip>("arenaBtn"); };

    // Cancel sends nothing.
    play().tap(*button()).until("cancelBtn");
    EXPECT_NE(play().tree().find("是否花费10元宝购买一次挑战？"), std::string::npos);
    play().tap("cancelBtn").wait(300);
    EXPECT_EQ(last("RANK_BUY_COUNTS"), "");

    // A refused purchase changes nothing and fights nothing.
    next(R"({"command": "RANK_BUY_COUNTS", "action": "refuse", "code": 1001})");
    play().tap(*button()).until("okBtn").tap("okBtn");
    settle();
    play().wait(300);
    EXPECT_EQ(RoleData::inst().gold(), 25);
    EXPECT_TRUE(arena());
    EXPECT_FALSE(FightingManager::inst().panel());

    // Bought: the arena closes for the battle and opens again after it on a fresh list.
    play().tap(*button()).until("okBtn").tap("okBtn");
    play().until([] { return bool(FightingManager::inst().panel()); }, "the arena battle");
    EXPECT_EQ(RoleData::inst().gold(), 15);
    EXPECT_FALSE(UIManager::inst().getCurOpenPanel());
    shot("arena-battle.png");
    for (int i = 0; i < 8 && !play().shows(battles::QUIT); ++i) play().wait(30000);
    play().until(battles::QUIT).tap(battles::QUIT).until("ArenaPanelNew");
    settle();
    play().wait(300);
    ASSERT_TRUE(arena());
    EXPECT_EQ(play().textOf("ArenaPanelNew/generalText"), "0") << "the bought challenge is used";
    EXPECT_EQ(rows().size(), 6u);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(ArenaJourney, OpeningAndClosingTheArenaTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player());
    expectRoundsLeaveNothing([&] {
        play().tap("city_1004");
        settle();
        play().tap("ArenaPanelNew/tapBtn_2");
        settle();
        play().tap("ArenaPanelNew/tapBtn_3");
        play().tap("ArenaPanelNew/bg/closeBtn");
    });
}

// Random taps from the arena while the gateway misbehaves end back on the world map with nothing gone wrong.
TEST_F(ArenaJourney, TheMonkeyFindsItsWayBackFromTheArenaAgainstFaults) {
    enterPolled(player());
    openArena();
    play().monkey(7, 0);
    EXPECT_FALSE(arena());
    openArena();
    faults(7);
    play().monkey(7, 60);
    EXPECT_FALSE(arena());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
