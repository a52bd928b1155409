#include <algorithm>

#include "Journey.h"
#include "game/view/Main.h"
#include "game/view/compement/WaitDataPanel.h"

// From the login screen into the game over real HTTP, against the practice gateway, as a new account.
class LoginJourney : public Journey {
protected:
    /// The commands that went out so far, in order, a run of table downloads as one; the login, which is never
    /// logged by name, as "login" when it succeeded.
    std::vector<std::string> wire() {
        std::vector<std::string> sent;
        for (const auto& line : play().log()) {
            std::string command;
            if (line.find("send ") != std::string::npos && line.find(" to ") != std::string::npos)
                command = line.substr(line.rfind(" to ") + 4);
            else if (line.find("Login Success.") != std::string::npos)
                command = "login";
            if (!command.empty() && (sent.empty() || sent.back() != command)) sent.push_back(command);
        }
        return sent;
    }
    std::size_t count(const std::string& command) {
        auto sent = wire();
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), command));
    }
    void untilSent(const std::string& command) {
        play().until([&] { return count(command) > 0; }, command);
    }
    bool cartoonPlays() { return play().shows("1001"); }
    /// Every world poll sent so far; `wire` folds a run of them into one.
    std::size_t polls() {
        return static_cast<std::size_t>(std::count_if(play().log().begin(), play().log().end(), [](const auto& line) {
            return line.find("send ") != std::string::npos && line.ends_with(" to WORLD_INFO");
        }));
    }
    /// Back on the login screen the operator signs the player in again first.
    void enterAgain() {
        play().wait(500);
        play().tap("enterBtn");
    }

    // A toast rises, holds and fades within this time.
    static constexpr int TOAST_MS = 3500;
    static constexpr const char* HERO =
        R"({"roleData": {"name": "青衣", "sex": 1, "guideId": 99}, "hero": {"heroId": 9, "job": 1002, "level": 12}})";
};

TEST_F(LoginJourney, ANewAccountGoesThroughTablesLoginAndEntryToTheIntroCartoon) {
    play().tap("enterBtn");
    play().until([&] { return cartoonPlays(); }, "the intro cartoon");
    EXPECT_EQ(wire(), (std::vector<std::string>{"DATA_VERSION", "CFG_FILE", "TIME_STAMP", "login", "ENTER_GAME"}));
    EXPECT_NE(last("ENTER_GAME").find(R"("AccessToken":"stand-in:player")"), std::string::npos) << last("ENTER_GAME");
    play().wait(3000);
    shot("cartoon.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(LoginJourney, AFailedLoginLiftsTheIndicatorSoTheNextTapGetsIn) {
    struct Case {
        const char* answer;
        const char* toast;
    };
    const Case cases[] = {
        {R"({"command": "", "action": "refuse", "code": 1003})", "参数错误"},
        {R"({"command": "", "action": "forbid"})", nullptr},
    };
    std::size_t logins = 0;
    for (const auto& c : cases) {
        next(c.answer);
        play().tap("enterBtn");
        ++logins;
        play().until([&] { return count("TIME_STAMP") == logins && !WaitDataPanel::instance().shown(); },
                     std::string("the indicator lifted after ") + c.answer);
        if (c.toast) {
            play().untilText(c.toast);
            shot("refused.png");
        }
        EXPECT_EQ(count("ENTER_GAME"), 0u) << c.answer;
    }
    play().tap("enterBtn");
    play().until([&] { return cartoonPlays(); }, "the intro cartoon");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(LoginJourney, ATapWhileTheEntryIsUnansweredIsIgnored) {
    next(R"({"command": "ENTER_GAME", "action": "delay", "ms": 1500})");
    play().tap("enterBtn");
    untilSent("ENTER_GAME");
    play().tap("enterBtn");
    play().until([&] { return cartoonPlays(); }, "the intro cartoon");
    EXPECT_EQ(count("DATA_VERSION"), 1u);
    EXPECT_EQ(count("ENTER_GAME"), 1u);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(LoginJourney, APlayerWithAHeroGoesToTheWorldMapWithHisNameAndPollsTheWorldEveryThreeSeconds) {
    state(HERO);
    play().tap("enterBtn").until("frontUI");
    EXPECT_FALSE(cartoonPlays());
    play().untilText("青衣");
    std::size_t first = polls();
    play().wait(3 * Main::POLL_SECONDS * 1000 + 500);
    EXPECT_EQ(polls() - first, 3u);
    EXPECT_EQ(wire(), (std::vector<std::string>{"DATA_VERSION", "CFG_FILE", "TIME_STAMP", "login", "ENTER_GAME",
                                                "WORLD_INFO"}));
    // The start-up commands are numbered in the order they went out; the login counts, though it is not logged.
    EXPECT_NE(last("TIME_STAMP").find(R"("packetId":2)"), std::string::npos) << last("TIME_STAMP");
    EXPECT_NE(last("ENTER_GAME").find(R"("packetId":4)"), std::string::npos) << last("ENTER_GAME");
    shot("world.png");
    play().tap("NoticePanel/okBtn").wait(500);
    shot("map.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The operator's account events send the player back to the login screen; what the world map left running must
// not run twice, or for nobody, when the next account comes in.
TEST_F(LoginJourney, AnExpiredLoginReturnsToTheLoginScreenAndTheNextEntryPollsOnce) {
    state(HERO);
    play().tap("enterBtn").until("frontUI");
    play().sdkExpire().until([&] { return !play().shows("frontUI") && play().shows("enterBtn"); }, "the login screen");
    std::size_t before = polls();
    play().wait(2 * Main::POLL_SECONDS * 1000);
    EXPECT_EQ(polls(), before) << "the world is polled for a player who left";

    enterAgain();
    play().until("frontUI");
    std::size_t first = polls();
    play().wait(3 * Main::POLL_SECONDS * 1000 + 500);
    EXPECT_EQ(polls() - first, 3u) << "one poll every three seconds, not two";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(LoginJourney, SwitchingAccountInTheOperatorsWindowEntersAsTheNewAccount) {
    state(HERO);
    play().tap("enterBtn").until("frontUI");
    play().sdkSwitch("second").until([&] { return !play().shows("frontUI"); }, "the login screen");
    enterAgain();
    play().until([&] { return cartoonPlays(); }, "the second account's intro cartoon");
    EXPECT_NE(last("ENTER_GAME").find(R"("AccessToken":"stand-in:second")"), std::string::npos) << last("ENTER_GAME");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Only an object is a role to enter with; any other roleData would enter with a blank hero and his opening story.
TEST_F(LoginJourney, AnEntryWhoseRoleIsNoObjectIsAFailedOneAndTheNextTapGetsIn) {
    state(HERO);
    for (const char* role : {R"("青衣")", "[1]", "7", "0"}) {
        next(std::string(R"({"command": "ENTER_GAME", "action": "reply", "data": {"roleData": )") + role + "}}");
        play().tap("enterBtn").untilText("连接服务器异常");
        shot("failed-entry.png");
        play().wait(TOAST_MS);
        EXPECT_FALSE(play().shows("frontUI")) << role;
        EXPECT_FALSE(cartoonPlays()) << role;
    }
    play().tap("enterBtn").until("frontUI").untilText("青衣");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
