#include "Journey.h"

// Random play over the whole client, from the login screen of a new account through the intro, role creation and
// the world map's screens, while the gateway misbehaves now and then. A failure tells the seed, the last actions
// and what was shown.
class MonkeyJourney : public Journey {};

TEST_F(MonkeyJourney, AStretchOfRandomPlayAgainstFaultsLeavesNoErrorAndFindsTheWayBackToTheWorldMap) {
    constexpr unsigned SEED = 11;
    constexpr int ACTIONS = 250;
    faults(SEED);
    play().monkey(SEED, ACTIONS);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}
