#include <algorithm>

#include <nlohmann/json.hpp>

#include "Journey.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/FightingManager.h"
#include "game/manager/ItemCenter.h"
#include "game/view/Main.h"
#include "game/view/panel/ectype/EctypePanel.h"
#include "game/view/panel/fightingMap/FightingPanel.h"
#include "platform/clip/Clip.h"
#include "platform/display/DisplayObject.h"

namespace {

// A swordsman of level 20 who has cleared the first chapter up to its last mission.
nlohmann::json hero(int level, int missionId, int areaMissionId = 0) {
    // Through the newbie guide already.
    constexpr int guideDone = 4;
    return {{"roleData",
             {{"roleId", 700003},
              {"name", "青衣"},
              {"sex", 1},
              {"missionId", missionId},
              {"areaMissionId", areaMissionId},
              {"silver", 100000},
              {"guideId", guideDone}}},
            {"hero", {{"heroId", 9}, {"job", 1001}, {"level", level}, {"experience", 0}}},
            {"skills",
             {{{"cfgSkillId", 2001}, {"idx", 1}, {"level", 1}}, {{"cfgSkillId", 2002}, {"idx", 2}, {"level", 1}}}}};
}

constexpr int LAST_OF_FIRST_CHAPTER = 200105;
constexpr int FIRST_OF_SECOND_CHAPTER = 200201;
// Where the strip shows the second chapter.
constexpr double SECOND_CHAPTER_X = 332, CHAPTER_Y = 77;
constexpr int DEMON_KING = 200405;
constexpr const char* QUIT = "FightingPanelJiesuan/quitBtn";

}  // namespace

// Battles played through real taps against the practice gateway, from the dungeon screen to the result and back.
class BattleJourney : public Journey {
protected:
    void enter(const nlohmann::json& game) {
        state(game.dump());
        play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);
    }

    void settle() {
        play().until([] { return CheckServerManager::inst().waiting() == 0; }, "the requests answered");
    }
    Ref<EctypePanel> dungeon() const { return Main::instance()->ectypePanel(); }
    Ref<FightingPanel> battle() const { return FightingManager::inst().panel(); }

    void openDungeon() {
        play().tap("city_1003").until("ectypePanelMc");
        settle();
        play().until([&] { return !dungeon()->missionIcons().empty(); }, "the chapter's missions");
    }
    /// Taps the seal of a mission of the chapter on show and waits for its dialog.
    void openMission(std::int32_t missionId) {
        const auto& missions = dungeon()->missions();
        auto at = std::find(missions.begin(), missions.end(), missionId);
        ASSERT_NE(at, missions.end()) << missionId << " is not on the map";
        play().tap(*dungeon()->missionIcons()[std::size_t(at - missions.begin())]).until("ectypeAlertPanel");
        settle();
    }
    /// Taps a fight button of the mission dialog and waits for the result panel.
    void fightToTheEnd(const std::string& button) {
        play().tap("ectypeAlertPanel/" + button).until([&] { return bool(battle()); }, "the battle screen");
        // The world poll rests for the whole battle: forget what was heard so far, and look again at the end.
        httpReset();
        play().until(QUIT);
    }
    void httpReset() {
        auto answer = httplib::Client(gateway->url().substr(0, gateway->url().find("/gateway")))
                          .Post("/practice/reset", "{}", "application/json");
        ASSERT_TRUE(answer && answer->status == 200);
    }
    nlohmann::json gameNow() {
        auto base = gateway->url().substr(0, gateway->url().find("/gateway"));
        auto answer = httplib::Client(base).Get("/practice/state?account=player");
        return answer ? nlohmann::json::parse(answer->body) : nlohmann::json();
    }
    /// Every item the gateway holds for the player is in the client's bag, in the same amount.
    void expectBagMatchesGateway() {
        nlohmann::json game = gameNow();
        for (const auto& item : game["itemData"]["items"]) {
            auto id = item["itemId"].get<std::int32_t>();
            auto held = ItemCenter::inst().itemIdDic.find(id);
            ASSERT_NE(held, ItemCenter::inst().itemIdDic.end()) << "item " << id << " missing from the bag";
            EXPECT_EQ(held->second->amount, item["amount"].get<std::int32_t>()) << "item " << id;
        }
    }
};

