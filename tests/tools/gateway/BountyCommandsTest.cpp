/*
 * Plays the bounty through its whole day by gateway calls, checking replies against the stored
 * state and the config table. Each test starts from the same logged-in hero, then may overwrite
 * the state with a bounty close to the point it needs. A task passes from open, through won fights
 * that lower its remaining amount, to finished and collected, and the fifth collection closes the
 * day until the refresh time passes. The numeric codes tell the refusals apart: 1450 for a day
 * used up, 1451 for a task already done, 1452 for one not done yet, 1001 for too little yuanbao.
 */
#include <fstream>

#include "GatewayFixture.h"

// The bounty against a real gateway: the day's task, its fights, its reward, the swap and the day's end, on a
// warrior with 25 yuanbao.
class BountyCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give(25);
    }

    // Left null, the state carries no bounty at all, so the next BOUNTY call has to deal one; a
    // given one is played as it stands.
    void give(long long gold, nlohmann::json bounty = nullptr) {
        nlohmann::json game = {{"roleData", {{"roleId", 7}, {"name", "青衣"}, {"silver", 1000}, {"gold", gold}}},
                               {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 40}}}};
        if (!bounty.is_null()) game["bounty"] = bounty;
        practice("state", {{"account", "player"}, {"state", game}});
    }
    // A bounty of task 4, whose rewards are of every kind, ending its day in a minute.
    static nlohmann::json task4(long long amount, long long done) {
        // The amount is what is still to be won, not a total, so 0 means finished: task4(0, 4) is
        // a done task with four already collected today. The minute also bounds a test, since past
        // it the day would start over.
        return {{"refreshAt", nowS() * 1000 + 60000},
                {"taskId", 4},
                {"taskMonsterId", 5006},
                {"taskAmount", amount},
                {"taskCount", done},
                {"finish", amount == 0}};
    }
    static nlohmann::json table(const char* name) {
        std::ifstream in(std::string(TAVRIN_GATEWAY_TABLES) + "/" + name + ".json");
        return nlohmann::json::parse(in);
    }
    // Returns a reference into the rows, so the caller must keep the table in a local variable; a
    // temporary passed here would leave it dangling.
    static const nlohmann::json& row(const nlohmann::json& rows, long long id) {
        for (const auto& row : rows)
            if (row["cfgDailyTaskId"] == id) return row;
        throw std::runtime_error("no task");
    }
    static inline const nlohmann::json FIGHT = {{"type", 12}, {"battleType", 1}, {"idx", 0}};
};

TEST_F(BountyCommandsTest, TheDaysTaskComesFromTheTableAndASwapForTenYuanbaoBringsAnother) {
    auto tasks = table("cfg_daily_task");
    ASSERT_EQ(tasks.size(), 5u);
    std::set<std::size_t> rewardCounts;
    for (const auto& task : tasks) rewardCounts.insert(task["rewardItems"].size());
    // Five tasks with four different sizes: exactly two of them share a number of rewards.
    EXPECT_EQ(rewardCounts, (std::set<std::size_t>{1, 2, 3, 4}));

    auto bounty = call("BOUNTY");
    ASSERT_EQ(bounty.code, 200);
    const auto& task = row(tasks, bounty.data["taskId"]);
    const auto& monsters = task["monsters"];
    auto at = std::find(monsters.begin(), monsters.end(), bounty.data["taskMonsterId"]);
    ASSERT_NE(at, monsters.end()) << bounty.data.dump();
    // Monsters and amounts are parallel arrays, so the place of the drawn monster picks its
    // amount: the second monster goes with monsterAmounts[1].
    EXPECT_EQ(bounty.data["taskAmount"], task["monsterAmounts"][std::size_t(at - monsters.begin())]);
    EXPECT_EQ(bounty.data["taskReward"], task["rewardItems"]);
    EXPECT_EQ(bounty.data["taskCount"], 0);
    EXPECT_EQ(bounty.data["type"], 1);
    EXPECT_EQ(bounty.data["finish"], false);
    long long ahead = bounty.data["lastRefreshTime"].get<long long>() - nowS() * 1000;
    EXPECT_GT(ahead, 85000);
    EXPECT_LE(ahead, 91000);
    refused("not done", "BOUNTY_REWARD", {}, 1452);

    auto swapped = call("REFRESH_DAILY_TASK");
    ASSERT_EQ(swapped.code, 200);
    EXPECT_EQ(swapped.data["gold"], 15);
    auto next = call("BOUNTY");
    EXPECT_NE(next.data["taskId"], bounty.data["taskId"]);
    EXPECT_EQ(next.data["lastRefreshTime"], bounty.data["lastRefreshTime"]) << "a swap is no new day";
    // The second swap leaves 25 - 10 - 10 = 5 yuanbao, too little for a third.
    call("REFRESH_DAILY_TASK");
    refused("without yuanbao", "REFRESH_DAILY_TASK", {}, 1001);
    EXPECT_EQ(state()["roleData"]["gold"], 5);
}

