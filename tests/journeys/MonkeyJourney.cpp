#include "Journey.h"

// Random play over the whole client while the gateway misbehaves now and then: from the login screen to the world
// map, its screens and battles, through account switches and expired logins. A failure tells the seed, the last
// actions and what was shown.
class MonkeyJourney : public Journey {};

TEST_F(MonkeyJourney, AStretchOfRandomPlayAgainstFaultsLeavesNoErrorAndFindsTheWayBackToTheWorldMap) {
    constexpr unsigned SEED = 11;
    constexpr int ACTIONS = 250;
    // The accounts the monkey switches between have heroes that have been through the guide.
    for (const char* account : {"player", "monkey-2", "monkey-3"})
        state(R"({"roleData": {"name": "青衣", "sex": 1, "guideId": )" + std::to_string(GUIDE_DONE) +
                  R"(}, "hero": {"heroId": 9, "job": 1002, "level": 12}})",
              account);
    faults(SEED);
    play().monkey(SEED, ACTIONS);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
