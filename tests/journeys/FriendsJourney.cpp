#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/manager/UIManager.h"
#include "game/view/panel/friends/FriendsPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// A level-30 swordsman past the newbie guide, who has never looked at its friends: the practice world makes them
// at the first list, a dozen of every job and sex, some given today's gift, some with one waiting.
nlohmann::json player() {
    nlohmann::json game = battles::hero(30, 200105);
    game["roleData"]["guideId"] = 99;
    return game;
}

const std::string COUNTER_GAP(26, ' ');

}  // namespace

// The friends screen from the social chooser's friend button: the three tabs, the gifts both ways, the search,
// a friend's character and the requests other players send.
class FriendsJourney : public Journey {
protected:
    static Ref<FriendsPanel> friends() { return UIManager::inst().getCurOpenPanel().as<FriendsPanel>(); }
    static Ref<Clip> row(std::size_t n) { return friends()->list()->content().at(n).as<Clip>(); }
    static bool shown(const Ref<Clip>& row, const char* part) { return row->part<Clip>(part)->visible(); }
    void open() {
        play().tap("socialBtn").until("socialChoice").tap("socialChoice/friendBtn").until("friendsPanel");
        settle();
        play().wait(300);
        ASSERT_TRUE(friends());
    }
    // The first opening: the two strangers who ask once the hero has looked at its friends come with the next
    // poll, each on its own box; the upper one is taken as a friend, the other turned down.
    void openFirst() {
        open();
        play().until("AlertFrame/okBtn").wait(300);
        EXPECT_TRUE(says("加你为好友，是否同意？"));
        play().tap("AlertFrame/okBtn");
        settle();
        play().wait(300);
        EXPECT_NE(last("FRIEND_ADD"), "");
        play().tap("AlertFrame/cancelBtn").wait(300);
        EXPECT_FALSE(play().shows("AlertFrame"));
    }
    void tapPart(const std::string& path) {
        play().tap(path);
        settle();
        play().wait(300);
    }
    void tapIn(const Ref<Clip>& row, const char* part) {
        play().tap(*row->part<Clip>(part));
        settle();
        play().wait(300);
    }
    // Drags the list until the row stands near the top of its view, a finger's length at a time.
    void scrollTo(std::size_t n) {
        constexpr double REACH = 400, FROM_Y = 760, X = 320;
        for (double by = row(n)->y() + friends()->list()->holder()->y(); by > 0; by -= REACH)
            play().drag(X, FROM_Y, X, FROM_Y - std::min(by, REACH)).wait(600);
    }
    // The first row whose player is in this state of the day's gifts.
    static std::size_t first(bool given, bool waiting) {
        const auto& shown = friends()->shown();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if ((shown[i]->presentOrNot != 0) == given && (shown[i]->isHasGift == 1) == waiting) return i;
        ADD_FAILURE() << "no friend given " << given << " and waiting " << waiting;
        return 0;
    }
    std::string lastName(const std::string& command) {
        std::string heard = last(command);
        return heard.empty() ? "" : nlohmann::json::parse(heard).value("name", "");
    }
    bool says(const std::string& text) { return play().tree().find(text) != std::string::npos; }
};

