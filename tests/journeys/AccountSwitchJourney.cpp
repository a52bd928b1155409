#include <algorithm>

#include "Journey.h"
#include "game/view/tips/TipManager.h"

namespace {

// Both accounts are past the newbie guide; the first carries pills, the second nothing, and their heroes differ.
constexpr const char* FIRST = R"({
  "roleData": {"name": "青衣", "sex": 1, "guideId": 99},
  "hero": {"heroId": 9, "job": 1001, "level": 12},
  "itemData": {"items": [{"itemId": 100, "cfgItemId": 10001, "amount": 5, "isBand": false}]}
})";
constexpr const char* SECOND = R"({
  "roleData": {"name": "白石", "sex": 2, "guideId": 99},
  "hero": {"heroId": 10, "job": 1002, "level": 3}
})";

// A start-up answer held back this long by the gateway, and game time enough for it to have come in any case:
// every frame lets at least a millisecond of real time go by.
constexpr int LATE_MS = 150;
constexpr int OUTLAST_MS = 2 * LATE_MS * 33;

}  // namespace

// The operator's SDK switches the account or lets the login run out; whatever the account that left had asked
// for or had open goes with it, and the next one starts on a clean title and a clean world map.
class AccountSwitchJourney : public Journey {
protected:
    AccountSwitchJourney() {
        state(FIRST);
        state(SECOND, "second");
    }

    std::size_t sendsSince(std::size_t line) {
        const auto& log = play().log();
        return std::size_t(std::count_if(log.begin() + std::ptrdiff_t(line), log.end(),
                                         [](const std::string& l) { return l.find("send ") != std::string::npos; }));
    }
    /// Whether the client has sent `command` since log line `from`; the login, which is never logged, goes out
    /// as the time stamp's answer comes in.
    bool sentSince(std::size_t from, const std::string& command) {
        const auto& log = play().log();
        return std::any_of(log.begin() + std::ptrdiff_t(from), log.end(), [&](const std::string& l) {
            return command.empty() ? l.find("receive ") != std::string::npos && l.ends_with(" from TIME_STAMP")
                                   : l.find("send ") != std::string::npos && l.ends_with(" to " + command);
        });
    }
    /// Until the gateway holds the answer to `command`, sent after log line `from`; `before` is what it had heard
    /// of the command until then.
    void untilHeld(const std::string& command, std::size_t from, const std::string& before) {
        play().until([&] { return sentSince(from, command); }, "sending " + command);
        play().until([&] { return last(command) != before; }, "the gateway hearing " + command);
    }
    bool onTitle() { return play().shows("enterBtn") && !play().shows("frontUI"); }
    void enter() {
        play().tap("enterBtn").until("NoticePanel/okBtn");
        play().tap("NoticePanel/okBtn").wait(300);
    }
};

TEST_F(AccountSwitchJourney, AStartUpAnswerThatComesAfterTheAccountLeftIsDropped) {
    struct Case {
        const char* command;  // "" is the login
        bool expire;
    };
    const Case cases[] = {{"DATA_VERSION", false}, {"TIME_STAMP", true}, {"", false}, {"ENTER_GAME", true}};
    const char* account = "player";
    for (const Case& c : cases) {
        std::string before = last(c.command);
        next(std::string(R"({"command": ")") + c.command + R"(", "action": "delay", "ms": )" + std::to_string(LATE_MS) +
             "}");
        std::size_t from = play().wait(500).log().size();
        play().tap("enterBtn");
        untilHeld(c.command, from, before);
        std::size_t switched = play().log().size();
        account = std::string(account) == "player" ? "second" : "player";
        if (c.expire) play().sdkExpire().wait(100);
        play().sdkSwitch(account).wait(OUTLAST_MS);
        EXPECT_TRUE(onTitle()) << "a late answer to " << c.command << " entered the game";
        EXPECT_EQ(sendsSince(switched), 0u) << "a late answer to " << c.command << " went on with the start-up";
    }
    enter();
    play().untilText(std::string(account) == "player" ? "青衣" : "白石");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(AccountSwitchJourney, ACreationAnsweredAfterTheAccountLeftEntersNothing) {
    play().wait(500).sdkSwitch("newcomer").wait(500);
    play().tap("enterBtn").until("createRole/createBtn");
    play().until([&] { return !play().textOf("roleName").empty(); }, "a random name").wait(400);
    std::string before = last("CREATE");
    next(R"({"command": "CREATE", "action": "delay", "ms": )" + std::to_string(LATE_MS) + "}");
    std::size_t from = play().log().size();
    play().tap("createBtn");
    untilHeld("CREATE", from, before);
    play().sdkSwitch("second").wait(OUTLAST_MS);
    EXPECT_TRUE(onTitle()) << "the hero made for the account that left entered the game";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
TEST_F(AccountSwitchJourney, TheNextAccountFindsNoTipDotOrNoticeOfTheOneWhoLeft) {
    next(R"({"command": "WORLD_INFO", "action": "reply",
             "data": {"prompt": [1, 1, 1, 1, 1, 1], "noticeNow": "青衣的公告"}})");
    next(R"({"command": "WORLD_INFO", "action": "reply", "data": {"noticeNow": "青衣的第二条公告"}})");
    enter();
    play().until("skillBtn/helpPoint");
    play().tap("bagBtn").until("itemPanelNew").wait(1500);
    play().tap("page_1/grid_1").until("goodsAlert").wait(800);

    play().sdkSwitch("second").until([&] { return onTitle(); }, "the login screen");
    EXPECT_FALSE(play().shows("goodsAlert")) << "the first account's tip lies over the login screen";
    EXPECT_EQ(TipManager::getInstance().openCount(), 0);

    play().wait(500).tap("enterBtn").until("NoticePanel/okBtn");
    std::string seen = play().tree();
    EXPECT_EQ(seen.find("helpPoint"), std::string::npos) << "the first account's red dots are on the map";
    EXPECT_EQ(seen.find("青衣"), std::string::npos) << "the first account's notice crosses the map";
    play().untilText("白石");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
