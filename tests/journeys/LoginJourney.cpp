#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <httplib.h>

#include "Player.h"
#include "PracticeGateway.h"
#include "game/view/Main.h"
#include "game/view/compement/WaitDataPanel.h"

// From the login screen into the game over real HTTP, against the practice gateway, as a new account.
class LoginJourney : public testing::Test {
protected:
    LoginJourney() {
        PracticeGateway::practiceKeys();
        gateway = std::make_unique<PracticeGateway>(scratch.filePath("gateway").toStdString());
        player = std::make_unique<Player>(std::vector<std::string>{
            "--storage=" + scratch.filePath("storage").toStdString(), "--gateway=" + gateway->url()});
        // The operator signs the player in on a later turn.
        player->wait(100);
    }

    /// Scripts the gateway's next answer to a command.
    void next(const std::string& body) {
        auto answer = httplib::Client(base()).Post("/practice/next", body, "application/json");
        ASSERT_TRUE(answer && answer->status == 200) << body;
    }

    /// Gives the account what entering the game hands back.
    void state(const std::string& game) {
        auto answer = httplib::Client(base()).Post("/practice/state", R"({"account": "player", "state": )" + game + "}",
                                                   "application/json");
        ASSERT_TRUE(answer && answer->status == 200) << game;
    }

    /// The commands that went out so far, in order, a run of table downloads as one; the login, which is never
    /// logged by name, as "login" when it succeeded.
    std::vector<std::string> wire() const {
        std::vector<std::string> sent;
        for (const auto& line : player->log()) {
            std::string command;
            if (line.find("send ") != std::string::npos && line.find(" to ") != std::string::npos)
                command = line.substr(line.rfind(" to ") + 4);
            else if (line.find("Login Success.") != std::string::npos)
                command = "login";
            if (!command.empty() && (sent.empty() || sent.back() != command)) sent.push_back(command);
        }
        return sent;
    }
    /// What the gateway last heard of a command.
    std::string last(const std::string& command) {
        auto answer = httplib::Client(base()).Get("/practice/last?command=" + command);
        return answer ? answer->body : "";
    }
    std::string base() const { return gateway->url().substr(0, gateway->url().find("/gateway")); }
    /// Pictures for a person to look at, kept when TAVRIN_SHOTS names a folder.
    void shot(const std::string& name) {
        const char* folder = std::getenv("TAVRIN_SHOTS");
        player->shot(folder ? std::string(folder) + "/" + name : scratch.filePath(name.c_str()).toStdString());
    }
    std::size_t count(const std::string& command) const {
        auto sent = wire();
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), command));
    }
    void untilSent(const std::string& command) {
        player->until([&] { return count(command) > 0; }, command);
    }
    bool cartoonPlays() const { return player->shows("1001"); }
    /// Every world poll sent so far; `wire` folds a run of them into one.
    std::size_t polls() const {
        return static_cast<std::size_t>(std::count_if(player->log().begin(), player->log().end(), [](const auto& line) {
            return line.find("send ") != std::string::npos && line.ends_with(" to WORLD_INFO");
        }));
    }
    /// Back on the login screen the operator signs the player in again first.
    void enterAgain() {
        player->wait(500);
        player->tap("enterBtn");
    }

    static constexpr const char* HERO =
        R"({"roleData": {"name": "青衣", "sex": 1}, "hero": {"heroId": 9, "job": 1002, "level": 12}})";

    QTemporaryDir scratch;
    std::unique_ptr<PracticeGateway> gateway;
    std::unique_ptr<Player> player;
};

