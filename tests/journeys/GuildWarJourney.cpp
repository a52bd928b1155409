#include <algorithm>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/configs/TimeConst.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/manager/FightingManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/panel/activity/ActivityPanel.h"
#include "game/view/panel/union/CityWarInviteListCell.h"
#include "game/view/panel/union/CityWarPanel.h"
#include "game/view/panel/union/SocietyFatingPanel.h"
#include "game/view/panel/union/SocietyPrePanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {
constexpr long long OWN = 5;
constexpr int LEADER = 2;
constexpr int MEMBER = 0;

// A level-45 swordsman past the guide's module `guideDone` in 飞云堡 at `position`, whose war stands at `stage`, with
// four guild-mates to invite.
nlohmann::json inGuild(int position, int stage, int guideDone) {
    nlohmann::json game = battles::hero(45, 1001);
    game["roleData"]["guideId"] = guideDone;
    game["roleData"]["legionId"] = OWN;
    game["roleData"]["position"] = position;
    nlohmann::json members = nlohmann::json::array();
    const char* names[] = {"秋水", "寒山", "白鹭", "青禾"};
    for (int i = 0; i < 4; ++i)
        members.push_back({{"roleId", 900101 + i},
                           {"name", names[i]},
                           {"level", 40 + i},
                           {"job", 1001 + i % 3},
                           {"sex", 1 + i % 2},
                           {"position", i == 0 && position != LEADER ? LEADER : MEMBER}});
    members.push_back(
        {{"roleId", 700003}, {"name", "青衣"}, {"level", 45}, {"job", 1001}, {"sex", 1}, {"position", position}});
    game["legion"] = {{"legionId", OWN}, {"name", "飞云堡"}, {"level", 7}, {"members", members}, {"warStage", stage}};
    return game;
}
}  // namespace

// The guild war's declaration list and match panel inside the activity hub, and the city siege's team panel,
// reached through the hub's dispatch by the names of their banners, which the hub does not show.
class GuildWarJourney : public Journey {
protected:
    void enter(const nlohmann::json& game) {
        game_ = game;
        Journey::enter(game);
        untilPolled();
    }
    static Ref<ActivityPanel> hub() { return UIManager::inst().getCurOpenPanel().as<ActivityPanel>(); }
    static Ref<CityWarPanel> siege() { return UIManager::inst().getCurOpenPanel().as<CityWarPanel>(); }
    void openHub() {
        play().tap("homePageBtn").until("activityPanel").wait(300);
        ASSERT_TRUE(hub());
    }
    // The hub starts from no war and hears the phase from the next poll.
    void untilPhase(int stage) {
        play().until([&] { return hub() && hub()->egionStage() == stage; }, "the war's phase");
    }
    // The gateway's war moves on.
    void moveWarTo(int stage) {
        game_["legion"]["warStage"] = stage;
        state(game_.dump());
        untilPhase(stage);
    }
    void dispatch(const char* banner) {
        hub()->openActivity(banner);
        settle();
        play().wait(300);
    }
    Ref<SocietyFatingPanel> warList() { return hub() ? hub()->warView().as<SocietyFatingPanel>() : nullptr; }
    Ref<SocietyPrePanel> warMatch() { return hub() ? hub()->warView().as<SocietyPrePanel>() : nullptr; }
    static Ref<FightingPanel> battle() { return FightingManager::inst().panel(); }
    static bool polling(const char* id) { return GameTimer::getInstance().hasTimer(id); }
    // The requests of a command sent so far.
    std::size_t sent(const std::string& command) {
        const auto& log = play().log();
        return std::size_t(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find("send ") != std::string::npos && line.ends_with(" to " + command);
        }));
    }
    void untilBattle() {
        play().until([] { return bool(battle()); }, "the match's battle");
    }
    // The siege's polls put up the wait indicator a moment every second, as every request does: a tap that meets
    // it is tried again, for as long as a loaded machine may keep a poll's answer waiting.
    void tapPastPolls(const std::string& path) {
        for (int tries = 0;; ++tries) {
            try {
                play().tap(path);
                return;
            } catch (const std::exception&) {
                if (tries == 50) throw;
                play().wait(100);
            }
        }
    }
    // The names of the siege's invitation pop-up.
    std::vector<Ref<CityWarInviteListCell>> invitable() {
        std::vector<Ref<CityWarInviteListCell>> cells;
        const auto& popUp = siege()->teamList();
        for (int i = 0; i < popUp->numChildren(); ++i)
            if (auto list = popUp->childAt(i).as<CustomList>())
                for (const auto& item : list->content()) cells.push_back(item.as<CityWarInviteListCell>());
        return cells;
    }
    // Plays the battle to its result and quits it.
    void quitBattle() {
        play().until(battles::QUIT).tap(battles::QUIT).until([] { return !battle(); }, "the battle gone");
    }

    nlohmann::json game_;
};

