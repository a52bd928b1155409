/*
 * Drives the friends screen by taps and checks both the commands that reach a loopback gateway and
 * the rows left on display. A test sets answers by command name with reply(), opens the screen,
 * taps its parts, then reads sent() and names(). Opening and tapping both wait until no server
 * call is pending, so the next assertion sees the settled state. The answers sit in a map that the
 * gateway's callback also reads, so both sides take the same mutex.
 */
#include <map>
#include <mutex>

#include "../../../data/PlayerFixture.h"
#include "../../../manager/GatewayFixture.h"
#include "game/controls/CustomList.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/friends/FriendsPanel.h"
#include "platform/events/InputEvents.h"

namespace {

// Role id, job, sex and level are the same for each player, so entries differ only by name and
// flags. That lets a list hold two entries of one name, which the tests need.
Value player(const char* name, int presentOrNot, int isHasGift, bool isFriend = true) {
    return Value::object({{"name", name},
                          {"roleId", 900},
                          {"job", 1001},
                          {"sex", 1},
                          {"level", 9},
                          {"isFriend", isFriend},
                          {"presentOrNot", presentOrNot},
                          {"isHasGift", isHasGift}});
}

// The count is fixed at 3 and does not follow the number of players passed.
Value listOf(Value::List players) { return Value::object({{"counts", 3}, {"friends", Value(std::move(players))}}); }

}  // namespace

/// The friends screen on a world map whose commands go to a loopback gateway that answers each as the test says.
class FriendsPanelTest : public GatewayFixture {
protected:
    FriendsPanelTest() {
        RoleLinks::install(links);
        gateway.answer([this](const TestGateway::Received& r) {
            std::lock_guard lock(mutex);
            std::string command = r.envelope["command"].text();
            auto found = replies.find(command);
            if (found != replies.end()) return found->second;
            // A command with no answer set succeeds and echoes the name it was sent. The first
            // deletion below relies on this: its answer names the friend whose button was tapped.
            return TestGateway::ok(Value::object({{"name", r.envelope["data"]["name"]}}));
        });
        turn([&] { app->addChild(main); });
    }

    // Replaces any earlier answer to the command and holds for every later request until replaced
    // again.
    void reply(const std::string& command, TestGateway::Reply answer) {
        std::lock_guard lock(mutex);
        replies[command] = std::move(answer);
    }
    Ref<FriendsPanel> open() {
        turn([] { FriendsPanel::open(); });
        settle();
        return UIManager::inst().getCurOpenPanel().as<FriendsPanel>();
    }
    void settle() {
        pumpUntil([] { return CheckServerManager::inst().waiting() == 0; });
    }
    void tap(const Ref<DisplayObject>& target) {
        turn([&] { target->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
        settle();
    }
    static Ref<Clip> skin(const Ref<FriendsPanel>& panel) { return panel->childAt(0).as<Clip>(); }
    static Ref<Clip> button(const Ref<FriendsPanel>& panel, std::size_t row, const char* part) {
        return panel->list()->content().at(row).as<Clip>()->part<Clip>(part);
    }
    // Keeps the order in which the gateway received the commands, so back() is the latest. Counts
    // cover the whole test, which is why callers compare against a count taken before the tap.
    std::vector<Value> sent(const std::string& command) {
        std::vector<Value> found;
        for (const auto& r : gateway.received())
            if (r.envelope["command"].text() == command) found.push_back(r.envelope["data"]);
        return found;
    }
    std::vector<std::string> names(const Ref<FriendsPanel>& panel) {
        std::vector<std::string> out;
        for (const auto& entry : panel->shown()) out.push_back(entry->name);
        return out;
    }

    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
    Ref<Main> main = make<Main>();
    std::mutex mutex;
    std::map<std::string, TestGateway::Reply> replies;
};

// The give-back goes by the last friends list, not by the rows a search drew: a friend that list says was given
// today's gift is given none, one it lacks or says was not given is given one.
TEST_F(FriendsPanelTest, TheGiveBackReadsTheLastFriendsListAndNotTheSearch) {
    // 甲 is listed twice, first as given (1), then as not given (0). The last entry must win for
    // row 0 to send a gift.
    reply("FRIEND_LIST", TestGateway::ok(listOf({player("甲", 1, 1), player("乙", 0, 1), player("甲", 0, 0)})));
    reply("FRIEND_FILTER",
          TestGateway::ok(
              Value::object({{"friends", Value::list({player("甲", 0, 1), player("乙", 1, 1), player("丙", 1, 1)})}})));
    auto panel = open();
    struct Case {
        std::size_t row;
        const char* name;
        const char* why;
    };
    for (const Case& c : {Case{0, "甲", "the last entry of that name was not given one"},
                          Case{1, "乙", "the list's word, not the search's"}, Case{2, "丙", "not in the list"}}) {
        // Every gift given reloads the friends in place of the search's rows.
        turn([&] { skin(panel)->part<TextField>("nameInput")->setText("甲"); });
        // The search answer contradicts the list on purpose: 乙 is 0 in the list but 1 in the
        // search, so a gift to 乙 proves which one was read.
        tap(skin(panel)->part<Clip>("search"));
        ASSERT_EQ(names(panel), (std::vector<std::string>{"甲", "乙", "丙"}));
        auto gifts = sent("SEND_FRIEND_RAID_COUNT").size();
        tap(button(panel, c.row, "fetchBtn"));
        ASSERT_EQ(sent("SEND_FRIEND_RAID_COUNT").size(), gifts + 1) << c.why;
        EXPECT_EQ(sent("SEND_FRIEND_RAID_COUNT").back()["name"], Value(c.name)) << c.why;
    }
    // The order of the two entries is now reversed, so the last 甲 says given. Leaving the first
    // tab and coming back makes the screen take in this new list.
    reply("FRIEND_LIST", TestGateway::ok(listOf({player("甲", 0, 1), player("甲", 1, 1)})));
    tap(skin(panel)->part<Clip>("tabBtn2"));
    tap(skin(panel)->part<Clip>("tabBtn1"));
    auto gifts = sent("SEND_FRIEND_RAID_COUNT").size();
    auto lists = sent("FRIEND_LIST").size();
    tap(skin(panel)->part<Clip>("tabBtn3"));
    // No gift goes out, yet the tap still ends in a reload of the friends.
    tap(button(panel, 0, "fetchBtn"));
    EXPECT_EQ(sent("SEND_FRIEND_RAID_COUNT").size(), gifts) << "the last 甲 of the list was given one";
    EXPECT_EQ(sent("FRIEND_LIST").size(), lists + 2) << "the tab's list, then the reload";
}

// A deletion takes the first row of its name off the rows on display; a name they lack takes none.
TEST_F(FriendsPanelTest, ADeletionTakesTheFirstRowOfItsName) {
    reply("FRIEND_LIST", TestGateway::ok(listOf({player("甲", 0, 0), player("乙", 0, 0), player("甲", 1, 0)})));
    auto panel = open();
    // Row 2 is the second 甲, but the answer carries only a name, so the first 甲 goes and 乙, 甲
    // remain.
    tap(button(panel, 2, "delFriend"));
    EXPECT_EQ(names(panel), (std::vector<std::string>{"乙", "甲"}));
    // The answer now names someone not on display, so the row that was tapped must stay.
    reply("FRIEND_DELETE", TestGateway::ok(Value::object({{"name", "无此人"}})));
    tap(button(panel, 0, "delFriend"));
    EXPECT_EQ(names(panel), (std::vector<std::string>{"乙", "甲"}));
    EXPECT_EQ(panel->list()->content().size(), 2u);
}
