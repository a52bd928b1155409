#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/RoleData.h"
#include "game/events/CustomEvent.h"
#include "game/manager/UIManager.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/union/ApplicantsView.h"
#include "game/view/panel/union/ChangePosView.h"
#include "game/view/panel/union/InfoView.h"
#include "game/view/panel/union/MembersView.h"
#include "game/view/panel/union/UnionBasePanel.h"
#include "platform/clip/Clip.h"
#include "platform/core/Geometry.h"
#include "platform/text/TextField.h"

namespace {

constexpr int LEADER = 2, VICE_LEADER = 1, MEMBER = 0;
constexpr long long GUILD_ID = 1001;
constexpr const char* HERO = "青衣";
// The window's page, which every view stands on, in the window's space; a button's drop shadow may hang below
// its bottom edge.
constexpr Rect PAGE = {26, 146, 576, 618};
constexpr double SHADOW = 7;

// Players of the practice world, whose characters the gateway shows.
struct Person {
    long long roleId;
    const char* name;
    int job, sex, level;
};
const Person CHIEF = {900003, "燕赤霞", 1003, 1, 40};
const Person VICE = {900002, "苏慕雪", 1002, 2, 35};
// The first is the hero's friend already; the last one's name holds markup characters.
const std::vector<Person> OTHERS = {
    {900001, "剑无痕", 1001, 1, 28}, {900004, "邵怀山", 1001, 1, 5}, {900029, "<刀&剑>", 1002, 1, 43}};
const std::vector<Person> ASKING = {{900006, "唐不语", 1003, 1, 8}, {900007, "白露凝", 1001, 2, 11}};

nlohmann::json entry(const Person& person, int position) {
    return {{"roleId", person.roleId}, {"name", person.name},  {"level", person.level}, {"job", person.job},
            {"sex", person.sex},       {"position", position}, {"goldContribute", 0},   {"goldCount", 0},
            {"silverContribute", 0},   {"silverCount", 0}};
}

// A level-30 swordsman past the guide, in a level-3 guild of the world's players in `position`: 燕赤霞 leads
// unless the hero does, 苏慕雪 is a vice leader, three are members, the hero last; `alone` leaves the hero by
// itself. 剑无痕 is the hero's friend.
nlohmann::json player(int position, std::vector<Person> applicants = ASKING, bool alone = false) {
    nlohmann::json game = battles::hero(30, 200105);
    game["roleData"]["guideId"] = 99;
    game["roleData"]["legionId"] = GUILD_ID;
    game["roleData"]["position"] = position;
    game["friends"] = {OTHERS[0].roleId};
    nlohmann::json members = nlohmann::json::array();
    if (!alone) {
        members.push_back(entry(CHIEF, position == LEADER ? MEMBER : LEADER));
        members.push_back(entry(VICE, VICE_LEADER));
        for (const auto& other : OTHERS) members.push_back(entry(other, MEMBER));
    }
    members.push_back(entry({700003, HERO, 1001, 1, 30}, position));
    nlohmann::json asking = nlohmann::json::array();
    for (const auto& person : applicants)
        asking.push_back({{"roleId", person.roleId},
                          {"name", person.name},
                          {"level", person.level},
                          {"job", person.job},
                          {"sex", person.sex}});
    game["legion"] = {{"legionId", GUILD_ID},
                      {"name", "青云阁"},
                      {"level", 3},
                      {"experience", 0},
                      {"material", 0},
                      {"notice", ""},
                      {"leaderName", position == LEADER ? HERO : CHIEF.name},
                      {"members", members},
                      {"applicants", asking}};
    return game;
}

}  // namespace