TEST_F(GuildWarJourney, WithoutAGuildNeitherWarOpensAndNothingIsSent) {
    nlohmann::json game = battles::hero(45, 1001);
    game["roleData"]["guideId"] = GUIDE_DONE;
    enter(game);
    openHub();
    for (const char* banner : {"activity_unionFight", "activity_gongcheng"}) {
        dispatch(banner);
        play().untilText(ActivityPanel::NO_GUILD_TEXT);
    }
    for (const char* command : {"LEGION_BATTLE_LIST", "LEGION_BATTLE_INFO", "CITY_DECLARE"})
        EXPECT_EQ(last(command), "") << command;
    EXPECT_TRUE(hub());
    EXPECT_FALSE(hub()->warView());
}

// A member sees the list and is told that only the leader declares; once the battles start, the match panel
// queues the player and the fourth status poll brings one battle.
TEST_F(GuildWarJourney, AMembersDeclarationIsRefusedAtHomeAndAMatchPlaysOneBattle) {
    enter(inGuild(MEMBER, 0, GUIDE_DONE));
    openHub();
    dispatch("activity_unionFight");
    play().untilText(ActivityPanel::NOT_OPEN_TEXT);
    EXPECT_FALSE(hub()->warView());

    moveWarTo(1);
    dispatch("activity_unionFight");
    ASSERT_TRUE(warList());
    const auto& rows = warList()->list()->content();
    ASSERT_EQ(rows.size(), 14u);
    auto first = rows.front().as<Clip>();
    EXPECT_EQ(first->part<TextField>("Gname")->text(), "天下会");
    EXPECT_EQ(first->part<TextField>("level")->text(), "10");
    EXPECT_EQ(first->part<Clip>("bg")->currentFrame(), 1);
    EXPECT_EQ(rows[1].as<Clip>()->part<Clip>("bg")->currentFrame(), 2);
    play().wait(3000);
    shot("war-list.png");
    for (std::size_t row = 0; row < 2; ++row) {
        play().tap(*rows[row].as<Clip>()->part<Clip>("chooseBtn"));
        play().untilText(SocietyFatingPanel::NOT_LEADER_TEXT);
    }
    EXPECT_EQ(last("LEGION_DECLARE"), "");

    moveWarTo(2);
    dispatch("activity_unionFight");
    ASSERT_TRUE(warMatch());
    EXPECT_FALSE(warList()) << "one view of the war at a time";
    EXPECT_EQ(play().textOf("SocietyPrePanel/name_1"), "飞云堡");
    EXPECT_EQ(play().textOf("SocietyPrePanel/name_2"), "天下会");
    EXPECT_EQ(play().textOf("SocietyPrePanel/surplusNum"), "5");
    EXPECT_FALSE(play().shows("SocietyPrePanel/readying"));
    shot("war-match.png");

    play().tap("SocietyPrePanel/starFtBtn");
    EXPECT_TRUE(play().shows("SocietyPrePanel/readying"));
    EXPECT_FALSE(warMatch()->starFtBtn()->enabled());
    play().until([] { return UIManager::inst().isSocietyPre; }, "the queue");
    shot("war-queued.png");
    untilBattle();
    auto fight = battle();
    EXPECT_EQ(sent("LEGION_MATCH_STATUS"), 4u);
    EXPECT_FALSE(polling(TimeConst::LEGION_MATCH_STATUS));
    EXPECT_NE(warMatch()->battleId(), 0);
    play().wait(3000);
    EXPECT_EQ(battle(), fight) << "one match, one battle";
    EXPECT_EQ(sent("LEGION_MATCH_STATUS"), 4u);
    shot("war-battle.png");
    quitBattle();
    EXPECT_TRUE(warMatch()) << "the hub lay under the battle";
    EXPECT_FALSE(warMatch()->starFtBtn()->enabled()) << "one queue for the panel's life";
}

