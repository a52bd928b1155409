#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <httplib.h>

#include "Player.h"
#include "PracticeGateway.h"

// A new account from the login screen through the intro cartoon to role creation, into the game, and back after a
// restart, against the practice gateway over real HTTP.
class CreationJourney : public testing::Test {
protected:
    CreationJourney() {
        PracticeGateway::practiceKeys();
        gateway = std::make_unique<PracticeGateway>(scratch.filePath("gateway").toStdString());
        start();
    }

    void start() {
        player.reset();
        player = std::make_unique<Player>(std::vector<std::string>{
            "--storage=" + scratch.filePath("storage").toStdString(), "--gateway=" + gateway->url()});
        // The operator signs the player in on a later turn.
        player->wait(100);
    }

    /// From the enter button through the intro to the terrace, with the first random name in its field.
    void reachCreation() {
        player->tap("enterBtn").until("createRole/person1");
        player->until([&] { return !player->textOf("roleName").empty(); }, "a random name");
        // The first hero steps forward meanwhile, and the terrace takes no finger until he stands.
        player->wait(STEP_MS);
    }
    /// A swipe across the pair in front, and time for the terrace to come to rest.
    void swipe(double dx) { player->drag(FRONT_X - dx / 2, FRONT_Y, FRONT_X + dx / 2, FRONT_Y).wait(TURN_MS); }
    void tapFront() { player->tap(FRONT_X, FRONT_Y).wait(STEP_MS); }

    void next(const std::string& body) {
        auto answer = httplib::Client(base()).Post("/practice/next", body, "application/json");
        ASSERT_TRUE(answer && answer->status == 200) << body;
    }
    std::string last(const std::string& command) {
        auto answer = httplib::Client(base()).Get("/practice/last?command=" + command);
        return answer ? answer->body : "";
    }
    std::string base() const { return gateway->url().substr(0, gateway->url().find("/gateway")); }
    void shot(const std::string& name) {
        const char* folder = std::getenv("TAVRIN_SHOTS");
        player->shot(folder ? std::string(folder) + "/" + name : scratch.filePath(name.c_str()).toStdString());
    }
    bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // The middle of the pair that stands in front.
    static constexpr double FRONT_X = 320, FRONT_Y = 560;
    // A whole turn of the terrace takes under a second, a hero's step a sixth of one.
    static constexpr int TURN_MS = 1500, STEP_MS = 400;

    QTemporaryDir scratch;
    std::unique_ptr<PracticeGateway> gateway;
    std::unique_ptr<Player> player;
};

TEST_F(CreationJourney, ANewPlayerTurnsToAJobPicksTheWomanTypesANameAndKeepsTheHero) {
    next(R"({"command": "CREATE_NAME", "action": "reply", "data": {"name": ""}})");
    player->tap("enterBtn").until("createRole/person1").wait(STEP_MS);
    shot("create-first.png");

    // Left twice brings the third job (its woman, the turn changing the sex), then the second (its man); a tap
    // turns nothing but switches the sex.
    player->drag(440, FRONT_Y, 200, FRONT_Y).wait(200);
    shot("create-turning.png");
    player->wait(TURN_MS);
    shot("create-third.png");
    swipe(-240);
    shot("create-second.png");
    tapFront();
    shot("create-second-woman.png");
    tapFront();
    shot("create-second-man.png");
    tapFront();

    player->tap("roleName").type("云中客");
    EXPECT_EQ(player->textOf("roleName"), "云中客");
    player->tap("createBtn").until("frontUI");
    player->untilText("云中客");
    EXPECT_TRUE(has(last("CREATE"), R"("job":1002)")) << last("CREATE");
    EXPECT_TRUE(has(last("CREATE"), R"("sex":2)"));
    EXPECT_TRUE(has(last("CREATE"), R"("name":"云中客")"));
    EXPECT_TRUE(has(last("CREATE"), R"("account":"player")"));
    shot("create-world.png");
    EXPECT_EQ(player->errors(), 0) << player->lastError();

    start();
    player->tap("enterBtn").until("frontUI");
    player->untilText("云中客");
    EXPECT_FALSE(player->shows("createRole"));
    EXPECT_EQ(player->errors(), 0) << player->lastError();
}

TEST_F(CreationJourney, ARandomNameAndATurnToTheRightMakeTheSecondJobsMan) {
    reachCreation();
    std::string first = player->textOf("roleName");
    swipe(240);
    shot("create-right.png");
    player->tap("randomBtn");
    player->until([&] { return player->textOf("roleName") != first; }, "another random name");
    std::string name = player->textOf("roleName");
    player->tap("createBtn").until("frontUI").untilText(name);
    EXPECT_TRUE(has(last("CREATE"), R"("job":1002)")) << last("CREATE");
    EXPECT_TRUE(has(last("CREATE"), R"("sex":2)")) << "the turn chose the other sex than the first choice";
    EXPECT_EQ(player->errors(), 0) << player->lastError();
}