// The guild's people in the guild window, reached from the map by the social chooser's guild button and the
// members tab: the member list by the rights of each position, kicks, friend requests, positions, the three ways
// out, and the applicants. The window's information view reads the guild first, and so the rights.
class GuildMembersJourney : public Journey {
protected:
    void open() {
        tapGuildButton().until("unionInfo");
        settle();
        play().tap("unionBase/btn2").until("unionMember");
        settle();
        play().wait(300);
    }
    void close() { play().tap("unionBase/bg/closeBtn").wait(300); }
    // The account's guild as the gateway now holds it, in a window opened anew.
    void reopen(const nlohmann::json& game) {
        close();
        state(game.dump());
        open();
    }
    static Ref<UnionBasePanel> window() { return UIManager::inst().getCurOpenPanel().as<UnionBasePanel>(); }
    static Ref<MembersView> members() { return window() ? window()->view().as<MembersView>() : nullptr; }
    static Ref<ApplicantsView> applicants() { return window() ? window()->view().as<ApplicantsView>() : nullptr; }
    static Ref<ChangePosView> positions() { return window() ? window()->view().as<ChangePosView>() : nullptr; }
    static Ref<Clip> memberRow(std::size_t n) { return members()->list()->content().at(n).as<Clip>(); }
    static Ref<Clip> applicantRow(std::size_t n) { return applicants()->list()->content().at(n).as<Clip>(); }
    static std::vector<std::string> names(const Ref<CustomList>& list) {
        std::vector<std::string> out;
        for (const auto& row : list->content()) out.push_back(row.as<Clip>()->part<TextField>("playerName")->text());
        return out;
    }
    static Ref<Clip> memberRow(const std::string& name) {
        auto all = names(members()->list());
        auto at = std::find(all.begin(), all.end(), name);
        if (at == all.end()) throw std::runtime_error("no row of " + name);
        return memberRow(static_cast<std::size_t>(at - all.begin()));
    }
    static bool shown(const Ref<Clip>& row, const char* part) { return row->part<Clip>(part)->visible(); }
    // The view on show lies on the window's page, and the rows of its list, if it has one, within the list.
    static testing::AssertionResult fits(const Ref<CustomList>& list = nullptr) {
        Rect view = window()->view()->visibleBounds(window().get());
        if (view.x < PAGE.x || view.y < PAGE.y || view.right() > PAGE.right() || view.bottom() > PAGE.bottom() + SHADOW)
            return testing::AssertionFailure()
                   << "the view spans " << view.x << ", " << view.y << " to " << view.right() << ", " << view.bottom();
        double across = list ? list->visibleBounds().width : 0;
        for (const auto& row : list ? list->content() : std::vector<Ref<DisplayObject>>{})
            if (row->width() > across)
                return testing::AssertionFailure() << "a row " << row->width() << " wide in a list " << across;
        return testing::AssertionSuccess();
    }
    // The tabs the window shows, of btn1 to btn5.
    std::vector<int> tabsShown() {
        std::vector<int> out;
        for (int i = 1; i <= 5; ++i)
            if (play().shows("unionBase/btn" + std::to_string(i))) out.push_back(i);
        return out;
    }
    void tapIn(const Ref<Clip>& row, const char* part) {
        play().tap(*row->part<Clip>(part));
        settle();
        play().wait(300);
    }
    void tapPart(const std::string& path) {
        play().tap(path);
        settle();
        play().wait(300);
    }
    bool says(const std::string& text) { return play().tree().find(text) != std::string::npos; }
};

