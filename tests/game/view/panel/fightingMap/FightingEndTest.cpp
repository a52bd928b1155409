/*
 * Plays battles to their end and checks what follows: the outcome panel at once, or the requests
 * that come before it. A won dungeon battle asks RAID_INFO, whose raidEnd leads either to BATTLE
 * for another wave or to RAID_MISSION_REWARD. That last reply credits the goods and moves the
 * mission and the level on, and the level-up reaches the test through its installed links. The
 * tests script these replies with answer(), wait with playUntil() and compare the commands sent
 * with the player's state.
 */
#include <algorithm>

#include "../../../data/PlayerFixture.h"
#include "FightFixture.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/guide/GuideStoryPanel.h"
#include "game/view/panel/bag/ItemPanelNew.h"
#include "game/view/panel/fightingMap/FightingEnd.h"
#include "game/view/panel/fightingMap/FtOverPanel.h"
#include "platform/codec/Json.h"
#include "platform/events/InputEvents.h"

namespace {

// One item stack and 300 silver, with the hero's level after the battle. The fixture's hero is at
// level 5, so 5 means no rise and 6 a level-up.
Value missionReward(int level) {
    Value goods = Value::object(
        {{"itemRewardList", Value::list({Value::object({{"cfgId", 10001}, {"id", 31}, {"amount", 4}})})}});
    Value data = Value::object({{"rewardExp", 50}, {"rewardSilver", 300}, {"rewardSkillPoint", 1}, {"reward", goods}});
    return Value::object({{"level", level}, {"rewardData", data}});
}

/// Links whose level-up ends the battle, as a new level's guide module does, and remembers what the player had
/// by then.
class GuideOnLevel : public FakeRoleLinks {
public:
    // The snapshot comes before the battle is ended or a guide started, so it shows what had been
    // credited at the moment of the level-up and not what those steps change.
    void levelUp(int level) override {
        FakeRoleLinks::levelUp(level);
        silverThen = RoleData::inst().silver();
        missionThen = RoleData::inst().missionId;
        if (endsBattle) FightingManager::inst().fightingPanelOver();
        if (guided) GuideManager::inst().levelUpGuide(level);
    }
    // With both switches off the links just record, which is what the plain reward tests need.
    bool endsBattle = false;
    bool guided = false;
    std::int32_t silverThen = 0;
    std::int32_t missionThen = 0;
};

// Level 6 has a guide module of a story and the bag; the mission fought has one of its own.
constexpr const char* MODULES = R"([
  {"id": 30, "terms": 3, "Numerice": 6, "terms_num": 63, "step": [61, 62, 63]},
  {"id": 31, "terms": 2, "Numerice": 10102, "terms_num": 64, "step": [64]}
])";
// Steps 61 to 63 form the level's module: a story, the bag button on the main screen, then the
// close button of the bag that the button opens.
constexpr const char* STEPS = R"([
  {"id": 61, "panelName": "main", "type": 2, "spirit": ["你又精进了。"], "npcName": "掌门", "roleIconId": 2},
  {"id": 62, "panelName": "main", "buttonName": "bagBtn", "type": 1, "spirit": ["打开行囊。"]},
  {"id": 63, "panelName": "bagPanel", "buttonName": "closeBtn", "type": 1},
  {"id": 64, "panelName": "main", "type": 2, "spirit": ["山门已破。"], "npcName": "掌门", "roleIconId": 2}
])";

}  // namespace

class FightingEndTest : public FightFixture {
protected:
    FightingEndTest() {
        // Members are initialised before the constructor's body runs, so the links exist by now
        // although they are declared at the end of the class.
        RoleLinks::install(links);
        tables({{"cfg_raid_mission", Value::list({Value::object({{"cfgRaidMissionId", 10102}, {"backGround", 1}})})},
                {"cfg_item", Value::list({Value::object({{"cfgItemId", 10001}, {"name", "回春丹"}, {"icon", 10001}})})},
                {"cfg_guide", Json::parse(MODULES).value},
                {"cfg_newbie_guide", Json::parse(STEPS).value}});
        // The starting point for the sums below: level 5, mission 10101 reached and 1000 silver,
        // so a win of mission 10102 shows in the level, the mission and the purse.
        HeroDataNew::inst().enterLevel(5);
        RoleData::inst().missionId = 10101;
        RoleData::inst().setSilver(1000);
    }

