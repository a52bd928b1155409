#include "Journey.h"

// A new account from the login screen through the intro cartoon to role creation, into the game, and back after a
// restart, against the practice gateway over real HTTP.
class CreationJourney : public Journey {
protected:
    /// From the enter button through the intro to the terrace, with the first random name in its field.
    void reachCreation() {
        play().tap("enterBtn").until("createRole/person1");
        play().until([&] { return !play().textOf("roleName").empty(); }, "a random name");
        // The first hero steps forward meanwhile, and the terrace takes no finger until he stands.
        play().wait(STEP_MS);
    }
    /// A swipe across the pair in front, and time for the terrace to come to rest.
    void swipe(double dx) { play().drag(FRONT_X - dx / 2, FRONT_Y, FRONT_X + dx / 2, FRONT_Y).wait(TURN_MS); }
    void tapFront() { play().tap(FRONT_X, FRONT_Y).wait(STEP_MS); }

    bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // The middle of the pair that stands in front.
    static constexpr double FRONT_X = 320, FRONT_Y = 560;
    // A whole turn of the terrace takes under a second, a hero's step a sixth of one.
    static constexpr int TURN_MS = 1500, STEP_MS = 400;
};

TEST_F(CreationJourney, ANewPlayerTurnsToAJobPicksTheWomanTypesANameAndKeepsTheHero) {
    next(R"({"command": "CREATE_NAME", "action": "reply", "data": {"name": ""}})");
    play().tap("enterBtn").until("createRole/person1").wait(STEP_MS);
    shot("create-first.png");

    // Left twice brings the third job (its woman, the turn changing the sex), then the second (its man); a tap
    // turns nothing but switches the sex.
    play().drag(440, FRONT_Y, 200, FRONT_Y).wait(200);
    shot("create-turning.png");
    play().wait(TURN_MS);
    shot("create-third.png");
    swipe(-240);
    shot("create-second.png");
    tapFront();
    shot("create-second-woman.png");
    tapFront();
    shot("create-second-man.png");
    tapFront();

    play().tap("roleName").type("云中客");
    EXPECT_EQ(play().textOf("roleName"), "云中客");
    play().tap("createBtn").until("frontUI");
    play().untilText("云中客");
    EXPECT_TRUE(has(last("CREATE"), R"("job":1002)")) << last("CREATE");
    EXPECT_TRUE(has(last("CREATE"), R"("sex":2)"));
    EXPECT_TRUE(has(last("CREATE"), R"("name":"云中客")"));
    EXPECT_TRUE(has(last("CREATE"), R"("account":"player")"));
    shot("create-world.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();

    quit();  // and start again on the same storage
    play().tap("enterBtn").until("frontUI");
    play().untilText("云中客");
    EXPECT_FALSE(play().shows("createRole"));
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(CreationJourney, ARandomNameAndATurnToTheRightMakeTheSecondJobsMan) {
    reachCreation();
    std::string first = play().textOf("roleName");
    swipe(240);
    shot("create-right.png");
    play().tap("randomBtn");
    play().until([&] { return play().textOf("roleName") != first; }, "another random name");
    std::string name = play().textOf("roleName");
    play().tap("createBtn").until("frontUI").untilText(name);
    EXPECT_TRUE(has(last("CREATE"), R"("job":1002)")) << last("CREATE");
    EXPECT_TRUE(has(last("CREATE"), R"("sex":2)")) << "the turn chose the other sex than the first choice";
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The server makes the hero but its answer is lost on the way: the player's second try is told the account has
// its hero, and goes on into the game with the hero the first try made.
TEST_F(CreationJourney, ACreationWhoseAnswerIsLostEntersTheGameWithItsHeroOnTheNextTry) {
    reachCreation();
    std::string name = play().textOf("roleName");
    next(R"({"command": "CREATE", "action": "cut", "ms": 10})");
    play().tap("createBtn").untilText("连接服务器异常");
    EXPECT_TRUE(play().shows("createRole")) << "a lost answer leaves the terrace to try again";

    play().tap("createBtn").until("frontUI").untilText(name);
    EXPECT_FALSE(play().shows("createRole"));
    EXPECT_TRUE(has(last("ENTER_GAME"), R"("AccessToken":"stand-in:player")")) << last("ENTER_GAME");
    shot("create-lost-answer.png");
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// Only an object is a role to enter with: any other answer is a failed one, and the player tries again.
TEST_F(CreationJourney, ACreationAnsweredWithARoleThatIsNoObjectLeavesTheTerraceToTryAgain) {
    reachCreation();
    std::string name = play().textOf("roleName");
    next(R"({"command": "CREATE", "action": "reply", "data": {"roleData": "云中客"}})");
    play().tap("createBtn").untilText("连接服务器异常");
    EXPECT_TRUE(play().shows("createRole/createBtn")) << "the terrace went blank";
    EXPECT_FALSE(play().shows("frontUI"));

    play().tap("createBtn").until("frontUI").untilText(name);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