// Each position sees what the rights table gives it, over the same list of six.
TEST_F(GuildMembersJourney, AMemberAViceLeaderAndTheLeaderSeeTheButtonsOfTheirRights) {
    enterPolled(player(MEMBER));
    struct Case {
        const char* who;
        int position;
    };
    for (const Case& c : {Case{"member", MEMBER}, Case{"vice leader", VICE_LEADER}, Case{"leader", LEADER}}) {
        SCOPED_TRACE(c.who);
        state(player(c.position).dump());
        open();
        ASSERT_TRUE(members());
        EXPECT_EQ(window()->lastTab(), 1);
        ASSERT_EQ(members()->list()->content().size(), 6u);
        EXPECT_EQ(play().shows("ApplyBtn"), c.position != MEMBER);
        bool leads = c.position == LEADER;
        for (std::size_t i = 0; i < 6; ++i) {
            auto row = memberRow(i);
            std::string name = row->part<TextField>("playerName")->text();
            SCOPED_TRACE(name);
            bool own = name == HERO;
            EXPECT_EQ(shown(row, "postPerson"), leads && !own);
            EXPECT_EQ(shown(row, "delPerson"), leads && !own);
            EXPECT_EQ(shown(row, "addPerson"), !own && name != OTHERS[0].name) << "friends are not asked again";
            EXPECT_EQ(row->part<Clip>("bg")->currentFrame(), i % 2 == 0 ? 1 : 2);
        }
        EXPECT_EQ(memberRow(1)->part<TextField>("lev")->text(), "等级：35");
        EXPECT_EQ(names(members()->list())[4], "<刀&剑>") << "a name is plain text";
        EXPECT_TRUE(fits(members()->list()));
        shot(std::string("guild-members-") + std::to_string(c.position) + ".png");

        // The applicants' buttons follow the same rights; a member has no way to them, so the view's event is
        // raised on the window here.
        if (c.position == MEMBER)
            window()->dispatch(CustomEvent(MembersView::OPEN_APPLY_LIST));
        else
            play().tap("ApplyBtn");
        settle();
        play().wait(300);
        ASSERT_TRUE(applicants());
        ASSERT_EQ(applicants()->list()->content().size(), 2u);
        EXPECT_EQ(applicantRow(1)->part<TextField>("lev")->text(), "11");
        EXPECT_EQ(shown(applicantRow(0), "okBtn"), c.position != MEMBER);
        EXPECT_EQ(shown(applicantRow(0), "cancelBtn"), c.position != MEMBER);
        EXPECT_EQ(tabsShown(), (std::vector<int>{1, 2, 3, 5}));
        EXPECT_TRUE(fits(applicants()->list()));
        if (c.position == VICE_LEADER) shot("guild-applicants.png");
        tapPart("unionApply/backBtn");
        ASSERT_TRUE(members());
        close();
        EXPECT_FALSE(window());
    }
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildMembersJourney, TheLeaderKicksAfterAskingAndTheListReloadsAndAFriendRequestToastsOnly) {
    enterPolled(player(LEADER));
    open();
    auto third = memberRow(2);
    std::string kicked = third->part<TextField>("playerName")->text();

    // Cancel sends nothing; a refused kick leaves the list as it was.
    play().tap(*third->part<Clip>("delPerson")).until("AlertFrame");
    EXPECT_TRUE(says(MembersView::KICK_QUESTION));
    tapPart("AlertFrame/cancelBtn");
    EXPECT_EQ(last("LEGION_KICK"), "");
    std::string listed = last("LEGION_MEMBER");
    next(R"({"command": "LEGION_KICK", "action": "refuse", "code": 1603})");
    play().tap(*memberRow(2)->part<Clip>("delPerson")).until("AlertFrame").tap("AlertFrame/okBtn");
    settle();
    play().wait(300);
    EXPECT_EQ(names(members()->list()).size(), 6u);
    EXPECT_EQ(last("LEGION_MEMBER"), listed) << "no reload";

    play().tap(*memberRow(2)->part<Clip>("delPerson")).until("AlertFrame").tap("AlertFrame/okBtn");
    settle();
    play().wait(300);
    EXPECT_EQ(nlohmann::json::parse(last("LEGION_KICK"))["name"], kicked);
    auto left = names(members()->list());
    EXPECT_EQ(left.size(), 5u);
    EXPECT_EQ(std::find(left.begin(), left.end(), kicked), left.end());

    // A friend request toasts and leaves the button where it was; a refused one only tells why.
    auto row = memberRow(3);
    std::string asked = row->part<TextField>("playerName")->text();
    next(R"({"command": "FRIEND_REQUEST", "action": "refuse", "code": 1602})");
    tapIn(row, "addPerson");
    EXPECT_FALSE(says(MembersView::FRIEND_ASKED));
    play().wait(2500);
    tapIn(row, "addPerson");
    EXPECT_EQ(nlohmann::json::parse(last("FRIEND_REQUEST"))["name"], asked);
    EXPECT_TRUE(says(MembersView::FRIEND_ASKED));
    EXPECT_TRUE(shown(row, "addPerson"));
    shot("guild-members-friend.png");

    // The third head opens the third member's character.
    play().tap(*memberRow(2)->part<Clip>("grid"));
    settle();
    EXPECT_EQ(nlohmann::json::parse(last("OTHER_ROLE_DATA"))["roleId"], members()->members()[2].roleId);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Handing the leadership over takes the leader's rights away in the very next list. The position view has the
// window to itself; the member list after it brings back every tab but the instance's.
TEST_F(GuildMembersJourney, HandingTheLeadershipOverLeavesTheFormerLeaderWithoutTheLeadersButtons) {
    enterPolled(player(LEADER));
    open();
    tapIn(memberRow(VICE.name), "postPerson");
    ASSERT_TRUE(positions());
    EXPECT_EQ(positions()->memberName(), VICE.name);
    EXPECT_EQ(tabsShown(), std::vector<int>{});
    EXPECT_TRUE(fits());
    shot("guild-position.png");
    tapPart("unionChangePos/backBtn");
    ASSERT_TRUE(members());
    EXPECT_EQ(last("LEGION_POSITION"), "") << "back sends nothing";
    EXPECT_EQ(tabsShown(), (std::vector<int>{1, 2, 3, 5}));

    // A refused change keeps the view and the record.
    tapIn(memberRow(VICE.name), "postPerson");
    next(R"({"command": "LEGION_POSITION", "action": "refuse", "code": 1603})");
    tapPart("unionChangePos/post1");
    ASSERT_TRUE(positions());
    EXPECT_EQ(InfoView::unionInfo.position, LEADER);
    EXPECT_EQ(InfoView::unionInfo.leaderName, HERO);

    tapPart("unionChangePos/post1");
    auto sent = nlohmann::json::parse(last("LEGION_POSITION"));
    EXPECT_EQ(sent["name"], VICE.name);
    EXPECT_EQ(sent["position"], LEADER);
    EXPECT_TRUE(says(ChangePosView::CHANGED));
    EXPECT_EQ(InfoView::unionInfo.position, MEMBER);
    EXPECT_EQ(InfoView::unionInfo.leaderName, VICE.name);
    EXPECT_EQ(RoleData::inst().legionJob, LEADER) << "the enter-game position stays";
    ASSERT_TRUE(members());
    EXPECT_EQ(tabsShown(), (std::vector<int>{1, 2, 3, 5}));
    ASSERT_EQ(members()->list()->content().size(), 6u);
    EXPECT_EQ(names(members()->list())[0], VICE.name);
    for (const auto& row : members()->list()->content()) {
        EXPECT_FALSE(shown(row.as<Clip>(), "postPerson"));
        EXPECT_FALSE(shown(row.as<Clip>(), "delPerson"));
    }
    EXPECT_FALSE(play().shows("ApplyBtn"));

    // The other two buttons give the vice leader's and the member's positions, by the new leader's leave.
    reopen(player(LEADER));
    for (const auto& [button, position] : std::vector<std::pair<std::string, int>>{
             {"unionChangePos/post2", VICE_LEADER}, {"unionChangePos/post3", MEMBER}}) {
        SCOPED_TRACE(button);
        tapIn(memberRow(OTHERS[1].name), "postPerson");
        ASSERT_TRUE(positions());
        tapPart(button);
        EXPECT_EQ(nlohmann::json::parse(last("LEGION_POSITION"))["position"], position);
        EXPECT_EQ(InfoView::unionInfo.position, LEADER);
        ASSERT_TRUE(members());
        EXPECT_EQ(tabsShown(), (std::vector<int>{1, 2, 3, 5}));
    }
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildMembersJourney, QuittingFollowsTheThreeRules) {
    // A leader before the list has come: no box at all.
    enterPolled(player(LEADER));
    next(R"({"command": "LEGION_MEMBER", "action": "refuse", "code": 1500})");
    open();
    tapPart("quitBtn");
    EXPECT_EQ(Alert::openCount(), 0);

    // A leader with members is told to hand over first, and nothing is sent.
    close();
    open();
    tapPart("quitBtn");
    ASSERT_EQ(Alert::openCount(), 1);
    EXPECT_TRUE(says(MembersView::HAND_OVER_FIRST));
    EXPECT_FALSE(play().shows("AlertFrame/cancelBtn"));
    shot("guild-quit-leader.png");
    tapPart("AlertFrame/okBtn");
    EXPECT_EQ(last("LEGION_EXIT"), "");

    // A member is asked; cancel sends nothing, a refused quit keeps the window and the guild.
    reopen(player(MEMBER));
    tapPart("quitBtn");
    EXPECT_TRUE(says(MembersView::QUIT_QUESTION));
    tapPart("AlertFrame/cancelBtn");
    EXPECT_EQ(last("LEGION_EXIT"), "");
    next(R"({"command": "LEGION_EXIT", "action": "refuse", "code": 1606})");
    tapPart("quitBtn");
    tapPart("AlertFrame/okBtn");
    EXPECT_TRUE(members());
    EXPECT_EQ(RoleData::inst().legionId, GUILD_ID);

    // The last one out is asked about the dissolution; leaving closes the window, and the guild button lists the
    // guilds after it.
    reopen(player(LEADER, {}, true));
    tapPart("quitBtn");
    EXPECT_TRUE(says(MembersView::DISSOLVE_QUESTION));
    tapPart("AlertFrame/okBtn");
    EXPECT_NE(last("LEGION_EXIT"), "");
    EXPECT_FALSE(window());
    EXPECT_FALSE(play().shows("unionBase"));
    EXPECT_EQ(RoleData::inst().legionId, 0);
    EXPECT_TRUE(says(MembersView::LEFT));
    tapGuildButton().until("unionList");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildMembersJourney, ApprovingTheOnlyApplicantLeftReloadsAnEmptyList) {
    enterPolled(player(VICE_LEADER));
    open();
    tapPart("ApplyBtn");
    ASSERT_TRUE(applicants());
    EXPECT_EQ(names(applicants()->list()), (std::vector<std::string>{ASKING[0].name, ASKING[1].name}));

    // A refused answer leaves the list; a turned-away player is gone from the next one.
    next(R"({"command": "LEGION_APPROVE", "action": "refuse", "code": 1510})");
    tapIn(applicantRow(0), "okBtn");
    EXPECT_EQ(applicants()->list()->content().size(), 2u);
    tapIn(applicantRow(0), "cancelBtn");
    EXPECT_EQ(nlohmann::json::parse(last("LEGION_APPLY_DELETE"))["name"], ASKING[0].name);
    EXPECT_EQ(names(applicants()->list()), (std::vector<std::string>{ASKING[1].name}));

    tapIn(applicantRow(0), "okBtn");
    EXPECT_EQ(nlohmann::json::parse(last("LEGION_APPROVE"))["name"], ASKING[1].name);
    EXPECT_TRUE(applicants()->list()->content().empty());
    shot("guild-applicants-empty.png");
    tapPart("unionApply/backBtn");
    ASSERT_TRUE(members());
    EXPECT_EQ(names(members()->list()).back(), ASKING[1].name) << "the approved one is a member now";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A refused, garbled or oversized answer changes no view; a change of position answered after its view has gone
// still changes the record.
TEST_F(GuildMembersJourney, AnswersThatCannotBeUsedLeaveTheViewsAsTheyWere) {
    enterPolled(player(LEADER));
    open();
    auto before = names(members()->list());
    nlohmann::json many = {{"members", overlong(entry(OTHERS[1], MEMBER))}};
    nlohmann::json badFlag = {{"members", {entry(OTHERS[1], MEMBER)}}};
    badFlag["members"][0]["isFriend"] = "yes";
    for (const std::string& answer : std::vector<std::string>{
             R"({"command": "LEGION_MEMBER", "action": "refuse", "code": 1500})",
             R"({"command": "LEGION_MEMBER", "action": "garble"})",
             R"({"command": "LEGION_MEMBER", "action": "reply", "data": )" + many.dump() + "}",
             R"({"command": "LEGION_MEMBER", "action": "reply", "data": )" + badFlag.dump() + "}"}) {
        next(answer);
        // A kick's reload brings the scripted answer.
        play().tap(*memberRow(3)->part<Clip>("delPerson")).until("AlertFrame").tap("AlertFrame/okBtn");
        settle();
        play().wait(300);
        EXPECT_EQ(names(members()->list()), before) << answer;
        state(player(LEADER).dump());
    }

    tapPart("ApplyBtn");
    ASSERT_TRUE(applicants());
    std::string asking = names(applicants()->list()).at(0);
    nlohmann::json badLevel = {{"applyList", {{{"name", "x"}, {"level", -1}, {"job", 1001}, {"sex", 1}}}}};
    for (const std::string& answer : std::vector<std::string>{
             R"({"command": "LEGION_APPLY_LIST", "action": "garble"})",
             R"({"command": "LEGION_APPLY_LIST", "action": "reply", "data": )" + badLevel.dump() + "}"}) {
        next(answer);
        tapIn(applicantRow(0), "cancelBtn");
        EXPECT_EQ(names(applicants()->list()).at(0), asking) << answer;
        state(player(LEADER).dump());
    }

    tapPart("unionApply/backBtn");
    tapIn(memberRow(VICE.name), "postPerson");
    next(R"({"command": "LEGION_POSITION", "action": "reply", "data": {"selfPosition": 3, "leaderName": "x"}})");
    tapPart("unionChangePos/post1");
    ASSERT_TRUE(positions());
    EXPECT_EQ(InfoView::unionInfo.position, LEADER);

    // Answered once the view has been switched away: the record changes, the window stays on what it shows.
    // While the answer is awaited no tap goes through, so the view's close is raised here.
    next(R"({"command": "LEGION_POSITION", "action": "delay", "ms": 1500})");
    play().tap("unionChangePos/post1");
    window()->dispatch(CustomEvent(ChangePosView::CLOSE_CHANGE_POS));
    auto shownNow = members();
    ASSERT_TRUE(shownNow);
    settle();
    play().wait(300);
    EXPECT_EQ(members(), shownNow);
    EXPECT_EQ(InfoView::unionInfo.position, MEMBER);
    EXPECT_EQ(InfoView::unionInfo.leaderName, VICE.name);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildMembersJourney, GoingThroughTheViewsTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player(LEADER));
    expectRoundsLeaveNothing([&] {
        play().tap("socialBtn").tap("socialChoice/unionBtn");
        settle();
        play().tap("unionBase/btn2");
        settle();
        play().tap("ApplyBtn");
        settle();
        play().tap("unionApply/backBtn");
        settle();
        play().tap(*memberRow(1)->part<Clip>("postPerson"));
        play().tap("unionChangePos/backBtn");
        settle();
        play().tap("unionBase/bg/closeBtn");
    });
}

// Random play from the window's members tab, with the gateway misbehaving now and then, finds its way back to
// the map.
TEST_F(GuildMembersJourney, RandomPlayFromTheMembersAgainstFaultsEndsOnTheMap) {
    enterPolled(player(LEADER));
    open();
    faults(7);
    play().monkey(7, 120);
    EXPECT_FALSE(window());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