    // Gives an empty reference when no battle is open, so it can be polled while a battle may
    // close. closeShown() has no such check and needs an open battle.
    Ref<FtOverPanel> over() const { return panel() ? panel()->end()->overPanel() : Ref<FtOverPanel>(); }
    long asked(const std::string& command) {
        std::vector<std::string> names = sent();
        return std::count(names.begin(), names.end(), command);
    }
    bool closeShown() const { return panel()->skin()->part<Clip>("closeBtn")->visible(); }

    Ref<GuideOnLevel> links = make<GuideOnLevel>();
};

// The second argument is the winning side, 1 being the player's. Types 6 and 12 are on the list
// for a win alone, while 9, 13 and 14 are on it whoever wins.
TEST_F(FightingEndTest, TheBattlesThatOnlyShowTheirOutcome) {
    for (int type : {6, 9, 12, 13, 14}) EXPECT_TRUE(FightingEnd::panelOnly(type, 1)) << type;
    for (int type : {9, 13, 14}) EXPECT_TRUE(FightingEnd::panelOnly(type, 2)) << type;
    for (int type : {1, 2, 3, 4, 5, 10, 11}) EXPECT_FALSE(FightingEnd::panelOnly(type, 1)) << type;
    for (int type : {1, 4, 6, 12}) EXPECT_FALSE(FightingEnd::panelOnly(type, 2)) << type;
}

