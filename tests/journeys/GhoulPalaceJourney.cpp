#include <set>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/FightingManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/ghoulPalace/GhoulPalacePanel.h"

// The ghoul palace from the activity hub's banner: the five moves of a reset with whatever they meet, a monster
// escaped from and one fought, and the refusal of a sixth move.
class GhoulPalaceJourney : public Journey {
protected:
    /// A level-20 swordsman halfway through his level, through the guide, new to the palace.
    static nlohmann::json player() {
        nlohmann::json game = battles::hero(20, 1001);
        game["roleData"]["guideId"] = GUIDE_DONE;
        game["hero"]["experience"] = 12000;
        return game;
    }
    static Ref<GhoulPalacePanel> palace() { return UIManager::inst().specialPanel.as<GhoulPalacePanel>(); }
    void openPalace() {
        play().tap("homePageBtn").until("activityPanel").wait(300);
        auto hub = UIManager::inst().getCurOpenPanel().as<ActivityPanel>();
        ASSERT_TRUE(hub);
        play().tap(*hub->tiles()[1]).until("ghoulPalace").wait(300);
        ASSERT_TRUE(palace());
    }
    void move(const char* door = "btn2") {
        play().tap(std::string("ghoulPalace/btnList_1/") + door);
        settle();
        play().wait(300);
    }
    /// Lets the reset come: the gateway gives the moves back, and the poll tells the client.
    void resetMoves() {
        std::string base = gateway->url().substr(0, gateway->url().find("/gateway"));
        auto answer = httplib::Client(base).Get("/practice/state?account=player");
        ASSERT_TRUE(answer);
        auto game = nlohmann::json::parse(answer->body);
        game["ghoul"]["reset"] = game["ghoul"]["reset"].get<long long>() - 1;
        state(game.dump());
        play().until([] { return RoleData::inst().zombieCount == 0; }, "the moves given back");
    }
    std::string text(const std::string& path) { return play().textOf(path); }
};

TEST_F(GhoulPalaceJourney, FiveMovesMeetEveryKindOfEventThenTheSixthIsRefused) {
    enterPolled(player());
    openPalace();
    EXPECT_EQ(text("ghoulPalace/leftTime"), "剩余次数：5");
    shot("ghoul.png");

    // What each move met shows in what the player holds, or in the monster standing in the door.
    std::set<int> met;
    for (int used = 1; used <= GhoulPalacePanel::MOVES; ++used) {
        std::size_t things = ItemCenter::inst().equipmentIdDic.size();
        std::int32_t points = RoleData::inst().skillPoint, level = HeroDataNew::inst().level();
        std::int32_t experience = HeroDataNew::inst().experience();
        move(used % 2 ? "btn1" : "btn3");
        EXPECT_EQ(text("ghoulPalace/leftTime"), "剩余次数：" + std::to_string(GhoulPalacePanel::MOVES - used));
        if (palace()->scene() == GhoulPalacePanel::ENCOUNTER) {
            if (met.insert(GhoulPalacePanel::MONSTER).second) shot("ghoul-monster.png");
            // Escaping plays nothing.
            play().tap("ghoulPalace/btnList_2/escapeBtn").wait(1000);
            EXPECT_FALSE(FightingManager::inst().panel());
            EXPECT_EQ(palace()->scene(), GhoulPalacePanel::MOVING);
        } else if (ItemCenter::inst().equipmentIdDic.size() > things) {
            if (met.insert(GhoulPalacePanel::ITEMS).second) shot("ghoul-items.png");
        } else if (RoleData::inst().skillPoint > points) {
            met.insert(GhoulPalacePanel::SKILL_POINTS);
        } else if (HeroDataNew::inst().experience() != experience || HeroDataNew::inst().level() != level) {
            met.insert(GhoulPalacePanel::EXPERIENCE);
        }
    }
    EXPECT_EQ(met, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(HeroDataNew::inst().level(), 21) << "the experience met raised the level";

    std::string lastMove = last("ZOMBIE_EVENT");
    play().tap("ghoulPalace/btnList_1/btn2").untilText("移动次数已用完，待重置后再挑战！");
    EXPECT_EQ(last("ZOMBIE_EVENT"), lastMove) << "a sixth move asks nothing";
    shot("ghoul-spent.png");

    play().tap("ghoulPalace/infoBtn").until("AlertFrame").wait(300);
    shot("ghoul-rules.png");
}

TEST_F(GhoulPalaceJourney, AMonsterFoughtPlaysItsBattleAndLandsBackInThePalace) {
    enterPolled(player());
    openPalace();
    for (int used = 1; used <= GhoulPalacePanel::MOVES && palace()->scene() != GhoulPalacePanel::ENCOUNTER; ++used)
        move();
    ASSERT_EQ(palace()->scene(), GhoulPalacePanel::ENCOUNTER) << "five moves of a reset meet a monster";
    play()
        .tap("ghoulPalace/btnList_2/fightBtn")
        .until([] { return bool(FightingManager::inst().panel()); }, "the ghoul battle");
    play().until(battles::QUIT).tap(battles::QUIT).until([] { return !FightingManager::inst().panel(); }, "the end");
    play().wait(500);
    EXPECT_TRUE(play().shows("ghoulPalace")) << "the palace lay under the battle";
    EXPECT_EQ(palace()->scene(), GhoulPalacePanel::MOVING);

    // A reset later the palace shows its moves back once it is opened again.
    resetMoves();
    play().tap("ghoulPalace/backBtn").wait(300);
    EXPECT_FALSE(palace());
    openPalace();
    EXPECT_EQ(text("ghoulPalace/leftTime"), "剩余次数：5");
}

TEST_F(GhoulPalaceJourney, OpeningAndClosingThePalaceTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player());
    expectRoundsLeaveNothing([&] {
        play().tap("homePageBtn");
        play().tap(*UIManager::inst().getCurOpenPanel().as<ActivityPanel>()->tiles()[1]);
        play().tap("ghoulPalace/backBtn");
    });
    EXPECT_FALSE(palace());
}

// Random play from inside the palace while the gateway misbehaves now and then leaves no error behind.
TEST_F(GhoulPalaceJourney, RandomPlayInThePalaceAgainstFaultsFindsTheWayBack) {
    enterPolled(player());
    openPalace();
    faults(17);
    play().monkey(17, 80);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
