#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/SocialChoicePanel.h"
#include "game/view/panel/union/InfoView.h"
#include "game/view/panel/union/UnionBasePanel.h"
#include "game/view/panel/union/UnionListPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// A level-45 swordsman of no guild, past the newbie guide's last module.
nlohmann::json player() {
    nlohmann::json game = battles::hero(45, 1001);
    game["roleData"]["guideId"] = 99;
    return game;
}

const std::string FULL_GUILD = "听雨楼";
constexpr std::int32_t RED = 0xFF0000;
// Places beside the input fields that take no input: the list's column headings and the founding pop-up's note.
constexpr double HEADINGS_X = 290, HEADINGS_Y = 292;
constexpr double POPUP_NOTE_X = 320, POPUP_NOTE_Y = 400;

}  // namespace

// The guilds of a hero without one, from the social chooser's guild button: the list, the search, a request to
// join that the guild's leader grants some polls later, and the founding of a guild.
class GuildListJourney : public Journey {
protected:
    static Ref<UnionListPanel> guilds() { return UIManager::inst().getCurOpenPanel().as<UnionListPanel>(); }
    void openList() {
        tapGuildButton().until("unionList");
        settle();
        play().wait(300);
        ASSERT_TRUE(guilds());
    }
    static std::vector<Ref<DisplayObject>> rows() { return guilds()->list()->content(); }
    static Ref<TextField> rowText(std::size_t row, const char* part) {
        return rows().at(row).as<Clip>()->part<TextField>(part);
    }
    void join(std::size_t row) { play().tap(*rows().at(row).as<Clip>()->part<Clip>("btn")); }
    void search(const std::string& name) {
        play().tap("unionList/nameInput").type(name).tap("unionList/search");
        settle();
        play().wait(300);
    }
    // The names of the guilds the list shows, top to bottom.
    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < rows().size(); ++i) names.push_back(rowText(i, "unionName")->text());
        return names;
    }
    void found(const std::string& name) {
        play().tap("unionList/createBtn").until("createUnionAlert");
        play().tap("createUnionAlert/txt").type(name).tap("createUnionAlert/okBtn").until("AlertFrame/okBtn");
    }
};

