/*
 * Pays through the practice hook and follows the balance, the total paid and the VIP level as they
 * rise together. Each payment is sent first and then read back through a poll, with the game entry
 * checked after the last step. The second test sends payments that must be refused and compares
 * the whole state before and after.
 */
#include "GatewayFixture.h"
#include "Recharge.h"

// Payments made at the operator reach the practice gateway through its hook; the world poll and the next entry to
// the game report them.
class RechargeTest : public GatewayFixture {
protected:
    int pay(const nlohmann::json& body) const {
        // No HTTP answer at all becomes 0, which matches neither the 200 nor the 400 the tests
        // expect.
        auto result = client().Post("/practice/pay", body.dump(), "application/json");
        return result ? result->status : 0;
    }
    nlohmann::json poll() { return call("WORLD_INFO", {{"mesId", -1}}).data; }
};

TEST_F(RechargeTest, APaymentRaisesBalanceTotalAndLevelWhichThePollAndTheEntryReport) {
    newHero();
    EXPECT_EQ(poll()["vipLevel"], 0);
    EXPECT_EQ(poll()["totalCharge"], 0);
    // The opening balance is read rather than assumed, so the sums below hold whatever a new hero
    // starts with.
    long long gold = poll()["gold"];

    // Level 1 needs 100, level 2 300: 99 is still level 0, 100 reaches 1, 400 in all stops at 2.
    struct Step {
        long long paid, level;
    };
    long long total = 0;
    for (const Step& step : {Step{99, 0}, Step{1, 1}, Step{300, 2}}) {
        // Stops the test on failure, since the later rows build on this payment: the total runs
        // 99, 100, 400.
        ASSERT_EQ(pay({{"account", "player"}, {"yuanbao", step.paid}}), 200);
        total += step.paid;
        auto polled = poll();
        EXPECT_EQ(polled["gold"], gold + total) << step.paid;
        EXPECT_EQ(polled["totalCharge"], total) << step.paid;
        EXPECT_EQ(polled["vipLevel"], step.level) << step.paid;
    }
    auto role = call("ENTER_GAME", nlohmann::json::object()).data["roleData"];
    EXPECT_EQ(role["totalCharge"], 400);
    EXPECT_EQ(role["vipLevel"], 2);

    ASSERT_EQ(pay({{"account", "player"}, {"yuanbao", recharge::LARGEST}}), 200);
    EXPECT_EQ(poll()["vipLevel"], 10) << "the top level holds whatever is paid above it";
}

TEST_F(RechargeTest, APaymentThatCannotBeTakenIsAnsweredBadAndChangesNothing) {
    EXPECT_EQ(pay({{"account", "player"}, {"yuanbao", 10}}), 400) << "no hero yet";
    newHero();
    // The lambda edits a copy of the state and is called on the spot. The balance ends 47 below
    // 2147483647, the largest signed 32-bit value, so the otherwise ordinary payment of 100 in the
    // list no longer fits.
    setState([&] {
        auto game = state();
        game["roleData"]["gold"] = 2147483600;
        return game;
    }());
    auto before = state();
    for (const nlohmann::json& body :
         {nlohmann::json{{"account", "player"}, {"yuanbao", 0}}, nlohmann::json{{"account", "player"}, {"yuanbao", -5}},
          nlohmann::json{{"account", "player"}, {"yuanbao", "100"}},
          nlohmann::json{{"account", "player"}, {"yuanbao", recharge::LARGEST + 1}},
          nlohmann::json{{"account", "player"}, {"yuanbao", 100}}, nlohmann::json{{"yuanbao", 100}},
          nlohmann::json{{"account", ""}, {"yuanbao", 100}}})
        EXPECT_EQ(pay(body), 400) << body.dump();
    EXPECT_EQ(state(), before);
}
