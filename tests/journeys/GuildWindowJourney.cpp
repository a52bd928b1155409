#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "framework/core/Kelvo.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/RoleData.h"
#include "game/events/CustomEvent.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/union/DonateListView.h"
#include "game/view/panel/union/InfoView.h"
#include "game/view/panel/union/UnionBasePanel.h"
#include "platform/clip/Clip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* LEADER = "龙啸天";

// A guild of level 6 led by 龙啸天, or by the hero when `position` is the leader's: three members, the hero
// last with three gold donations made and none of silver.
nlohmann::json guild(int position, const std::string& notice = "", int level = 6) {
    auto member = [](int roleId, const char* name, int job, int sex, int place, int gold, int silver) {
        return nlohmann::json{{"roleId", roleId},
                              {"name", name},
                              {"level", 50},
                              {"job", job},
                              {"sex", sex},
                              {"position", place},
                              {"goldCount", gold / 10},
                              {"goldContribute", gold},
                              {"silverCount", silver / 10000},
                              {"silverContribute", silver}};
    };
    nlohmann::json members = nlohmann::json::array();
    if (position != 2) members.push_back(member(900001, LEADER, 1002, 2, 2, 30, 20000));
    members.push_back(member(900002, "<剑&心>", 1003, 1, 1, 10, 10000));
    if (position == 2) members.push_back(member(900001, LEADER, 1002, 2, 0, 30, 20000));
    auto hero = member(700003, "青衣", 1001, 1, position, 70, 0);
    hero["goldCount"] = 3;
    members.push_back(hero);
    return {{"legionId", 7},
            {"name", "青龙帮"},
            {"level", level},
            {"experience", 12345},
            {"material", 300},
            {"notice", notice},
            {"leaderName", position == 2 ? "青衣" : LEADER},
            {"members", members},
            {"applicants", nlohmann::json::array()}};
}

// A level-45 swordsman with 500 yuanbao and 100000 silver, past the newbie guide, in that guild.
nlohmann::json player(int position, const std::string& notice = "", int level = 6) {
    nlohmann::json game = battles::hero(45, 1001);
    game["roleData"]["guideId"] = 99;
    game["roleData"]["gold"] = 500;
    game["roleData"]["legionId"] = 7;
    game["roleData"]["position"] = position;
    game["legion"] = guild(position, notice, level);
    return game;
}

std::string fifty(const char* character, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += character;
    return out;
}

}  // namespace

// The guild window opened in the panel slot: the information view with its notice and donations, and the
// donation list.
class GuildWindowJourney : public Journey {
protected:
    static Ref<UnionBasePanel> window() { return UIManager::inst().getCurOpenPanel().as<UnionBasePanel>(); }
    static Ref<InfoView> info() { return window() ? window()->view().as<InfoView>() : nullptr; }
    static Ref<DonateListView> donations() { return window() ? window()->view().as<DonateListView>() : nullptr; }
    void open() {
        UnionBasePanel::open();
        play().until("unionInfo");
        settle();
        play().wait(300);
    }
    std::string text(const std::string& path) { return play().textOf(path); }
    TextField& notice() { return *info()->skin()->part<TextField>("noticeTxt"); }
    // The donation pop-up on the document object, the one shown last.
    static Ref<Clip> popup() {
        Container* app = Kelvo::app();
        for (int i = app->numChildren() - 1; i >= 0; --i)
            if (auto holder = app->childAt(i).as<Container>(); holder && holder->numChildren() > 0)
                if (auto skin = holder->childAt(0).as<Clip>(); skin && skin->symbol() == "donateAlert") return skin;
        return {};
    }
    static int check(int way) {
        std::string n = std::to_string(way);
        return popup()->part<Clip>("item" + n)->part<Clip>("btn" + n)->currentFrame();
    }
    void donate() {
        play().tap("unionInfo/donateBtn").until("donateAlert");
        play().wait(200);
    }
};