TEST_F(BattleJourney, ATwoWaveAutoFightEndsOnTheResultAndOpensTheNextMission) {
    enter(hero(20, 200104));
    openDungeon();
    openMission(LAST_OF_FIRST_CHAPTER);
    play().tap("ectypeAlertPanel/selfFtBtn").until([&] { return bool(battle()); }, "the battle screen");
    httpReset();
    play().until([&] { return last("BATTLE") != ""; }, "the second wave asked");
    play().wait(3000);
    shot("battle-wave2.png");
    play().until(QUIT).wait(1500);
    shot("battle-won.png");
    EXPECT_EQ(last("WORLD_INFO"), "") << "the world poll asked during the battle";
    EXPECT_NE(last("RAID_MISSION_REWARD"), "");
    EXPECT_TRUE(play().shows("FightingPanelJiesuan/victory"));

    play().tap(QUIT).until("ectypePanelMc");
    settle();
    EXPECT_FALSE(battle());
    EXPECT_EQ(RoleData::inst().missionId, LAST_OF_FIRST_CHAPTER);
    expectBagMatchesGateway();
    // The world poll runs again once the battle is over.
    play().until([&] { return last("WORLD_INFO") != ""; }, "the world poll again");
    play().wait(500);
    shot("battle-back.png");
    // The chapter's last mission won tells its story once; a tap turns each of its pages.
    for (int page = 0; page < 10 && play().shows("guideStoryPanel"); ++page) play().tap("guideStoryPanel").wait(500);
    EXPECT_FALSE(play().shows("guideStoryPanel"));
    // The next chapter's first mission is open now.
    play().tap(SECOND_CHAPTER_X, CHAPTER_Y);
    settle();
    play().until([&] { return dungeon()->currentRaidId == 2002 && !dungeon()->missionIcons().empty(); },
                 "the second chapter");
    ASSERT_EQ(dungeon()->missions().front(), FIRST_OF_SECOND_CHAPTER);
    EXPECT_FALSE(dungeon()->missionIcons().front()->part<DisplayObject>("icon_lock")->visible());
}

TEST_F(BattleJourney, AManualFightQueuesASkillFromTheBarAndEndsEvenWhenEveryReplyIsSlow) {
    enter(hero(20, 200104));
    openDungeon();
    openMission(LAST_OF_FIRST_CHAPTER);
    for (const char* command :
         {"BATTLE", "BATTLE_DATA", "BATLLE_ACTION", "BATTLE_OPERATION", "RAID_INFO", "RAID_MISSION_REWARD"})
        for (int i = 0; i < 40; ++i)
            next(std::string(R"({"command": ")") + command + R"(", "action": "delay", "ms": 1200})");
    play().tap("ectypeAlertPanel/handFtBtn").until([&] { return bool(battle()); }, "the battle screen");
    play().until("fightSkillBar/skillBtn_1").wait(500);
    play().tap("fightSkillBar/skillBtn_1");
    play().until([&] { return last("BATTLE_OPERATION") != ""; }, "the skill queued");
    EXPECT_NE(last("BATTLE_OPERATION").find(R"("battleSkillId":2001)"), std::string::npos) << last("BATTLE_OPERATION");
    shot("manual-queued.png");
    play().until(QUIT);
    EXPECT_TRUE(play().shows("FightingPanelJiesuan/victory"));
    play().tap(QUIT).until("ectypePanelMc");
    EXPECT_EQ(RoleData::inst().missionId, LAST_OF_FIRST_CHAPTER);
}

TEST_F(BattleJourney, ADefeatByTheDemonKingShowsTheAshBannerAndCountsNoWin) {
    enter(hero(20, 200404));
    openDungeon();
    // The dungeon opens on the chapter of the player's progress.
    play().until([&] { return dungeon()->currentRaidId == 2004 && !dungeon()->missionIcons().empty(); }, "chapter 4");
    openMission(DEMON_KING);
    play().tap("ectypeAlertPanel/selfFtBtn").until([&] { return bool(battle()); }, "the battle screen");
    httpReset();
    play().until([&] { return last("BATTLE") != ""; }, "the boss's wave asked").wait(4000);
    shot("boss.png");
    // A long fight: played fast, as a player would.
    play().tap("FightingPanel/speedMc");
    EXPECT_EQ(FightingManager::inst().fightingSpeed, 0);
    play().until(QUIT);
    shot("defeat.png");
    EXPECT_TRUE(play().shows("FightingPanelJiesuan/defeated"));
    EXPECT_EQ(last("RAID_MISSION_REWARD"), "") << "a defeat asks no reward";
    play().tap(QUIT).until("ectypePanelMc");
    EXPECT_EQ(RoleData::inst().missionId, 200404);
}