TEST_F(GuildListJourney, WithoutAGuildTheListScrollsSearchesAndJoinsAndTheGrantedRequestClosesIt) {
    enterPolled(player());
    openList();
    ASSERT_EQ(rows().size(), 15u);
    for (std::size_t i = 0; i < rows().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rowText(i, "num")->text(), std::to_string(i + 1));
        auto people = rowText(i, "peopleNum");
        bool full = rowText(i, "unionName")->text() == FULL_GUILD + " Lv.2";
        EXPECT_EQ(people->runs().front().format.color == RED, full) << people->text();
        EXPECT_EQ(rows()[i].as<Clip>()->part<Clip>("bg")->currentFrame(), i % 2 == 0 ? 1 : 2);
    }
    EXPECT_EQ(rowText(0, "unionName")->text(), "天下会 Lv.10");
    EXPECT_EQ(rowText(14, "unionName")->text(), "<剑&心> Lv.1") << "a guild's name is plain text";
    shot("guild-list.png");

    // The list scrolls to its last guild, whose join button takes a tap.
    for (int i = 0; i < 3; ++i) play().drag(320, 760, 320, 360);
    play().wait(300);
    EXPECT_LT(guilds()->list()->holder()->y(), -900);
    join(14);
    settle();
    EXPECT_NE(last("LEGION_JOIN").find("\"legionId\":15"), std::string::npos) << last("LEGION_JOIN");
    shot("guild-list-scrolled.png");

    // The search: an empty name is told, an eighth character is not taken, and entering the field empties it.
    play().tap("unionList/search").untilText("输入的帮会名称不能为空！");
    EXPECT_EQ(last("LEGION_SEARCH"), "");
    play().tap("unionList/nameInput").type("一二三四五六七八");
    EXPECT_EQ(play().textOf("unionList/nameInput"), "一二三四五六七");
    play().tap(HEADINGS_X, HEADINGS_Y).tap("unionList/nameInput");
    EXPECT_EQ(play().textOf("unionList/nameInput"), "");

    // A name found is the list's only row, numbered 1; a refused, garbled or oversized answer leaves it so.
    search("无双城");
    ASSERT_EQ(listed(), std::vector<std::string>{"无双城 Lv.9"});
    EXPECT_EQ(rowText(0, "num")->text(), "1");
    shot("guild-list-found.png");
    const std::string entry = R"("legionId": 3, "level": 8, "numberLimit": 55, "leaderName": "甲")";
    for (const std::string& answer :
         {std::string(R"("action": "refuse", "code": 1003)"),
          R"("action": "reply", "data": {"legion": {)" + entry + R"(, "number": 21, "name": ")" +
              std::string(2000, 'x') + R"("}})",
          R"("action": "reply", "data": {"legion": {)" + entry + R"(, "name": "逍遥阁", "number": -3}})",
          std::string(R"("action": "reply", "data": {"legion": [3]})")}) {
        SCOPED_TRACE(answer.substr(0, 60));
        next(R"({"command": "LEGION_SEARCH", )" + answer + "}");
        search("逍遥阁");
        EXPECT_EQ(listed(), std::vector<std::string>{"无双城 Lv.9"});
    }
    search("无名之辈");
    EXPECT_TRUE(rows().empty()) << "an unknown name empties the list";

    // The full guild is asked all the same, and its refusal is told; then the found guild is asked.
    search(FULL_GUILD);
    ASSERT_EQ(rows().size(), 1u);
    join(0);
    play().untilText("该公会人数已满");
    search("无双城");
    join(0);
    play().untilText("申请加入公会成功，等待会长同意！");
    EXPECT_NE(last("LEGION_JOIN").find("\"legionId\":2"), std::string::npos) << last("LEGION_JOIN");
    EXPECT_EQ(RoleData::inst().legionId, 0) << "nothing changes before the leader lets the hero in";

    // Some polls later the hero is in: the list closes with the welcome, and the guild button lists no more.
    play().until([] { return !guilds(); }, "the list closed by the poll");
    play().untilText("恭喜您加入了一个新公会!");
    EXPECT_EQ(RoleData::inst().legionId, 2);
    tapGuildButton().wait(500);
    EXPECT_FALSE(guilds());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(GuildListJourney, FoundingAGuildOffersTheFirstSevenCharactersAndTheFounderIsInAtOnce) {
    enterPolled(player());
    openList();

    // Cancel, close and the question's Cancel send nothing; OK on the untouched field offers its own words.
    play().tap("unionList/createBtn").until("createUnionAlert");
    EXPECT_EQ(play().textOf("createUnionAlert/txt"), "公会名称七个字");
    shot("guild-create.png");
    play().tap("createUnionAlert/cancelBtn").wait(300);
    EXPECT_FALSE(play().shows("createUnionAlert"));
    play().tap("unionList/createBtn").until("createUnionAlert").tap("createUnionAlert/close").wait(300);
    EXPECT_FALSE(play().shows("createUnionAlert"));
    play().tap("unionList/createBtn").until("createUnionAlert").tap("createUnionAlert/okBtn").until("AlertFrame");
    EXPECT_NE(play().tree().find("您是否确认创建名为'公会名称七个字'的公会吗?"), std::string::npos);
    play().tap("AlertFrame/cancelBtn").wait(300);
    EXPECT_EQ(last("LEGION_CREATE"), "");

    // The field keeps what was typed once it was entered; a taken name, markup and all, is refused and told.
    play().tap("unionList/createBtn").until("createUnionAlert").tap("createUnionAlert/txt").type("<剑&");
    play().tap(POPUP_NOTE_X, POPUP_NOTE_Y).tap("createUnionAlert/txt").type("心>");
    EXPECT_EQ(play().textOf("createUnionAlert/txt"), "<剑&心>");
    play().tap("createUnionAlert/okBtn").until("AlertFrame");
    EXPECT_NE(play().tree().find("您是否确认创建名为'<剑&心>'的公会吗?"), std::string::npos);
    play().tap("AlertFrame/okBtn").untilText("该公会名称已被使用");
    settle();
    EXPECT_TRUE(guilds()) << "a refused founding leaves the list open";
    EXPECT_EQ(RoleData::inst().legionId, 0);

    // Nor does a refused, out-of-range or misshapen answer found anything here.
    for (const char* answer : {R"("action": "refuse", "code": 1003)", R"("action": "reply", "data": {"legionId": 0})",
                               R"("action": "reply", "data": {"legionId": 4294967296})",
                               R"("action": "reply", "data": {"legionId": [1001]})"}) {
        SCOPED_TRACE(answer);
        next(R"({"command": "LEGION_CREATE", )" + std::string(answer) + "}");
        found("青云");
        play().tap("AlertFrame/okBtn");
        settle();
        play().wait(300);
        EXPECT_TRUE(guilds());
        EXPECT_EQ(RoleData::inst().legionId, 0);
    }

    // Nine characters typed propose seven and send seven; the founder is in at once, and the list gives way to the
    // guild's window on its information view, where the founder as leader may edit the notice.
    found("一二三四五六七八九");
    EXPECT_NE(play().tree().find("您是否确认创建名为'一二三四五六七'的公会吗?"), std::string::npos);
    shot("guild-create-confirm.png");
    play().tap("AlertFrame/okBtn").untilText("创建公会成功！");
    EXPECT_NE(last("LEGION_CREATE").find("\"name\":\"一二三四五六七\""), std::string::npos) << last("LEGION_CREATE");
    EXPECT_EQ(RoleData::inst().legionId, 1001);
    EXPECT_FALSE(guilds());
    ASSERT_TRUE(UIManager::inst().isopen<UnionBasePanel>());
    play().until([] { return InfoView::unionInfo.name == "一二三四五六七"; }, "the founded guild read");
    settle();
    EXPECT_TRUE(play().shows("unionInfo/editBtn"));
    EXPECT_EQ(play().textOf("unionInfo/nameTxt"), "一二三四五六七");
    shot("guild-founded.png");

    // The poll welcomes the founder as well, and leaves the window open; the guild button now opens the window.
    play().untilText("恭喜您加入了一个新公会!");
    EXPECT_TRUE(UIManager::inst().isopen<UnionBasePanel>());
    play().tap("unionBase/bg/closeBtn").wait(300);
    EXPECT_FALSE(UIManager::inst().isopen<UnionBasePanel>());
    tapGuildButton();
    play().until([] { return UIManager::inst().isopen<UnionBasePanel>(); }, "the guild window");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A founding answered once the list is no longer the open panel still puts the hero in the guild, and closes
// nothing else.
TEST_F(GuildListJourney, AFoundingAnsweredAfterTheListWentStillCounts) {
    enterPolled(player());
    openList();
    next(R"({"command": "LEGION_CREATE", "action": "delay", "ms": 2000})");
    found("青云");
    play().tap("AlertFrame/okBtn").wait(100);
    UIManager::inst().openPanelInMain<SocialChoicePanel>();
    play().untilText("创建公会成功！");
    EXPECT_EQ(RoleData::inst().legionId, 1001);
    EXPECT_TRUE(UIManager::inst().isopen<SocialChoicePanel>());
}

TEST_F(GuildListJourney, OpeningAndClosingTheListTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player());
    expectRoundsLeaveNothing([&] {
        play().tap("socialBtn").tap("socialChoice/unionBtn");
        settle();
        play().tap("unionList/createBtn").tap("createUnionAlert/close");
        play().tap("unionList/bg/closeBtn");
    });
}

// Random taps from the list while the gateway misbehaves end back on the world map with nothing gone wrong.
TEST_F(GuildListJourney, TheMonkeyFindsItsWayBackFromTheListAgainstFaults) {
    enterPolled(player());
    openList();
    play().monkey(17, 0);
    EXPECT_FALSE(guilds());
    openList();
    faults(17);
    play().monkey(17, 60);
    EXPECT_FALSE(guilds());
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
