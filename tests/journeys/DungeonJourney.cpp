#include "Journey.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/ectype/AlertPanel.h"
#include "game/view/panel/ectype/EctypePanel.h"

namespace {

// A warrior of level 12 who has cleared nothing yet, past the newbie guide.
constexpr const char* GAME = R"({
  "roleData": {"roleId": 700002, "name": "青衣", "sex": 1, "missionId": 0, "raidCount": 3, "guideId": 99},
  "hero": {"heroId": 9, "job": 1001, "level": 12, "experience": 0}
})";

// Where the strip shows the second chapter, and where a mission of column 1, row 3 has its seal.
constexpr double SECOND_CHAPTER_X = 332, CHAPTER_Y = 77;
constexpr double SEAL_X = 98, SEAL_Y = 744;

}  // namespace

// The road from the world map into a dungeon battle, through the practice gateway.
class DungeonJourney : public Journey {
protected:
    DungeonJourney() {
        state(GAME);
        play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);
    }

    Ref<EctypePanel> dungeon() const { return Main::instance()->ectypePanel(); }
};

TEST_F(DungeonJourney, TheDungeonCityOpensTheFirstChapterWhoseMissionDialogStartsAFight) {
    next(R"({"command": "RAID_STARS", "action": "reply", "data": {"star": [2], "canGot": false}})");
    play().tap("city_1003").until("ectypePanelMc");
    settle();
    EXPECT_EQ(dungeon()->currentRaidId, 2001);
    EXPECT_NE(last("RAID_STARS").find(R"("cfgRaidId":2001)"), std::string::npos) << last("RAID_STARS");
    play().until([&] { return dungeon()->missionIcons().size() == 5; }, "the chapter's five missions");
    play().wait(500);
    shot("dungeon.png");

    next(R"({"command": "RAID_STARS", "action": "reply", "data": {"star": [], "canGot": false}})");
    play().tap(SECOND_CHAPTER_X, CHAPTER_Y);
    settle();
    EXPECT_NE(last("RAID_STARS").find(R"("cfgRaidId":2002)"), std::string::npos) << last("RAID_STARS");
    EXPECT_EQ(dungeon()->currentRaidId, 2002);

    // A mission the new player has not reached still opens and asks its count; the server decides.
    next(R"({"command": "RAID_COUNT_NUM", "action": "reply", "data": {"counts": 5}})");
    play().tap(SEAL_X, SEAL_Y).until("ectypeAlertPanel");
    settle();
    EXPECT_NE(last("RAID_COUNT_NUM").find(R"("cfgRaidMissionId":200201)"), std::string::npos);
    play().until([&] { return play().textOf("ectypeAlertPanel/num") == "5"; }, "the attempts left");
    play().wait(300);
    shot("mission.png");

    next(R"({"command": "ENTER_RAID", "action": "reply", "data": {}})");
    next(R"({"command": "BATTLE", "action": "reply", "data": {}})");
    play().tap("selfFtBtn");
    settle();
    EXPECT_NE(last("ENTER_RAID").find(R"("cfgRaidMissionId":200201)"), std::string::npos);
    std::string battle = last("BATTLE");
    EXPECT_NE(battle.find(R"("battleType":1)"), std::string::npos) << battle;
    EXPECT_NE(battle.find(R"("type":1)"), std::string::npos) << battle;
    EXPECT_NE(battle.find(R"("idx":0)"), std::string::npos) << battle;
    EXPECT_FALSE(dungeon()->parent()) << "the dungeon screen gives way to the battle";
    EXPECT_EQ(UIManager::inst().currentChooseRaidId, 2002);
    EXPECT_EQ(Main::instance()->currentEctypeID, 200201);
}
