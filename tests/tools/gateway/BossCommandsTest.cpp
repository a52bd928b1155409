#include <fstream>

#include "GatewayFixture.h"

// The world boss against a real gateway: the day's counts, the buying and the ranking, on a warrior with 25
// yuanbao.
class BossCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give(0, 25);
    }

    /// The warrior with this much yuanbao and these flags, having used today's fights as told.
    void give(long long fightsUsed, long long gold, nlohmann::json prompt = nlohmann::json::array()) {
        // The ghoul palace's moves all used, so that its flag stays dark.
        nlohmann::json game = {
            {"roleData", {{"roleId", 7}, {"name", "青衣"}, {"silver", 1000}, {"gold", gold}, {"zombieCount", 5}}},
            {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 20}}},
            {"prompt", prompt}};
        practice("state", {{"account", "player"}, {"state", game}});
        useFights(fightsUsed);
    }
    void useFights(long long used) {
        call("DRAGON_BOSS");
        auto stored = state();
        stored["boss"]["bossCount"] = used;
        practice("state", {{"account", "player"}, {"state", stored}});
    }
};

TEST_F(BossCommandsTest, ABoughtFightTakesOneOffTheFightsUsedForTenYuanbao) {
    auto boss = call("DRAGON_BOSS");
    ASSERT_EQ(boss.code, 200);
    EXPECT_EQ(boss.data["cfgMonsterId"], 5901);
    EXPECT_EQ(boss.data["bossCount"], 0);
    refused("free fights left", "BUY_DRAGON_BOSS_COUNTS", {}, 1200);

    give(3, 25);
    auto bought = call("BUY_DRAGON_BOSS_COUNTS");
    ASSERT_EQ(bought.code, 200);
    EXPECT_EQ(bought.data["buyCount"], 1);
    EXPECT_EQ(bought.data["bossCount"], 2);
    EXPECT_EQ(bought.data["gold"], 15);
    refused("free fights left again", "BUY_DRAGON_BOSS_COUNTS", {}, 1200);
    EXPECT_EQ(state()["roleData"]["gold"], 15) << "a refusal charged";
}

TEST_F(BossCommandsTest, BuyingStopsAtThreeADayOrWithoutTheYuanbao) {
    give(3, 100);
    for (int i = 0; i < 3; ++i) {
        useFights(3);
        ASSERT_EQ(call("BUY_DRAGON_BOSS_COUNTS").code, 200) << i;
    }
    useFights(3);
    refused("a fourth fight", "BUY_DRAGON_BOSS_COUNTS", {}, 1201);
    EXPECT_EQ(call("DRAGON_BOSS").data["buyCount"], 3);

    give(3, 5);
    refused("without yuanbao", "BUY_DRAGON_BOSS_COUNTS", {}, 1001);
    refused("a bonus without yuanbao", "BUY_DRAGON_BOSS_BUFF_COUNTS", {}, 1001);
    give(0, 40);
    for (int n = 1; n <= 3; ++n) {
        auto buff = call("BUY_DRAGON_BOSS_BUFF_COUNTS");
        EXPECT_EQ(buff.data["counts"], n);
        EXPECT_EQ(buff.data["gold"], 40 - 10 * n);
    }
    refused("a fourth bonus", "BUY_DRAGON_BOSS_BUFF_COUNTS", {}, 1202);
    EXPECT_EQ(state()["roleData"]["gold"], 10);
}

TEST_F(BossCommandsTest, AFightIsSteppedAgainstTheBossAndItsDamageRanks) {
    auto before = call("BOSS_RANK_INFO");
    ASSERT_EQ(before.code, 200);
    EXPECT_EQ(before.data["damageMySelf"], 0);
    EXPECT_EQ(before.data["damageRank"], 0);
    ASSERT_FALSE(before.data["bossRankList"].empty());
    EXPECT_LE(before.data["bossRankList"].size(), 20U);

    auto fight = call("BATTLE", {{"type", 4}, {"battleType", 2}, {"idx", 0}});
    ASSERT_EQ(fight.code, 200);
    EXPECT_EQ(fight.data["bpd"]["bhl"].back()["rId"], 5901) << fight.data.dump();
    long long battleId = fight.data["bpd"]["bId"];
    for (int round = 0; round < 200 && !call("BATTLE_DATA", {{"battleId", battleId}}).data.contains("brd"); ++round)
        call("BATLLE_ACTION", {{"battleId", battleId}});
    EXPECT_EQ(call("DRAGON_BOSS").data["bossCount"], 1);
    // A won fight ends as a dungeon's does, with nothing given: the damage is the prize.
    if (call("RAID_INFO").code == 200) {
        auto reward = call("RAID_MISSION_REWARD");
        EXPECT_EQ(reward.code, 200);
        EXPECT_EQ(reward.data["rewardData"]["rewardSilver"], 0);
    }

    auto after = call("BOSS_RANK_INFO");
    EXPECT_GT(after.data["damageMySelf"], 0);
    ASSERT_GT(after.data["damageRank"], 0);
    const auto& rows = after.data["bossRankList"];
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1]["damage"], rows[i]["damage"]);
    long long rank = after.data["damageRank"];
    if (rank <= long(rows.size())) {
        EXPECT_EQ(rows[std::size_t(rank - 1)]["roleId"], 7);
    }

    give(3, 0);
    refused("no fights left", "BATTLE", {{"type", 4}, {"battleType", 2}, {"idx", 0}}, 1203);
    EXPECT_EQ(call("DRAGON_BOSS").data["bossCount"], 3);
}

TEST_F(BossCommandsTest, TheWorldPollLightsTheBossWhileFightsAreLeftBesideTheAccountsOwnFlags) {
    give(0, 25, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1});
    auto poll = call("WORLD_INFO");
    ASSERT_EQ(poll.code, 200);
    // The benefits' flag is lit too, a first day's sign-in waiting, and the welcome mails light the mail flag.
    EXPECT_EQ(poll.data["prompt"], (nlohmann::json{0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(poll.data["gold"], 25);
    EXPECT_EQ(poll.data["zombieCounts"], 5);
    EXPECT_GT(poll.data["time"], 0);

    // The slot game's prize, not yet taken today, keeps the home-page button lit.
    give(3, 25);
    EXPECT_EQ(call("WORLD_INFO").data["prompt"], (nlohmann::json{0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1}))
        << "the arena's challenges are still there";
}
