#include "DailyTasks.h"
#include "GatewayFixture.h"

// The sign-in, the level packages and the daily tasks against a real gateway, on a level-20 swordsman with 2000
// yuanbao and 2000 silver.
class BenefitCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give();
    }

    void give(nlohmann::json benefits = nlohmann::json::object(), nlohmann::json counts = nlohmann::json::object()) {
        nlohmann::json game = {{"roleData", {{"roleId", 7}, {"name", "青衣"}, {"gold", 2000}, {"silver", 2000}}},
                               {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 20}}},
                               {"itemData", {{"items", nlohmann::json::array()}}},
                               {"benefits", benefits}};
        if (!counts.empty()) game["dailyTasks"] = {{"day", today()}, {"counts", counts}};
        setState(game);
    }
    static long long today() { return gameTime::day(nowS() * 1000); }
    long long benefitsFlag() { return call("WORLD_INFO").data["prompt"][5]; }
    // The amount of an item a collect's reward record hands over, 0 when it names none.
    static long long handed(const nlohmann::json& reply, long long cfgItemId) {
        for (const auto& entry : reply["reward"]["itemRewardList"])
            if (entry.value("cfgId", 0LL) == cfgItemId) return entry.value("amount", 0LL);
        return 0;
    }
};

// The standing reads the days before today and today's own; a sign-in takes the next day's row, and a record of an
// earlier day moves its sign-in into the days before.
TEST_F(BenefitCommandsTest, SignInTakesTheNextDaysRowOnceADay) {
    struct Case {
        const char* what;
        nlohmann::json record;
        long long registerMore, registered;
    };
    const Case cases[] = {
        {"a first day", nlohmann::json::object(), 0, 0},
        {"signed today", {{"registerMore", 3}, {"register", 1}}, 3, 1},
        {"signed yesterday", {{"registerMore", 3}, {"register", 1}, {"day", today() - 1}}, 4, 0},
        {"all seven", {{"registerMore", 7}, {"register", 0}}, 7, 0},
        {"garbled", {{"registerMore", 40}, {"register", "yes"}}, 7, 0},
    };
    for (const auto& c : cases) {
        give(c.record);
        auto standing = call("ROLERRGISTER");
        ASSERT_EQ(standing.code, 200) << c.what;
        EXPECT_EQ(standing.data["registerMore"], c.registerMore) << c.what;
        EXPECT_EQ(standing.data["register"], c.registered) << c.what;
    }

    give({{"registerMore", 2}, {"register", 0}});
    auto signed3 = call("RRGISTER");
    ASSERT_EQ(signed3.code, 200);
    EXPECT_EQ(signed3.data["gold"], 2100) << "day 3 is 100 yuanbao alone";
    EXPECT_EQ(signed3.data["silver"], 2000);
    EXPECT_TRUE(signed3.data["reward"]["itemRewardList"].empty());
    EXPECT_EQ(call("ROLERRGISTER").data["register"], 1);
    auto before = state();
    refused("twice a day", "RRGISTER", {}, refusal::SIGNED_TODAY);
    EXPECT_EQ(state(), before);

    give({{"registerMore", 0}, {"register", 0}});
    auto first = call("RRGISTER");
    ASSERT_EQ(first.code, 200);
    EXPECT_EQ(handed(first.data, 10001), 2);
    EXPECT_EQ(first.data["silver"], 3000);
    EXPECT_EQ(state()["itemData"]["items"][0]["amount"], 2) << "the goods are in the bag";

    give({{"registerMore", 7}, {"register", 0}});
    refused("past the seventh day", "RRGISTER", {}, refusal::SIGN_IN_DONE);
}