TEST_F(LoginJourney, ANewAccountGoesThroughTablesLoginAndEntryToTheIntroCartoon) {
    player->tap("enterBtn");
    player->until([&] { return cartoonPlays(); }, "the intro cartoon");
    EXPECT_EQ(wire(), (std::vector<std::string>{"DATA_VERSION", "CFG_FILE", "TIME_STAMP", "login", "ENTER_GAME"}));
    EXPECT_NE(last("ENTER_GAME").find(R"("AccessToken":"stand-in:player")"), std::string::npos) << last("ENTER_GAME");
    player->wait(3000);
    shot("cartoon.png");
    EXPECT_EQ(player->errors(), 0) << player->lastError();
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
        player->tap("enterBtn");
        ++logins;
        player->until([&] { return count("TIME_STAMP") == logins && !WaitDataPanel::instance().shown(); },
                      std::string("the indicator lifted after ") + c.answer);
        if (c.toast) {
            player->untilText(c.toast);
            shot("refused.png");
        }
        EXPECT_EQ(count("ENTER_GAME"), 0u) << c.answer;
    }
    player->tap("enterBtn");
    player->until([&] { return cartoonPlays(); }, "the intro cartoon");
    EXPECT_EQ(player->errors(), 0) << player->lastError();
}

TEST_F(LoginJourney, ATapWhileTheEntryIsUnansweredIsIgnored) {
    next(R"({"command": "ENTER_GAME", "action": "delay", "ms": 1500})");
    player->tap("enterBtn");
    untilSent("ENTER_GAME");
    player->tap("enterBtn");
    player->until([&] { return cartoonPlays(); }, "the intro cartoon");
    EXPECT_EQ(count("DATA_VERSION"), 1u);
    EXPECT_EQ(count("ENTER_GAME"), 1u);
    EXPECT_EQ(player->errors(), 0) << player->lastError();
}

TEST_F(LoginJourney, APlayerWithAHeroGoesToTheWorldMapWithHisNameAndPollsTheWorldEveryThreeSeconds) {
    state(HERO);
    player->tap("enterBtn").until("frontUI");
    EXPECT_FALSE(cartoonPlays());
    player->untilText("青衣");
    std::size_t first = polls();
    player->wait(3 * Main::POLL_SECONDS * 1000 + 500);
    EXPECT_EQ(polls() - first, 3u);
    EXPECT_EQ(wire(), (std::vector<std::string>{"DATA_VERSION", "CFG_FILE", "TIME_STAMP", "login", "ENTER_GAME",
                                                "WORLD_INFO"}));
    // The start-up commands are numbered in the order they went out; the login counts, though it is not logged.
    EXPECT_NE(last("TIME_STAMP").find(R"("packetId":2)"), std::string::npos) << last("TIME_STAMP");
    EXPECT_NE(last("ENTER_GAME").find(R"("packetId":4)"), std::string::npos) << last("ENTER_GAME");
    shot("world.png");
    EXPECT_EQ(player->errors(), 0) << player->lastError();
}

// The operator's account events send the player back to the login screen; what the world map left running must
// not run twice, or for nobody, when the next account comes in.
TEST_F(LoginJourney, AnExpiredLoginReturnsToTheLoginScreenAndTheNextEntryPollsOnce) {
    state(HERO);
    player->tap("enterBtn").until("frontUI");
    player->sdkExpire().until([&] { return !player->shows("frontUI") && player->shows("enterBtn"); },
                              "the login screen");
    std::size_t before = polls();
    player->wait(2 * Main::POLL_SECONDS * 1000);
    EXPECT_EQ(polls(), before) << "the world is polled for a player who left";

    enterAgain();
    player->until("frontUI");
    std::size_t first = polls();
    player->wait(3 * Main::POLL_SECONDS * 1000 + 500);
    EXPECT_EQ(polls() - first, 3u) << "one poll every three seconds, not two";
    EXPECT_EQ(player->errors(), 0) << player->lastError();
}

TEST_F(LoginJourney, SwitchingAccountInTheOperatorsWindowEntersAsTheNewAccount) {
    state(HERO);
    player->tap("enterBtn").until("frontUI");
    player->sdkSwitch("second").until([&] { return !player->shows("frontUI"); }, "the login screen");
    enterAgain();
    player->until([&] { return cartoonPlays(); }, "the second account's intro cartoon");
    EXPECT_NE(last("ENTER_GAME").find(R"("AccessToken":"stand-in:second")"), std::string::npos) << last("ENTER_GAME");
    EXPECT_EQ(player->errors(), 0) << player->lastError();
}