TEST_F(GuildWindowJourney, TheLeaderSeesTheGuildAndEditsTheNoticeAsTypedUpToFiftyCharacters) {
    enterPolled(player(2));
    open();
    ASSERT_TRUE(info());
    EXPECT_EQ(text("unionInfo/nameTxt"), "青龙帮");
    EXPECT_EQ(text("unionInfo/levTxt"), "6");
    EXPECT_EQ(text("unionInfo/numTxt"), "3/45") << "the level's row allows 45";
    EXPECT_EQ(text("unionInfo/expTxt"), "12345/36000");
    EXPECT_FALSE(play().shows("unionBase/btn4")) << "the instance tab is hidden";
    EXPECT_EQ(notice().text(), InfoView::NOTICE_HINT);
    EXPECT_EQ(notice().defaultTextFormat().color, InfoView::HINT_COLOR);
    EXPECT_TRUE(play().shows("unionInfo/editBtn"));
    EXPECT_FALSE(play().shows("unionInfo/finishBtn"));
    shot("guild-info.png");

    // Editing starts from nothing, typed markup is sent as it stands, and the next window shows it so.
    play().tap("unionInfo/editBtn").wait(200);
    EXPECT_EQ(notice().text(), "");
    EXPECT_EQ(notice().stage()->focus(), &notice());
    EXPECT_TRUE(play().shows("unionInfo/finishBtn"));
    play().type("<b>&今晚集合").wait(200);
    shot("guild-notice-editing.png");
    play().tap("unionInfo/finishBtn");
    settle();
    EXPECT_EQ(nlohmann::json::parse(last("LEGION_NOTICE"))["notice"], "<b>&今晚集合");
    EXPECT_EQ(notice().type(), TextField::Type::Dynamic);
    play().tap("unionBase/bg/closeBtn").wait(300);
    open();
    EXPECT_EQ(notice().text(), "<b>&今晚集合");
    EXPECT_EQ(notice().defaultTextFormat().color, InfoView::NOTICE_COLOR);

    // 51 characters: the first 50 go, with the toast, and stay on the board.
    play().tap("unionInfo/editBtn").wait(200);
    EXPECT_EQ(notice().text(), "<b>&今晚集合") << "editing starts from the notice's own characters";
    play().type(fifty("帮", 43));
    play().tap("unionInfo/finishBtn");
    settle();
    std::string sent = "<b>&今晚集合" + fifty("帮", 42);
    EXPECT_EQ(nlohmann::json::parse(last("LEGION_NOTICE"))["notice"], sent);
    EXPECT_NE(play().tree().find(InfoView::NOTICE_TOO_LONG), std::string::npos);
    EXPECT_EQ(notice().text(), sent);
    EXPECT_EQ(InfoView::unionInfo.name, "青龙帮");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A member has no edit button once the guild is read; a level without its row shows the guild's own figures.
TEST_F(GuildWindowJourney, AMemberSeesTheNoticeWithoutAnEditButton) {
    enterPolled(player(0, "<b>剑心</b> & 同道", 11));
    open();
    EXPECT_EQ(notice().text(), "<b>剑心</b> & 同道");
    EXPECT_FALSE(play().shows("unionInfo/editBtn"));
    EXPECT_FALSE(play().shows("unionInfo/finishBtn"));
    EXPECT_EQ(text("unionInfo/numTxt"), "3/3");
    EXPECT_EQ(text("unionInfo/expTxt"), "12345");
    EXPECT_EQ(InfoView::unionInfo.position, 0);
    EXPECT_EQ(InfoView::unionInfo.leaderName, LEADER);
    shot("guild-info-member.png");
}

TEST_F(GuildWindowJourney, ADonationIsPricedFromTheCountsAndComesOffTheBalanceAtOnce) {
    enterPolled(player(1));
    open();
    donate();
    EXPECT_EQ(text("donateAlert/money1"), "80元宝");
    EXPECT_EQ(text("donateAlert/money2"), "10000银子");
    EXPECT_EQ(text("donateAlert/exp1"), "1经验");
    EXPECT_EQ(check(1), 1);
    EXPECT_EQ(check(2), 2) << "silver is chosen at first";
    shot("guild-donate.png");
    play().tap("donateAlert/item1");
    EXPECT_EQ(check(1), 2);
    EXPECT_EQ(check(2), 1);
    play().tap("donateAlert/item1");
    EXPECT_EQ(check(1), 1) << "twice is silver again";
    EXPECT_EQ(check(2), 2);
    play().tap("donateAlert/item2");
    EXPECT_EQ(check(1), 2);
    // Cancel and close send nothing.
    play().tap("donateAlert/cancelBtn").wait(200);
    EXPECT_FALSE(play().shows("donateAlert"));
    donate();
    play().tap("donateAlert/close").wait(200);
    EXPECT_FALSE(play().shows("donateAlert"));
    EXPECT_EQ(last("LEGION_CONTRIBUTE"), "");

    // A refused donation changes nothing.
    next(R"({"command": "LEGION_CONTRIBUTE", "action": "refuse", "code": 1001})");
    donate();
    play().tap("donateAlert/item1").tap("donateAlert/okBtn");
    settle();
    EXPECT_EQ(RoleData::inst().gold(), 500);
    EXPECT_EQ(InfoView::unionInfo.goldCount, 3);

    // The yuanbao come off at once, though this server's answer changed no balance; the guild is read again. The
    // next world poll, which would bring the server's balance back, is held off meanwhile.
    next(R"({"command": "WORLD_INFO", "action": "delay", "ms": 3000})");
    next(R"({"command": "LEGION_CONTRIBUTE", "action": "reply", "data": {}})");
    donate();
    play().tap("donateAlert/item1").tap("donateAlert/okBtn");
    play().until([] { return RoleData::inst().gold() == 420; }, "the yuanbao given");
    auto sent = nlohmann::json::parse(last("LEGION_CONTRIBUTE"));
    EXPECT_EQ(sent["contributeGold"], true);
    EXPECT_EQ(sent["contributeSilver"], false);
    EXPECT_NE(play().tree().find(InfoView::DONATED), std::string::npos);
    settle();

    // A real one: silver this time, and the counts it raised price the next.
    donate();
    play().tap("donateAlert/okBtn");
    settle();
    play().until([] { return InfoView::unionInfo.silverCount == 1; }, "the guild read again");
    EXPECT_EQ(RoleData::inst().silver(), 90000);
    donate();
    EXPECT_EQ(text("donateAlert/money2"), "20000银子");
    play().tap("donateAlert/close");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The donation list, reached by its button: its tab does nothing, and only its back button returns.
TEST_F(GuildWindowJourney, TheDonationListShowsEveryMemberAndReturnsByItsButton) {
    enterPolled(player(0));
    open();
    auto first = info();
    play().tap("unionBase/btn1");
    settle();
    EXPECT_EQ(info(), first) << "the tab shown builds nothing";
    play().tap("unionInfo/watchDonateBtn").until("unionApply");
    settle();
    play().wait(300);
    ASSERT_TRUE(donations());
    ASSERT_EQ(donations()->list()->content().size(), 3u);
    auto row = [&](std::size_t n, const char* part) {
        return donations()->list()->content().at(n).as<Clip>()->part<TextField>(part)->text();
    };
    EXPECT_EQ(row(0, "txt1"), LEADER);
    EXPECT_EQ(row(0, "txt2"), "法师");
    EXPECT_EQ(row(0, "txt3"), "50");
    EXPECT_EQ(row(0, "txt4"), "银子20000,元宝30");
    EXPECT_EQ(row(1, "txt1"), "<剑&心>") << "a name is plain text";
    EXPECT_EQ(row(1, "txt2"), "降魔师");
    EXPECT_EQ(donations()->list()->content().at(1).as<Clip>()->part<Clip>("bg")->currentFrame(), 2);
    shot("guild-donations.png");

    play().tap("unionBase/btn1");
    settle();
    EXPECT_TRUE(donations()) << "the information tab does nothing here";
    play().tap("unionApply/backBtn").until("unionInfo");
    settle();
    ASSERT_TRUE(info());
    EXPECT_NE(info(), first);
    EXPECT_EQ(text("unionInfo/nameTxt"), "青龙帮") << "a fresh view reads the guild again";
    EXPECT_EQ(window()->lastTab(), 0);
}

// Answers that cannot be used leave the view and the guild read as they were; one that comes after its view has
// gone still becomes the guild read and the balance.
TEST_F(GuildWindowJourney, UnusableAndLateAnswersChangeOnlyWhatTheyMay) {
    enterPolled(player(0, "旧公告"));
    open();
    std::string longName(65, 'x');
    for (const std::string& fault :
         {std::string(R"({"command": "LEGION", "action": "refuse", "code": 1500})"),
          std::string(R"({"command": "LEGION", "action": "garble"})"),
          R"({"command": "LEGION", "action": "reply", "data": {"name": ")" + longName + R"(", "level": 1}})",
          std::string(R"({"command": "LEGION", "action": "reply", "data": {"name": "x", "goldCount": -1}})"),
          std::string(R"({"command": "LEGION", "action": "reply", "data": {"name": "x", "position": 3}})")}) {
        SCOPED_TRACE(fault);
        next(fault);
        play().tap("unionBase/bg/closeBtn").wait(200);
        UnionBasePanel::open();
        play().until("unionInfo");
        settle();
        EXPECT_EQ(text("unionInfo/nameTxt"), "");
        EXPECT_EQ(InfoView::unionInfo.name, "青龙帮");
        EXPECT_EQ(InfoView::unionInfo.notice, "旧公告");
        play().tap("unionInfo/donateBtn").wait(300);
        EXPECT_FALSE(play().shows("donateAlert")) << "no donation before this window's guild is read";
    }

    nlohmann::json many = {{"contributeList", overlong({{"name", "x"}, {"job", 1001}, {"level", 1}})}};
    for (const std::string& fault :
         {std::string(R"({"command": "LEGION_CONTRIBUTE_LIST", "action": "refuse", "code": 1500})"),
          std::string(R"({"command": "LEGION_CONTRIBUTE_LIST", "action": "garble"})"),
          R"({"command": "LEGION_CONTRIBUTE_LIST", "action": "reply", "data": )" + many.dump() + "}"}) {
        SCOPED_TRACE(fault);
        next(fault);
        play().tap("unionInfo/watchDonateBtn").until("unionApply");
        settle();
        ASSERT_TRUE(donations());
        EXPECT_TRUE(donations()->list()->content().empty());
        EXPECT_TRUE(donations()->entries().empty());
        play().tap("unionApply/backBtn").until("unionInfo");
        settle();
    }

    // The guild's answer lands once the donation list has taken the view's place (while the answer is awaited no
    // tap goes through, so the view's event is raised here).
    next(R"({"command": "LEGION", "action": "delay", "ms": 2500})");
    play().tap("unionBase/bg/closeBtn").wait(200);
    auto game = player(0, "新公告");
    state(game.dump());
    UnionBasePanel::open();
    play().until("unionInfo");
    auto gone = info();
    window()->dispatch(CustomEvent(InfoView::OPEN_DONATE_lIST));
    settle();
    play().until([] { return InfoView::unionInfo.notice == "新公告"; }, "the late guild");
    EXPECT_EQ(gone->skin()->part<TextField>("nameTxt")->text(), "") << "the view gone draws nothing";

    // So does a donation's: the yuanbao come off though the view is gone.
    play().tap("unionApply/backBtn").until("unionInfo");
    settle();
    next(R"({"command": "LEGION_CONTRIBUTE", "action": "delay", "ms": 2500})");
    donate();
    play().tap("donateAlert/item1").tap("donateAlert/okBtn");
    window()->dispatch(CustomEvent(InfoView::OPEN_DONATE_lIST));
    play().until([] { return RoleData::inst().gold() == 420; }, "the yuanbao of the late donation");
    settle();
    EXPECT_TRUE(donations());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildWindowJourney, OpeningAndClosingTheWindowTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player(2));
    expectRoundsLeaveNothing([&] {
        UnionBasePanel::open();
        settle();
        play().tap("unionInfo/watchDonateBtn");
        settle();
        play().tap("unionApply/backBtn");
        settle();
        for (const char* tab : {"unionBase/btn2", "unionBase/btn3", "unionBase/btn5", "unionBase/btn1"}) {
            play().tap(tab);
            settle();
        }
        play().tap("unionInfo/editBtn");
        play().tap("unionInfo/donateBtn");
        play().tap("donateAlert/close");
        play().tap("unionBase/bg/closeBtn");
    });
}

// Random play from the window while the gateway misbehaves comes back to the world map.
TEST_F(GuildWindowJourney, TheMonkeyFindsItsWayBackFromTheWindowAgainstFaults) {
    enterPolled(player(2));
    open();
    faults(7);
    play().monkey(7, 60);
    EXPECT_FALSE(window());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