// A package is collectable from its level until taken, once.
TEST_F(BenefitCommandsTest, LevelPackagesFollowTheHerosLevelAndWhatItTook) {
    give({{"levelBags", {2}}});
    auto standing = call("LEVEL_BAG_HAS");
    ASSERT_EQ(standing.code, 200);
    const long long expected[] = {0, 2, 0, 0, 1, 1, 1, 1, 1, 1};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(standing.data["levelBag" + std::to_string(i)], expected[i - 1]) << i;

    auto taken = call("LEVEL_BAG_GET", {{"bagId", 1}});
    ASSERT_EQ(taken.code, 200);
    EXPECT_EQ(taken.data["gold"], 2020);
    EXPECT_EQ(taken.data["silver"], 7000);
    EXPECT_EQ(handed(taken.data, 10001), 5);
    EXPECT_EQ(handed(taken.data, 10002), 2);
    EXPECT_EQ(call("LEVEL_BAG_HAS").data["levelBag1"], 2);

    auto before = state();
    refused("taken", "LEVEL_BAG_GET", {{"bagId", 1}}, refusal::PACKAGE_TAKEN);
    refused("above the hero's level", "LEVEL_BAG_GET", {{"bagId", 5}}, refusal::PACKAGE_LEVEL);
    for (long long bag : {0LL, 11LL, -3LL})
        refused("no such package", "LEVEL_BAG_GET", {{"bagId", bag}}, refusal::NO_SUCH_PACKAGE);
    refused("no package named", "LEVEL_BAG_GET", {}, refusal::BAD_ARGUMENTS);
    EXPECT_EQ(state(), before);

    nlohmann::json full = nlohmann::json::array();
    for (int k = 0; k < 64; ++k)
        full.push_back({{"itemId", 100 + k}, {"cfgItemId", 10017}, {"amount", 1}, {"isBand", false}});
    auto game = state();
    game["itemData"]["items"] = full;
    setState(game);
    refused("a full bag", "LEVEL_BAG_GET", {{"bagId", 3}}, refusal::BAG_FULL);

    // Package 4 brings two kinds the bag holds none of: one free cell is not room for both, two are.
    for (std::size_t cells : {63u, 62u}) {
        full.erase(full.begin() + cells, full.end());
        for (auto& stack : full) stack["cfgItemId"] = 10001;
        game["itemData"]["items"] = full;
        setState(game);
        if (cells == 63) {
            refused("one cell for two kinds", "LEVEL_BAG_GET", {{"bagId", 4}}, refusal::BAG_FULL);
            EXPECT_EQ(state(), game);
        } else {
            ASSERT_EQ(call("LEVEL_BAG_GET", {{"bagId", 4}}).code, 200);
            EXPECT_EQ(state()["itemData"]["items"].size(), 64u);
        }
    }
}

// Every task reads today's count; a done one is collected once and then reads taken, and the poll's red dot follows
// what can be collected.
TEST_F(BenefitCommandsTest, DailyTasksAreCountedCollectedOnceAndLightTheGiftButton) {
    // Everything signed and taken but the strengthening, done once.
    nlohmann::json taken = nlohmann::json::array();
    for (int bag = 1; bag <= 10; ++bag) taken.push_back(bag);
    give({{"registerMore", 7}, {"levelBags", taken}}, {{"1003", 1}, {"1001", 2}, {"1008", dailyTasks::TAKEN}});
    auto standing = call("DAYS_TASK");
    ASSERT_EQ(standing.code, 200);
    for (int task = 1001; task <= 1008; ++task) EXPECT_TRUE(standing.data.contains("counts_" + std::to_string(task)));
    EXPECT_EQ(standing.data["counts_1001"], 2);
    EXPECT_EQ(standing.data["counts_1003"], 1);
    EXPECT_EQ(standing.data["counts_1007"], 0);
    EXPECT_EQ(standing.data["counts_1008"], dailyTasks::TAKEN);
    EXPECT_EQ(benefitsFlag(), 1) << "the strengthening waits";

    auto before = state();
    refused("not done", "DALIY_REWARD", {{"taskId", 1001}}, refusal::TASK_NOT_DONE);
    refused("taken", "DALIY_REWARD", {{"taskId", 1008}}, refusal::TASK_TAKEN);
    refused("no such task", "DALIY_REWARD", {{"taskId", 1}}, refusal::NO_SUCH_TASK);
    EXPECT_EQ(state(), before);

    auto reward = call("DALIY_REWARD", {{"taskId", 1003}});
    ASSERT_EQ(reward.code, 200);
    EXPECT_EQ(reward.data["gold"], 2010);
    EXPECT_EQ(reward.data["silver"], 2000);
    EXPECT_EQ(call("DAYS_TASK").data["counts_1003"], dailyTasks::TAKEN);
    refused("twice", "DALIY_REWARD", {{"taskId", 1003}}, refusal::TASK_TAKEN);
    EXPECT_EQ(benefitsFlag(), 0) << "nothing is left to collect";

    give();
    EXPECT_EQ(benefitsFlag(), 1) << "a first day's sign-in waits";
}

// The day's play is counted where it happens: a ghoul palace move and a dungeon fight count, refused ones do not.
TEST_F(BenefitCommandsTest, TheDaysPlayIsCountedAsItHappens) {
    auto game = state();
    game["roleData"]["zombieCount"] = 4;
    setState(game);
    ASSERT_EQ(call("ZOMBIE_EVENT").code, 200);
    EXPECT_NE(call("ZOMBIE_EVENT").code, 200) << "the sixth move";
    EXPECT_EQ(call("DAYS_TASK").data["counts_1005"], 1);

    setState(nlohmann::json::object());
    newHero();
    EXPECT_NE(call("BATTLE", {{"battleType", 1}, {"type", 1}, {"idx", 0}}).code, 200) << "no mission entered";
    ASSERT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", 200101}}).code, 200);
    ASSERT_EQ(call("BATTLE", {{"battleType", 1}, {"type", 1}, {"idx", 0}}).code, 200);
    EXPECT_EQ(call("DAYS_TASK").data["counts_1001"], 1);
}