// Each tab draws its rows' buttons from the players' states; the friends are more than the list shows at once.
TEST_F(FriendsJourney, EachTabShowsTheButtonsOfItsPlayersAndTheListScrolls) {
    enterPolled(player());
    openFirst();
    ASSERT_GE(friends()->shown().size(), 12u);
    EXPECT_FALSE(play().shows("friendsPanel/FBTxt"));
    EXPECT_FALSE(play().shows("friendsPanel/keyFetchBtn"));
    EXPECT_TRUE(play().shows("friendsPanel/nameInput"));
    for (std::size_t i = 0; i < friends()->shown().size(); ++i) {
        const FriendsVo& entry = *friends()->shown()[i];
        SCOPED_TRACE(entry.name);
        auto cell = row(i);
        EXPECT_TRUE(entry.isFriend);
        EXPECT_EQ(cell->part<Clip>("bg")->currentFrame(), i % 2 == 0 ? 1 : 2);
        EXPECT_TRUE(shown(cell, "chat"));
        EXPECT_TRUE(shown(cell, "delFriend"));
        EXPECT_FALSE(shown(cell, "addFriend"));
        EXPECT_FALSE(shown(cell, "fetchBtn"));
        EXPECT_TRUE(shown(cell, "presentBtn"));
        EXPECT_EQ(cell->part<Clip>("presentBtn")->currentFrame(), entry.presentOrNot == 0 ? 1 : 4)
            << "a friend given today's gift has a disabled gift button";
        EXPECT_EQ(textIn(*cell, "lev"), std::to_string(entry.level));
        EXPECT_EQ(pictureIn(*cell, "grid"),
                  "assets/head/middle/" + std::to_string(entry.job) + std::to_string(entry.sex) + ".png");
    }
    shot("friends-list.png");
    double top = friends()->list()->holder()->y();
    play().drag(320, 700, 320, 300).wait(600);
    EXPECT_LT(friends()->list()->holder()->y(), top - 200) << "the list scrolls";
    shot("friends-list-scrolled.png");

    // A gift given greys its button out in the reloaded list.
    std::size_t open = first(false, false);
    std::string name = friends()->shown()[open]->name;
    std::string listed = last("FRIEND_LIST");
    play().drag(320, 300, 320, 900).wait(600);
    tapIn(row(open), "presentBtn");
    EXPECT_EQ(lastName("SEND_FRIEND_RAID_COUNT"), name);
    EXPECT_NE(last("FRIEND_LIST"), listed) << "the friends come again";
    EXPECT_EQ(row(open)->part<Clip>("presentBtn")->currentFrame(), 4);

    tapPart("friendsPanel/tabBtn2");
    ASSERT_FALSE(friends()->shown().empty());
    for (std::size_t i = 0; i < friends()->shown().size(); ++i) {
        SCOPED_TRACE(friends()->shown()[i]->name);
        EXPECT_FALSE(friends()->shown()[i]->isFriend);
        auto cell = row(i);
        EXPECT_TRUE(shown(cell, "chat"));
        EXPECT_TRUE(shown(cell, "addFriend"));
        for (const char* hidden : {"delFriend", "presentBtn", "fetchBtn"}) EXPECT_FALSE(shown(cell, hidden)) << hidden;
    }
    shot("friends-recommended.png");
    // An add toasts; chat does nothing.
    std::string stranger = friends()->shown()[0]->name;
    tapIn(row(0), "addFriend");
    EXPECT_EQ(lastName("FRIEND_REQUEST"), stranger);
    EXPECT_TRUE(says("添加玩家成功，等待对方接受，请勿重复添加！"));
    tapIn(row(0), "chat");
    EXPECT_EQ(friends()->mode(), FriendsPanel::RECOMMENDED);

    tapPart("friendsPanel/tabBtn3");
    EXPECT_TRUE(play().shows("friendsPanel/FBTxt"));
    EXPECT_TRUE(play().shows("friendsPanel/keyFetchBtn"));
    EXPECT_FALSE(play().shows("friendsPanel/nameInput"));
    EXPECT_FALSE(play().shows("friendsPanel/search"));
    EXPECT_EQ(play().textOf("friendsPanel/FBTxt"), "每日领取20副本次数" + COUNTER_GAP + "0/20");
    for (std::size_t i = 0; i < friends()->shown().size(); ++i) {
        SCOPED_TRACE(friends()->shown()[i]->name);
        auto cell = row(i);
        EXPECT_EQ(shown(cell, "fetchBtn"), friends()->shown()[i]->isHasGift == 1);
        EXPECT_TRUE(shown(cell, "addFriend"));
        for (const char* hidden : {"chat", "delFriend", "presentBtn"}) EXPECT_FALSE(shown(cell, hidden)) << hidden;
    }
    shot("friends-gifts.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Collecting from a friend not given today's gift gives one back before the list comes again; from one given it,
// the list comes alone. The counter counts the day's collected gifts.
TEST_F(FriendsJourney, ACollectedGiftIsAnsweredWithOneOnlyWhenNoneWasGiven) {
    enterPolled(player());
    openFirst();
    tapPart("friendsPanel/tabBtn3");
    std::size_t open = first(false, true);
    std::string name = friends()->shown()[open]->name;
    std::string listed = last("FRIEND_LIST");
    tapIn(row(open), "fetchBtn");
    EXPECT_EQ(lastName("GET_FRIEND_SEND_COUNT"), name);
    EXPECT_EQ(lastName("SEND_FRIEND_RAID_COUNT"), name) << "a gift back";
    EXPECT_NE(last("FRIEND_LIST"), listed);
    EXPECT_TRUE(says("赠送体力成功！"));
    EXPECT_EQ(play().textOf("friendsPanel/FBTxt"), "每日领取20副本次数" + COUNTER_GAP + "1/20");

    std::size_t given = first(true, true);
    std::string from = friends()->shown()[given]->name;
    listed = last("FRIEND_LIST");
    tapIn(row(given), "fetchBtn");
    EXPECT_EQ(lastName("GET_FRIEND_SEND_COUNT"), from);
    EXPECT_EQ(lastName("SEND_FRIEND_RAID_COUNT"), name) << "none back";
    EXPECT_NE(last("FRIEND_LIST"), listed);

    for (int more = 0; more < 3; ++more) {
        std::size_t next = first(false, true);
        scrollTo(next);
        tapIn(row(next), "fetchBtn");
    }
    EXPECT_EQ(play().textOf("friendsPanel/FBTxt"), "每日领取20副本次数" + COUNTER_GAP + "5/20");
    shot("friends-collected.png");
    tapPart("friendsPanel/keyFetchBtn");
    EXPECT_NE(last("GET_ALL_FRIEND_GIVE"), "");
    for (std::size_t i = 0; i < friends()->shown().size(); ++i) EXPECT_FALSE(shown(row(i), "fetchBtn"));
    EXPECT_EQ(play().textOf("friendsPanel/FBTxt"), "每日领取20副本次数" + COUNTER_GAP + "6/20");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The search takes at most seven characters and none at all only with a word; its players stand as on the gift
// tab, whose tab then does nothing. A name is plain text; a head opens its player over the friends.
TEST_F(FriendsJourney, TheSearchTakesSevenCharactersAndAHeadOpensItsPlayer) {
    enterPolled(player());
    openFirst();
    play().tap("friendsPanel/search").untilText("输入的好友名称不能为空！");
    EXPECT_EQ(last("FRIEND_FILTER"), "");
    play().tap("friendsPanel/nameInput").type("一二三四五六七八");
    EXPECT_EQ(play().textOf("friendsPanel/nameInput"), "一二三四五六七");
    tapPart("friendsPanel/search");
    EXPECT_EQ(lastName("FRIEND_FILTER"), "一二三四五六七");
    EXPECT_TRUE(friends()->shown().empty());
    play().tap("friendsPanel/nameInput").type("<刀&剑>");
    EXPECT_EQ(play().textOf("friendsPanel/nameInput"), "<刀&剑>") << "entering the field empties it";
    tapPart("friendsPanel/search");
    ASSERT_EQ(friends()->shown().size(), 1u);
    EXPECT_EQ(friends()->mode(), FriendsPanel::GIFTS);
    EXPECT_EQ(textIn(*row(0), "playerName"), "<刀&剑>");
    EXPECT_TRUE(shown(row(0), "addFriend"));
    EXPECT_FALSE(shown(row(0), "chat"));
    EXPECT_TRUE(play().shows("friendsPanel/nameInput")) << "the input stays";
    EXPECT_FALSE(play().shows("friendsPanel/FBTxt"));
    shot("friends-found.png");
    std::string listed = last("FRIEND_LIST");
    tapPart("friendsPanel/tabBtn3");
    EXPECT_EQ(last("FRIEND_LIST"), listed) << "the third tab does nothing after a search";
    ASSERT_EQ(friends()->shown().size(), 1u);

    tapPart("friendsPanel/tabBtn1");
    std::int32_t roleId = friends()->shown()[2]->roleId;
    play().tap(*row(2)->part<Clip>("grid")).until("rolePanelNew");
    settle();
    EXPECT_EQ(nlohmann::json::parse(last("OTHER_ROLE_DATA"))["roleId"], roleId);
    EXPECT_TRUE(friends()) << "over the friends";
    play().wait(1500);
    shot("friends-character.png");
    play().tap("rolePanelNew/closeBtn").wait(300);

    // A deleted friend leaves the rows.
    std::string gone = friends()->shown()[1]->name;
    std::size_t before = friends()->shown().size();
    tapIn(row(1), "delFriend");
    EXPECT_EQ(lastName("FRIEND_DELETE"), gone);
    ASSERT_EQ(friends()->shown().size(), before - 1);
    for (const auto& entry : friends()->shown()) EXPECT_NE(entry->name, gone);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A refused, garbled or oversized answer leaves the rows as they were; a gift collected while the screen closes
// is still answered with one.
TEST_F(FriendsJourney, BadAnswersChangeNothingAndALateGiftIsStillAnswered) {
    enterPolled(player());
    openFirst();
    std::vector<std::string> before;
    for (const auto& entry : friends()->shown()) before.push_back(entry->name);
    const std::string entry = R"("roleId": 9, "job": 1001, "sex": 1, "level": 3, "isFriend": true)";
    for (const std::string& answer :
         {std::string(R"("action": "refuse", "code": 1003)"), std::string(R"("action": "garble")"),
          R"("action": "reply", "data": {"counts": 0, "friends": [{)" + entry + R"(, "name": ")" +
              std::string(2000, 'x') + R"("}]})",
          R"("action": "reply", "data": {"counts": 0, "friends": [{)" + entry + R"(, "name": "甲", "sex": 7}]})",
          std::string(R"("action": "reply", "data": {"counts": -1, "friends": []})")}) {
        SCOPED_TRACE(answer);
        next(R"({"command": "FRIEND_RECOMMEND", )" + answer + "}");
        tapPart("friendsPanel/tabBtn2");
        play().wait(2500);
        std::vector<std::string> now;
        for (const auto& shown : friends()->shown()) now.push_back(shown->name);
        EXPECT_EQ(now, before);
        tapPart("friendsPanel/tabBtn1");
        before.clear();
        for (const auto& shown : friends()->shown()) before.push_back(shown->name);
    }

    tapPart("friendsPanel/tabBtn3");
    std::size_t open = first(false, true);
    std::string name = friends()->shown()[open]->name;
    next(R"({"command": "GET_FRIEND_SEND_COUNT", "action": "delay", "ms": 2500})");
    play().tap(*row(open)->part<Clip>("fetchBtn")).wait(300);
    UIManager::inst().openPanelInMain<FriendsPanel>(true);
    EXPECT_FALSE(friends());
    settle();
    play().wait(300);
    EXPECT_EQ(lastName("SEND_FRIEND_RAID_COUNT"), name);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(FriendsJourney, OpeningAndClosingTheFriendsAndTheirTabsTwoHundredTimesLeavesNothingAlive) {
    enterPolled(player());
    openFirst();
    play().tap("friendsPanel/bg/closeBtn").wait(300);
    expectRoundsLeaveNothing([&] {
        play().tap("socialBtn").tap("socialChoice/friendBtn");
        settle();
        for (const char* tab : {"friendsPanel/tabBtn2", "friendsPanel/tabBtn3", "friendsPanel/tabBtn1"}) {
            play().tap(tab);
            settle();
        }
        play().tap("friendsPanel/bg/closeBtn");
    });
}