TEST_F(GuildWarJourney, TheLeaderDeclaresAndARefusedDeclarationLeavesTheList) {
    enter(inGuild(LEADER, 1, GUIDE_DONE));
    openHub();
    untilPhase(1);
    dispatch("activity_unionFight");
    ASSERT_TRUE(warList());
    const auto& rows = warList()->list()->content();
    next(R"({"command": "LEGION_DECLARE", "action": "refuse", "code": 1703})");
    play().tap(*rows[2].as<Clip>()->part<Clip>("chooseBtn"));
    play().untilText("本帮已经宣战");
    EXPECT_EQ(warList()->list()->content().size(), 14u);
    play().wait(2500);
    play().tap(*rows[2].as<Clip>()->part<Clip>("chooseBtn"));
    play().untilText(SocietyFatingPanel::DECLARED_TEXT);
    EXPECT_NE(last("LEGION_DECLARE").find("\"legionId\":3"), std::string::npos) << last("LEGION_DECLARE");
}

// Leaving the hub while queued quits the queue once and leaves no poll behind; a later closing sends nothing.
TEST_F(GuildWarJourney, LeavingTheHubWhileQueuedSendsOneQuitAndLeavesNoPoll) {
    enter(inGuild(MEMBER, 3, GUIDE_DONE));
    openHub();
    untilPhase(3);
    dispatch("activity_unionFight");
    play().tap("SocietyPrePanel/starFtBtn");
    play().until([] { return polling(TimeConst::LEGION_MATCH_STATUS); }, "the queue");
    play().tap("activityPanel/bg/closeBtn").until([] { return !UIManager::inst().getCurOpenPanel(); }, "closed");
    play().untilText("您已退出组队！！！");
    EXPECT_EQ(sent("LEGION_MATCH_QUIT"), 1u);
    EXPECT_FALSE(UIManager::inst().isSocietyPre);
    EXPECT_FALSE(polling(TimeConst::LEGION_MATCH_STATUS));
    std::size_t polls = sent("LEGION_MATCH_STATUS");
    play().wait(5000);
    EXPECT_EQ(sent("LEGION_MATCH_STATUS"), polls);
    EXPECT_FALSE(battle());

    openHub();
    play().tap("activityPanel/bg/closeBtn").until([] { return !UIManager::inst().getCurOpenPanel(); }, "closed");
    settle();
    EXPECT_EQ(sent("LEGION_MATCH_QUIT"), 1u);
}