TEST_F(FightingEndTest, ALostOrPanelOnlyBattleShowsItsPanelWithoutAskingAnything) {
    struct Case {
        const char* name;
        Value reply;
        bool won;
    } cases[] = {
        {"a lost dungeon battle", computed(1, 2), false},
        {"a won bounty", computed(12, 1), true},
        {"a won ghoul palace", computed(6, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset in each round, so that the 3 left by the round before cannot satisfy the check on
        // the stars.
        FightingManager::inst().fightingStar = 0;
        // Mission 10102 lies above the 10101 reached, so a result wrongly taken for a dungeon win
        // would show in the mission checked at the end.
        fight(c.reply, 10102);
        playUntil([&] { return bool(over()); });
        EXPECT_EQ(over()->stars() != nullptr, c.won);
        EXPECT_EQ(over()->skin()->part<DisplayObject>("victory")->visible(), c.won);
        EXPECT_TRUE(over()->cells().empty());
        EXPECT_EQ(FightingManager::inst().fightingStar, 3) << "the stars are kept, also for a defeat";
        // over() looks at the current battle, so an open one would hand its panel to the next
        // round.
        turn([&] { FightingManager::inst().closeFighting(); });
    }
    // Quitting a dungeon battle reopens the dungeon, which asks its stars; the end road itself asks nothing.
    std::vector<std::string> asked = sent();
    for (const char* command : {"RAID_INFO", "RAID_MISSION_REWARD", "BATTLE"})
        EXPECT_EQ(std::count(asked.begin(), asked.end(), command), 0) << command;
    EXPECT_EQ(RoleData::inst().missionId, 10101);
}

TEST_F(FightingEndTest, AWonDungeonBattleAsksItsRewardCreditsItOnceAndRaisesTheMission) {
    answer("RAID_INFO", TestGateway::ok(Value::object({{"raidEnd", true}})));
    answer("RAID_MISSION_REWARD", TestGateway::ok(missionReward(6)));
    fight(computed(1), 10102);
    playUntil([&] { return bool(over()); });
    // The full list is compared, so a request too many, a repeated one or a changed order fails as
    // well.
    EXPECT_EQ(sent(), (std::vector<std::string>{"RAID_INFO", "RAID_MISSION_REWARD"}));
    EXPECT_EQ(over()->skin()->part<TextField>("money")->text(), "300");
    EXPECT_EQ(over()->cells().size(), 1u);
    // 1000 and the reward's 300; a reward credited twice would give 1600.
    EXPECT_EQ(RoleData::inst().silver(), 1300);
    EXPECT_EQ(RoleData::inst().missionId, 10102);
    EXPECT_EQ(HeroDataNew::inst().level(), 6);
    EXPECT_EQ(links->levelUps, std::vector<int>{6});
    EXPECT_EQ(links->silverThen, 1300) << "the reward was the player's before the level moved on";
    EXPECT_EQ(links->missionThen, 10102);
    // The key is the item's own id, 31, and not its table id, 10001.
    EXPECT_EQ(ItemCenter::inst().itemIdDic.count(31), 1u);
}

TEST_F(FightingEndTest, AMissionBelowTheOneReachedLeavesTheProgress) {
    // The mission fought, 10102, is behind this one, so taking over its number after the win would
    // set the player back.
    RoleData::inst().missionId = 10105;
    answer("RAID_INFO", TestGateway::ok(Value::object({{"raidEnd", true}})));
    answer("RAID_MISSION_REWARD", TestGateway::ok(missionReward(5)));
    fight(computed(1), 10102);
    playUntil([&] { return bool(over()); });
    EXPECT_EQ(RoleData::inst().missionId, 10105);
    EXPECT_TRUE(links->levelUps.empty()) << "the same level is no rise";
}

TEST_F(FightingEndTest, AnotherWaveIsFoughtOnTheSameScreenBeforeTheReward) {
    answer("RAID_INFO", TestGateway::ok(Value::object({{"raidEnd", false}})));
    answer("BATTLE", TestGateway::ok(computed(1)));
    fight(computed(1), 10102);
    Ref<FightingPanel> screen = panel();
    // Waits until RAID_INFO and BATTLE have both gone out, since the answers may change only after
    // the next wave was asked for.
    playUntil([&] { return sent().size() >= 2; });
    EXPECT_EQ(argsOf("BATTLE")["battleType"], Value(1));
    EXPECT_EQ(argsOf("BATTLE")["type"], Value(1));
    EXPECT_EQ(argsOf("BATTLE")["idx"], Value(0));

    // From here the second wave's RAID_INFO reports the end; set before the first wave's request,
    // it would have skipped that wave.
    answer("RAID_INFO", TestGateway::ok(Value::object({{"raidEnd", true}})));
    answer("RAID_MISSION_REWARD", TestGateway::ok(missionReward(5)));
    playUntil([&] { return bool(over()); });
    // The same panel object, not just a panel of the same look: the second wave must not open a
    // new screen.
    EXPECT_EQ(panel(), screen);
    EXPECT_EQ(sent(), (std::vector<std::string>{"RAID_INFO", "BATTLE", "RAID_INFO", "RAID_MISSION_REWARD"}));
}

TEST_F(FightingEndTest, AnEndRequestThatNeverAnswersShowsTheWayOutWhichCountsNoWin) {
    struct Case {
        const char* name;
        bool raidEnd;
        const char* silentCommand;
    } cases[] = {
        {"the reward road", false, "RAID_INFO"},
        {"the next wave", false, "BATTLE"},
        {"the mission reward", true, "RAID_MISSION_REWARD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The full set of answers is laid down again in each round and the silent one put over it
        // last, because answer() replaces the entry of its command. This also undoes the silence
        // of the round before.
        answer("RAID_INFO", TestGateway::ok(Value::object({{"raidEnd", c.raidEnd}})));
        answer("BATTLE", TestGateway::ok(computed(1)));
        answer("RAID_MISSION_REWARD", TestGateway::ok(missionReward(5)));
        answer(c.silentCommand, TestGateway::silent());
        fight(computed(1), 10102);
        // Looks at the last command and not at a count, because the record still holds the earlier
        // rounds.
        playUntil([&] { return !sent().empty() && sent().back() == c.silentCommand; });
        EXPECT_FALSE(closeShown());
        // One second past the stall limit; until then the way out has to stay hidden, as checked
        // just before.
        play(int(FightingPanel::STALL_MS) + 1000);
        EXPECT_TRUE(closeShown());
        EXPECT_FALSE(over());

        // The tap makes the manager let go of its panel, so this reference keeps the screen alive
        // for the checks after it.
        Ref<FightingPanel> screen = panel();
        Point at = screen->skin()->part<Clip>("closeBtn")->localToGlobal({40, 30});
        stage->touchBegin(0, at);
        stage->touchEnd(0, at);
        EXPECT_TRUE(screen->isQuit());
        EXPECT_FALSE(screen->isRaidEnd());
        EXPECT_EQ(panel(), Ref<FightingPanel>());
        EXPECT_EQ(RoleData::inst().missionId, 10101);
    }
}

TEST_F(FightingEndTest, ALevelGuideThatEndsTheBattleStillCleansUpAndTheRewardCountsOnce) {
    // The battle now ends inside the level-up call, while its reward is still being handled.
    links->endsBattle = true;
    answer("RAID_INFO", TestGateway::ok(Value::object({{"raidEnd", true}})));
    answer("RAID_MISSION_REWARD", TestGateway::ok(missionReward(6)));
    fight(computed(1), 10102);
    EXPECT_FALSE(GameTimer::getInstance().hasTimer(Main::POLL_TIMER)) << "a battle stops the world poll";
    Ref<FightingPanel> screen = panel();
    // Waits for the level-up and not for over(), which would stay empty once the panel is gone.
    playUntil([&] { return !links->levelUps.empty(); });
    EXPECT_EQ(panel(), Ref<FightingPanel>());
    EXPECT_TRUE(screen->isQuit());
    EXPECT_TRUE(GameTimer::getInstance().hasTimer(Main::POLL_TIMER));
    // Leaves time for a late second credit, which would raise the silver to 1600.
    play(500);
    EXPECT_EQ(RoleData::inst().silver(), 1300);
    EXPECT_EQ(RoleData::inst().missionId, 10102);
}

TEST_F(FightingEndTest, AWonSteppedBattleAsksItsRewardUnlessItOnlyShowsTheOutcome) {
    // The step reply carries the winner in "brd" with no rounds in "brl", so the first reply
    // already decides the battle.
    answer("BATTLE_DATA",
           TestGateway::ok(Value::object({{"brl", Value::list()}, {"brd", Value::object({{"ws", 1}})}})));
    answer("BATLLE_ACTION", TestGateway::ok(Value::object()));
    answer("RAID_INFO", TestGateway::ok(Value::object({{"raidEnd", true}})));
    answer("RAID_MISSION_REWARD", TestGateway::ok(missionReward(5)));
    // Type 13 only shows its outcome. The reward answers are ready all the same, so the empty
    // cells come from the battle's type and not from a silent gateway.
    fight(stepped(13));
    playUntil([&] { return bool(over()); });
    EXPECT_TRUE(over()->skin()->part<DisplayObject>("victory")->visible());
    EXPECT_TRUE(over()->cells().empty());
    EXPECT_EQ(asked("RAID_INFO"), 0);
    turn([&] { FightingManager::inst().closeFighting(); });

    // Type 4 is not on the outcome-only list for a win, so the same answers now lead to one
    // RAID_INFO and a reward cell.
    fight(stepped(4));
    playUntil([&] { return bool(over()); });
    EXPECT_EQ(asked("RAID_INFO"), 1);
    EXPECT_EQ(over()->cells().size(), 1u);
}

// A new level's guide module takes over at the battle's end: the battle goes without its way back, so the dungeon
// stays shut and its mission's story untold, and the module's steps come one after another from its first. The
// bag button, lit on the way, goes back to its place among the HUD's parts.
TEST_F(FightingEndTest, ALevelGuideEndsADungeonBattleWithTheDungeonShutAndRunsItsStepsInOrder) {
    links->guided = true;
    answer("RAID_INFO", TestGateway::ok(Value::object({{"raidEnd", true}})));
    answer("RAID_MISSION_REWARD", TestGateway::ok(missionReward(6)));
    // This command and GUIDE_STORYID must not be sent, yet they have answers, so a wrong request
    // would go its full way and show in the checks below.
    answer("RAID_STARS", TestGateway::ok(Value::object({{"star", Value::list()}, {"canGot", false}})));
    answer("GUIDE_STORYID", TestGateway::ok(Value::object({{"isFirst", 1}})));
    answer("GUIDE", TestGateway::ok(Value::object()));
    Ref<Clip> hud = main->frontUI();
    Ref<DisplayObject> bag = hud->part<DisplayObject>("bagBtn");
    // Taken before the battle, to compare with the button's place once the guide has lit it and
    // let it go.
    const int bagAt = hud->childIndex(bag.get());
    fight(computed(1), 10102);
    playUntil([&] { return !links->levelUps.empty(); });
    // One more second, so that a reopened dungeon or a mission story would have had time to ask
    // the gateway.
    play(1000);
    EXPECT_EQ(panel(), Ref<FightingPanel>());
    EXPECT_FALSE(main->ectypePanel()) << "the dungeon is not reopened";
    EXPECT_EQ(asked("RAID_STARS"), 0);
    EXPECT_EQ(asked("GUIDE_STORYID"), 0);
    GuideManager& guide = GuideManager::inst();
    EXPECT_EQ(guide.currentGuideId, 30);
    EXPECT_EQ(guide.currentGuideId_In, 61);
    ASSERT_TRUE(main->story());

    turn([&] { main->story()->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
    EXPECT_EQ(guide.currentGuideId_In, 62);
    EXPECT_EQ(main->litControl(), bag);
    // The middle of the button's own bounds, turned into stage coordinates, so the touch has to
    // find the button where it is lit.
    Rect box = bag->bounds(nullptr);
    Point at = bag->localToGlobal({box.x + box.width / 2, box.y + box.height / 2});
    stage->touchBegin(0, at);
    stage->touchEnd(0, at);
    play(500);
    EXPECT_TRUE(UIManager::inst().isopen<ItemPanelNew>());
    EXPECT_EQ(guide.currentGuideId_In, 63);
    EXPECT_EQ(hud->childIndex(bag.get()), bagAt);
}
