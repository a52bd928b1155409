#include <cstdlib>

#include "Journey.h"

// Random play over the whole client while the gateway misbehaves now and then: from the login screen to the world
// map, its screens and battles, through account switches and expired logins. A failure tells the seed, the last
// actions and what was shown.
class MonkeyJourney : public Journey {
protected:
    /// A longer stretch is asked for by TAVRIN_MONKEY_SEED and TAVRIN_MONKEY_ACTIONS, and TAVRIN_MONKEY_LEVEL gives
    /// the heroes another level (35 opens the tribulation); CI plays the short one.
    static unsigned fromEnvironment(const char* name, unsigned otherwise) {
        const char* text = std::getenv(name);
        return text && std::atoi(text) > 0 ? unsigned(std::atoi(text)) : otherwise;
    }
};

TEST_F(MonkeyJourney, AStretchOfRandomPlayAgainstFaultsLeavesNoErrorAndFindsTheWayBackToTheWorldMap) {
    const unsigned SEED = fromEnvironment("TAVRIN_MONKEY_SEED", 11);
    const int ACTIONS = int(fromEnvironment("TAVRIN_MONKEY_ACTIONS", 250));
    const unsigned LEVEL = fromEnvironment("TAVRIN_MONKEY_LEVEL", 12);
    // The accounts the monkey switches between have heroes that have been through the guide.
    for (const char* account : {"player", "monkey-2", "monkey-3"})
        state(R"({"roleData": {"name": "青衣", "sex": 1, "guideId": )" + std::to_string(GUIDE_DONE) +
                  R"(}, "hero": {"heroId": 9, "job": 1002, "level": )" + std::to_string(LEVEL) + "}}",
              account);
    faults(SEED);
    play().monkey(SEED, ACTIONS);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// A player without a hero: the way back meets the intro cartoon, role creation and the guide's story panels, which
// have no way out but their end, before the guide's first battle and the world map.
TEST_F(MonkeyJourney, TheWayBackPlaysANewHerosOpeningStoryThroughToTheWorldMap) {
    play().monkey(fromEnvironment("TAVRIN_MONKEY_SEED", 11), 0);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