// Every scripted failure leaves the hub as it was: no view of the war, no siege panel.
TEST_F(GuildWarJourney, FailedRepliesOpenNothing) {
    enter(inGuild(MEMBER, 1, GUIDE_DONE));
    openHub();
    untilPhase(1);
    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < 5000; ++i)
        many.push_back({{"legionId", i + 1}, {"name", "帮"}, {"level", 1}, {"number", 1}, {"leaderName", "甲"}});
    const std::string scripts[] = {
        R"({"command": "LEGION_BATTLE_LIST", "action": "refuse", "code": 1700})",
        nlohmann::json{{"command", "LEGION_BATTLE_LIST"}, {"action", "reply"}, {"data", {{"legions", many}}}}.dump(),
        R"({"command": "LEGION_BATTLE_LIST", "action": "reply", "data": {"legions": [{"name": 5, "level": -1}]}})",
    };
    for (std::size_t i = 0; i < std::size(scripts); ++i) {
        next(scripts[i]);
        dispatch("activity_unionFight");
        EXPECT_EQ(sent("LEGION_BATTLE_LIST"), i + 1);
        EXPECT_FALSE(hub()->warView()) << scripts[i];
    }
    next(R"({"command": "CITY_DECLARE", "action": "refuse", "code": 1500})");
    dispatch("activity_gongcheng");
    EXPECT_EQ(sent("CITY_DECLARE"), 1u);
    EXPECT_TRUE(hub());

    moveWarTo(2);
    next(R"({"command": "LEGION_BATTLE_INFO", "action": "reply", "data": {"legionName": "甲", "legionCount": -3}})");
    dispatch("activity_unionFight");
    EXPECT_EQ(sent("LEGION_BATTLE_INFO"), 1u);
    EXPECT_FALSE(hub()->warView());
    // The queue refused, the button stays disabled and the mark shown, and no poll starts.
    dispatch("activity_unionFight");
    next(R"({"command": "LEGION_MATCH", "action": "refuse", "code": 1704})");
    play().tap("SocietyPrePanel/starFtBtn");
    settle();
    EXPECT_FALSE(warMatch()->starFtBtn()->enabled());
    EXPECT_TRUE(play().shows("SocietyPrePanel/readying"));
    EXPECT_FALSE(polling(TimeConst::LEGION_MATCH_STATUS));
    EXPECT_FALSE(UIManager::inst().isSocietyPre);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The siege: a team made and led by the player, a member invited from the pop-up, one match and one battle, and
// the close's one quit.
TEST_F(GuildWarJourney, ASiegeTeamIsMadeInvitesMatchesFightsOnceAndItsCloseQuitsOnce) {
    enter(inGuild(MEMBER, 0, GUIDE_DONE));
    openHub();
    dispatch("activity_gongcheng");
    ASSERT_TRUE(siege());
    EXPECT_TRUE(polling(TimeConst::CITY_TEAM_MESSAGE));
    EXPECT_TRUE(play().shows("cityWarPanel/createsTeamBtn"));
    EXPECT_FALSE(play().shows("cityWarPanel/starFtBtn"));
    shot("siege.png");

    // Without a team the player leads none.
    tapPastPolls("cityWarPanel/grid_2");
    play().untilText(CityWarPanel::NOT_LEADER_TEXT);
    EXPECT_EQ(last("LEGION_TEAM_MEMBER"), "");

    tapPastPolls("cityWarPanel/createsTeamBtn");
    play().untilText(CityWarPanel::CREATED_TEXT);
    EXPECT_TRUE(siege()->filled(0));
    EXPECT_FALSE(siege()->filled(1));
    EXPECT_EQ(play().textOf("cityWarPanel/grid_1/num/level"), "45");
    EXPECT_TRUE(UIManager::inst().isCityWarTeam);
    EXPECT_TRUE(play().shows("cityWarPanel/starFtBtn"));
    EXPECT_FALSE(play().shows("cityWarPanel/createsTeamBtn"));

    tapPastPolls("cityWarPanel/grid_2");
    settle();
    ASSERT_TRUE(siege()->teamList() && siege()->teamList()->parent());
    auto cells = invitable();
    ASSERT_EQ(cells.size(), 4u) << "the guild but the player";
    EXPECT_EQ(cells[0]->nameText()->text(), "秋水");
    play().wait(500);
    shot("siege-invite.png");
    play().tap(*cells[0]);
    EXPECT_TRUE(cells[0]->lit());
    play().untilText(CityWarInviteListCell::INVITED_TEXT);
    EXPECT_NE(last("CITY_TEAM_INVITE").find("\"targetId\":900101"), std::string::npos);
    EXPECT_FALSE(siege()->teamList()->parent()) << "the tap put the pop-up away";
    EXPECT_EQ(sent("CITY_TEAM_INVITE"), 1u);

    tapPastPolls("cityWarPanel/starFtBtn");
    play().untilText(CityWarPanel::STATUS_TEXT);
    EXPECT_TRUE(play().shows("cityWarPanel/reading"));
    shot("siege-matching.png");
    untilBattle();
    EXPECT_EQ(sent("CITY_TEAM_MATCH_STATUS"), 4u);
    EXPECT_FALSE(polling(TimeConst::CITY_TEAM_MATCH_STATUS));
    EXPECT_NE(siege()->battleId(), 0);
    quitBattle();
    EXPECT_EQ(sent("CITY_TEAM_MATCH_STATUS"), 4u);
    EXPECT_FALSE(play().shows("cityWarPanel/reading"));

    tapPastPolls("cityWarPanel/bg/closeBtn");
    play().until([] { return !UIManager::inst().getCurOpenPanel(); }, "closed");
    play().untilText("您已退出组队！！！");
    settle();
    EXPECT_EQ(sent("CITY_TEAM_QUIT"), 1u);
    EXPECT_FALSE(UIManager::inst().isCityWarTeam);
    EXPECT_FALSE(polling(TimeConst::CITY_TEAM_MESSAGE));
}