TEST_F(BountyCommandsTest, AWonFightIsOneKillAndTheLastLightsTheCollectFlag) {
    give(25, task4(2, 0));
    long long left = 2;
    // A lost fight leaves the amount alone, so win, loss, win reads 1, 1, 0. Twelve tries leave
    // room for losses without looping for ever.
    for (int fight = 0; fight < 12 && left > 0; ++fight) {
        auto battle = call("BATTLE", FIGHT);
        ASSERT_EQ(battle.code, 200);
        ASSERT_TRUE(battle.data["reply"]["brd"].contains("ws")) << "a bounty fight is computed whole";
        EXPECT_EQ(battle.data["reply"]["bpd"]["bhl"].back()["rId"], 5006);
        if (battle.data["reply"]["brd"]["ws"] == 1) --left;
        EXPECT_EQ(call("BOUNTY").data["taskAmount"], left);
    }
    ASSERT_EQ(left, 0) << "the hero never won";
    auto done = call("BOUNTY");
    EXPECT_EQ(done.data["type"], 2);
    EXPECT_EQ(done.data["finish"], true);
    EXPECT_EQ(call("WORLD_INFO").data["prompt"][9], 1);
    EXPECT_EQ(call("WORLD_INFO").data["prompt"][4], 1);
    refused("a done bounty's fight", "BATTLE", FIGHT, 1451);
    refused("a done bounty's swap", "REFRESH_DAILY_TASK", {}, 1451);
    EXPECT_EQ(state()["roleData"]["gold"], 25);
}

TEST_F(BountyCommandsTest, TheRewardGivesItemsFragmentsEquipmentAndACardAndTheFifthEndsTheDay) {
    // Done and with four collected, so this one reward is the day's fifth.
    give(25, task4(0, 4));
    EXPECT_EQ(call("WORLD_INFO").data["prompt"][9], 1);
    auto reward = call("BOUNTY_REWARD");
    ASSERT_EQ(reward.code, 200);
    EXPECT_EQ(reward.data["silver"], 1000 + 3500);
    const auto& items = reward.data["reward"]["itemRewardList"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["cfgId"], 10016);
    EXPECT_EQ(items[1]["cfgId"], 10017);
    EXPECT_EQ(items[1]["amount"], 5);
    ASSERT_EQ(reward.data["reward"]["equipRewardList"].size(), 1u);
    EXPECT_EQ(reward.data["reward"]["equipRewardList"][0]["cfgId"], 3201);
    ASSERT_EQ(reward.data["reward"]["cardRewardList"].size(), 1u);
    EXPECT_EQ(reward.data["reward"]["cardRewardList"][0]["cfgId"], 4003);

    auto after = call("BOUNTY");
    EXPECT_EQ(after.data["taskCount"], 5);
    // Collecting clears the finished mark, which darkens the flag and makes the refusals below
    // answer 1450, the day's limit, instead of 1451.
    EXPECT_EQ(after.data["finish"], false);
    EXPECT_EQ(call("WORLD_INFO").data["prompt"][9], 0);
    refused("twice", "BOUNTY_REWARD", {}, 1450);
    refused("a sixth fight", "BATTLE", FIGHT, 1450);
    refused("a sixth swap", "REFRESH_DAILY_TASK", {}, 1450);
    EXPECT_EQ(state()["roleData"]["silver"], 4500);

    // Past its refresh the day starts again with a task to fight.
    auto stored = state();
    // One millisecond before the current second is already past, and the rest of the state goes
    // back unchanged, so only the turn of the day can reset the count.
    stored["bounty"]["refreshAt"] = nowS() * 1000 - 1;
    setState(stored);
    auto renewed = call("BOUNTY");
    EXPECT_EQ(renewed.data["taskCount"], 0);
    EXPECT_GT(renewed.data["lastRefreshTime"], nowS() * 1000);
    EXPECT_EQ(call("BATTLE", FIGHT).code, 200);
}