// A team the panel finds already made fills the slots in order, three at most, and its filled slots take no tap.
TEST_F(GuildWarJourney, AnotherLeadersTeamOfFourFillsTheThreeSlotsInOrder) {
    enter(inGuild(MEMBER, 0, GUIDE_DONE));
    openHub();
    nlohmann::json members = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) members.push_back({{"job", 1001 + i % 3}, {"sex", 1 + i % 2}, {"level", 30 + i}});
    next(nlohmann::json{{"command", "CITY_TEAM"},
                        {"action", "reply"},
                        {"data", {{"cityTeam", {{"leader", {{"roleId", 900101}}}, {"members", members}}}}}}
             .dump());
    dispatch("activity_gongcheng");
    ASSERT_TRUE(siege());
    EXPECT_EQ(siege()->leaderRoleId(), 900101);
    for (int slot = 0; slot < CityWarPanel::SLOTS; ++slot) {
        EXPECT_TRUE(siege()->filled(std::size_t(slot)));
        EXPECT_EQ(play().textOf("cityWarPanel/grid_" + std::to_string(slot + 1) + "/num/level"),
                  std::to_string(30 + slot));
    }
    EXPECT_TRUE(play().shows("cityWarPanel/starFtBtn"));
    EXPECT_FALSE(play().shows("cityWarPanel/createsTeamBtn"));
    tapPastPolls("cityWarPanel/grid_3");
    play().wait(500);
    EXPECT_EQ(last("LEGION_TEAM_MEMBER"), "");
    EXPECT_FALSE(siege()->teamList());
    shot("siege-full.png");
}

// The siege's panel, made and dropped with its polls, and the war's view replaced inside one hub.
TEST_F(GuildWarJourney, OpeningAndClosingTheSiegeAndTheWarTwoHundredTimesLeavesNothingAliveOrPolling) {
    enter(inGuild(MEMBER, 2, GUIDE_DONE));
    expectRoundsLeaveNothing([&] {
        tapPastPolls("homePageBtn");
        dispatch("activity_gongcheng");
        tapPastPolls("cityWarPanel/bg/closeBtn");
    });
    openHub();
    untilPhase(2);
    expectRoundsLeaveNothing([&] { dispatch("activity_unionFight"); });
    for (const char* poll :
         {TimeConst::CITY_TEAM_MESSAGE, TimeConst::CITY_TEAM_MATCH_STATUS, TimeConst::LEGION_MATCH_STATUS})
        EXPECT_FALSE(polling(poll)) << poll;
}

// Random play from each new screen, with the gateway misbehaving now and then, finds its way back.
TEST_F(GuildWarJourney, RandomPlayFromTheWarAndTheSiegeAgainstFaultsEndsWithoutErrors) {
    enter(inGuild(LEADER, 2, GUIDE_DONE));
    openHub();
    untilPhase(2);
    dispatch("activity_unionFight");
    faults(7);
    play().monkey(7, 100);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
    faults(0);
    if (!hub()) openHub();
    dispatch("activity_gongcheng");
    faults(8);
    play().monkey(8, 100);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
