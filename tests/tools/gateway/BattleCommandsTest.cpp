/*
 * Plays missions, sweeps and the tribulation through the gateway's commands, starting from a new
 * hero. A mission runs as ENTER_RAID, then one BATTLE for each wave, then RAID_INFO to learn
 * whether the run is over, and RAID_MISSION_REWARD to take what it brought. Battles come in two
 * modes: battleType 1 is computed at once and returns its record under reply, while battleType 2
 * advances by BATLLE_ACTION and is read with BATTLE_DATA. Where a test needs a hero further on, it
 * edits the saved state and writes it back, so the rest of that state, such as the attempts used,
 * stays as it was.
 */
#include <fstream>

#include "Battle.h"
#include "GatewayFixture.h"

// The fights and the dungeon against a real gateway: a new hero's first mission in both modes, a mission of two
// waves, what a win brings and opens, sweeps, the tribulation, and what is refused.
class BattleCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        newHero();
    }

    /// The hero at this level with this much cleared of each line.
    void progress(int level, long long missionId, long long areaMissionId = 0) {
        auto game = state();
        game["hero"]["level"] = level;
        game["roleData"]["missionId"] = missionId;
        game["roleData"]["areaMissionId"] = areaMissionId;
        setState(game);
    }

    // Gives the amount of the first matching stack, not a sum over several, and 0 when there is
    // none.
    static long long amountOf(const nlohmann::json& game, long long cfgItemId) {
        for (const auto& stack : game["itemData"]["items"])
            if (stack["cfgItemId"] == cfgItemId) return stack["amount"];
        return 0;
    }

    /// Enters a mission and fights its next wave computed; the battle reply.
    nlohmann::json fight(long long missionId, int type = 1) {
        EXPECT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", missionId}}).code, 200) << missionId;
        return wave(type);
    }
    nlohmann::json wave(int type = 1) {
        auto battle = call("BATTLE", {{"battleType", 1}, {"type", type}, {"idx", 0}});
        EXPECT_EQ(battle.code, 200);
        return battle.data;
    }
};

TEST_F(BattleCommandsTest, ANewHerosFirstMissionIsWonAndBringsItsRewardsIntoTheState) {
    auto before = state();
    EXPECT_EQ(before["skills"], nlohmann::json::parse(R"([{"cfgSkillId": 2001, "idx": 1, "level": 1},
                                                          {"cfgSkillId": 2002, "idx": 2, "level": 1}])"))
        << "a new warrior has the first skills of its job set";
    // Asking for the count uses nothing: it is 5 here and falls to 4 only with the entry below.
    EXPECT_EQ(call("RAID_COUNT_NUM", {{"cfgRaidMissionId", 200101}}).data["counts"], 5);

    auto entered = call("ENTER_RAID", {{"cfgRaidMissionId", 200101}});
    EXPECT_EQ(entered.data["counts"], 4);
    EXPECT_EQ(entered.data["raidCount"], 1);
    auto battle = call("BATTLE", {{"battleType", 1}, {"type", 1}, {"idx", 0}}).data;
    EXPECT_EQ(battle["battleType"], 1);
    EXPECT_EQ(battle["type"], 1);
    EXPECT_EQ(battle["idx"], 0);
    const auto& reply = battle["reply"];
    // ws is the winning side; the hero fights on side 1 and the monsters on side 2.
    EXPECT_EQ(reply["brd"]["ws"], 1);
    EXPECT_FALSE(reply["brl"].empty());
    ASSERT_EQ(reply["bpd"]["bhl"].size(), 2u);
    EXPECT_EQ(reply["bpd"]["bhl"][0]["n"], "云中鹤");
    EXPECT_EQ(reply["bpd"]["bhl"][0]["rId"], before["roleData"]["roleId"]);
    EXPECT_EQ(reply["bpd"]["bhl"][1]["rId"], 5001);
    EXPECT_FALSE(battle.contains("bpd")) << "a computed battle keeps its actors in its record";

    EXPECT_EQ(call("RAID_INFO").data["raidEnd"], true);
    auto reward = call("RAID_MISSION_REWARD");
    ASSERT_EQ(reward.code, 200);
    const auto& data = reward.data["rewardData"];
    EXPECT_EQ(data["rewardExp"], 60);
    EXPECT_EQ(data["rewardSilver"], 200);
    EXPECT_EQ(data["rewardSkillPoint"], 1);
    EXPECT_EQ(data["reward"]["itemRewardList"][0]["cfgId"], 10001) << "the first mission always drops a pill";

    auto after = state();
    EXPECT_EQ(amountOf(after, 10001), amountOf(before, 10001) + 1);
    // The reward entry carries the stack's total after the drop, not the number dropped, so it is
    // compared with the bag and not with 1.
    EXPECT_EQ(data["reward"]["itemRewardList"][0]["amount"], amountOf(after, 10001)) << "the stack's new total";
    EXPECT_EQ(after["roleData"]["silver"], before["roleData"]["silver"].get<long long>() + 200);
    EXPECT_EQ(after["roleData"]["skillPoint"], 1);
    EXPECT_EQ(after["roleData"]["missionId"], 200101);
    EXPECT_EQ(after["hero"]["experience"], 60);
    // 60 experience is short of the 100 that level 2 takes, so the hero stays at level 1.
    EXPECT_EQ(reward.data["level"], 1);
    // One place for each of the chapter's five missions, with 0 for those not cleared.
    EXPECT_EQ(call("RAID_STARS", {{"cfgRaidId", 2001}}).data["star"], nlohmann::json({3, 0, 0, 0, 0}));
    EXPECT_EQ(call("RAID_MISSION_REWARD").code, 1039) << "a reward is given once";

    // The next mission is open now, and a second clearing lifts the hero a level.
    fight(200102);
    call("RAID_INFO");
    EXPECT_EQ(call("RAID_MISSION_REWARD").data["level"], 2) << "60 + 80 experience passes the first 100";
    EXPECT_EQ(state()["roleData"]["missionId"], 200102);
}

TEST_F(BattleCommandsTest, ASteppedBattleGoesOneRoundAnActionCastsTheQueuedSkillAndOutlivesARestart) {
    ASSERT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", 200101}}).code, 200);
    auto battle = call("BATTLE", {{"battleType", 2}, {"type", 1}, {"idx", 0}}).data;
    // A stepped battle has no finished record to return, so its actors come at the top of the
    // reply, under bpd.
    EXPECT_FALSE(battle.contains("reply"));
    long long battleId = battle["bpd"]["bId"];
    EXPECT_EQ(battle["bpd"]["bhl"].size(), 2u);

    auto polled = call("BATTLE_DATA", {{"battleId", battleId}, {"battleRoundId", 0}}).data;
    EXPECT_TRUE(polled["brl"].empty()) << "no round before the client is ready";
    EXPECT_FALSE(polled.contains("brd"));
    // The skill is queued before the first step, and the loop below looks for its cast in the
    // rounds it reads.
    EXPECT_EQ(call("BATTLE_OPERATION",
                   {{"battleId", battleId}, {"battleType", 2}, {"battleActionType", 2}, {"battleSkillId", 2001}})
                  .data["selectSkillId"],
              2001);
    EXPECT_EQ(call("BATLLE_ACTION", {{"battleId", battleId}}).data["roundId"], 1);
    // The battle has to come back from the saved state under the same id. A new login follows,
    // because the calls after it need a token from the restarted gateway.
    restart();
    token_ = login("player");

    // The last round id the client has read. BATTLE_DATA returns the rounds after it, so 0 also
    // fetches round 1, which was played before the restart.
    long long seen = 0;
    bool castQueued = false;
    nlohmann::json end;
    // Each pass reads what is new and steps once if the battle is not over. The limit on passes
    // makes a battle that does not end fail at the check below instead of looping for good.
    for (int step = 0; step < Battle::MOST_ROUNDS && end.is_null(); ++step) {
        auto data = call("BATTLE_DATA", {{"battleId", battleId}, {"battleRoundId", seen}}).data;
        for (const auto& round : data["brl"]) {
            EXPECT_EQ(round["roundId"], seen + 1) << "each round once, in order";
            seen = round["roundId"];
            // A round can come without an action, so rad is looked for before it is read.
            if (round.contains("rad") && round["rad"]["av"] == 2001) castQueued = true;
        }
        if (data.contains("brd"))
            end = data["brd"];
        else
            call("BATLLE_ACTION", {{"battleId", battleId}});
    }
    ASSERT_FALSE(end.is_null()) << "the battle came to its end";
    EXPECT_EQ(end["ws"], 1);
    EXPECT_TRUE(castQueued);
    EXPECT_EQ(call("BATLLE_ACTION", {{"battleId", battleId}}).code, 200) << "a late step is no fault";
    // The late step was accepted but played nothing, so no round follows the last one seen.
    EXPECT_TRUE(call("BATTLE_DATA", {{"battleId", battleId}, {"battleRoundId", seen}}).data["brl"].empty());
    EXPECT_EQ(call("RAID_INFO").data["raidEnd"], true);
    EXPECT_EQ(call("RAID_MISSION_REWARD").code, 200);
}

TEST_F(BattleCommandsTest, AMissionOfTwoWavesCarriesTheHerosLifeIntoTheSecond) {
    // With 200104 cleared, 200105 is the next mission open, and level 5 is enough for it.
    progress(5, 200104);
    auto first = fight(200105)["reply"];
    ASSERT_EQ(first["brd"]["ws"], 1);
    EXPECT_EQ(first["bpd"]["bhl"].size(), 3u);
    // The hero's life after the last round of the first wave, which the second wave must start
    // from.
    long long left = first["brl"].back()["hpd"][0]["thp"];
    EXPECT_EQ(call("RAID_INFO").data["raidEnd"], false);
    EXPECT_EQ(call("RAID_MISSION_REWARD").code, 1039) << "no reward between waves";

    // The second wave is fought without another ENTER_RAID: one entry covers both waves.
    auto second = wave()["reply"];
    ASSERT_EQ(second["bpd"]["bhl"].size(), 3u);
    EXPECT_EQ(second["bpd"]["bhl"][1]["rId"], 5001);
    EXPECT_EQ(second["bpd"]["bhl"][2]["rId"], 5005);
    EXPECT_EQ(second["bpd"]["bhl"][0]["hp"], left);
    ASSERT_EQ(second["brd"]["ws"], 1);
    EXPECT_EQ(call("RAID_INFO").data["raidEnd"], true);
    EXPECT_EQ(call("RAID_MISSION_REWARD").code, 200);
    EXPECT_EQ(state()["roleData"]["missionId"], 200105);
    // Taking the reward closed the run, so a further battle is refused until the mission is
    // entered again.
    EXPECT_EQ(call("BATTLE", {{"battleType", 1}, {"type", 1}, {"idx", 0}}).code, 1032) << "enter again first";
}

// Without equipment and at the least level allowed, the last elite mission is beyond the hero.
// A state written by hand may leave out the stacks' binding; the reward takes them as unbound.
TEST_F(BattleCommandsTest, AStackWithoutItsBindingIsRewardedAsUnbound) {
    auto game = state();
    // The only stack is two pills with no isBand. The sure drop of the first mission has to join
    // it, giving 2 + 1 = 3, and the reply must still state a binding.
    game["itemData"]["items"] = nlohmann::json::array({{{"itemId", 100}, {"cfgItemId", 10001}, {"amount", 2}}});
    setState(game);
    fight(200101);
    call("RAID_INFO");
    auto reward = call("RAID_MISSION_REWARD");
    ASSERT_EQ(reward.code, 200);
    const auto& entry = reward.data["rewardData"]["reward"]["itemRewardList"][0];
    EXPECT_EQ(entry["amount"], 3);
    EXPECT_EQ(entry["isBand"], false);
}

TEST_F(BattleCommandsTest, ALostBattleEndsTheRunWithoutRewardOrProgress) {
    progress(22, 200405, 300404);
    auto battle = fight(300405, 10)["reply"];
    // The dice may let the hero win the first wave. The run is then still open, and the second
    // wave has to bring the loss.
    if (battle["brd"]["ws"] == 1) {
        ASSERT_EQ(call("RAID_INFO").data["raidEnd"], false);
        battle = wave(10)["reply"];
    }
    ASSERT_EQ(battle["brd"]["ws"], 2) << "the boss of the second wave wins at the latest";
    // A loss closes the run: there is no wave info, no reward and no further battle without a new
    // entry, and the elite progress stays at 300404.
    EXPECT_EQ(call("RAID_INFO").code, 1038);
    EXPECT_EQ(call("RAID_MISSION_REWARD").code, 1039);
    EXPECT_EQ(call("BATTLE", {{"battleType", 1}, {"type", 10}, {"idx", 0}}).code, 1032);
    EXPECT_EQ(state()["roleData"]["areaMissionId"], 300404);
}

TEST_F(BattleCommandsTest, MissionsOpenInTheirOrderAndTheEliteLineFollowsTheNormalOne) {
    // The fields missionId and areaMissionId are the last missions cleared in the normal and the
    // elite line, entered is the one attempted. Code 1031 means the mission is not open yet, 1006
    // that it is open but the hero's level is too low. With 200105 cleared, chapter two refuses
    // level 5 and admits level 6.
    struct Case {
        const char* name;
        int level;
        long long missionId, areaMissionId, entered;
        int code;
    } cases[] = {
        {"the first mission", 1, 0, 0, 200101, 200},
        {"the second before the first is cleared", 1, 0, 0, 200102, 1031},
        {"the first elite before its normal twin", 3, 0, 0, 300101, 1031},
        {"the first elite after its twin", 3, 200101, 0, 300101, 200},
        {"the first elite below its level", 2, 200101, 0, 300101, 1006},
        {"the second elite without the first", 4, 200105, 0, 300102, 1031},
        {"the next chapter below its level", 5, 200105, 0, 200201, 1006},
        {"the next chapter at its level", 6, 200105, 0, 200201, 200},
        {"a mission long cleared", 6, 200105, 0, 200103, 200},
    };
    // Progress is written anew for each row, so an entry that succeeded does not open anything for
    // the next one. The four entries that succeed are for different missions and do not use up one
    // daily count.
    for (const auto& c : cases) {
        progress(c.level, c.missionId, c.areaMissionId);
        EXPECT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", c.entered}}).code, c.code) << c.name;
    }
}

TEST_F(BattleCommandsTest, WhatCannotBeDoneIsRefusedWithAWordedCodeAndChangesNothing) {
    auto game = state();
    // Checks the code and that it has wording, but not the state. The comparison after the first
    // group of calls covers that for the whole group.
    auto refusedAlone = [&](const char* name, const char* command, nlohmann::json data, int code) {
        EXPECT_EQ(call(command, data).code, code) << name;
        EXPECT_TRUE(worded(code)) << name;
    };
    refusedAlone("a battle not entered", "BATTLE", {{"battleType", 1}, {"type", 1}, {"idx", 0}}, 1032);
    refusedAlone("a third mode", "BATTLE", {{"battleType", 3}, {"type", 1}, {"idx", 0}}, 1003);
    refusedAlone("a type not fought here", "BATTLE", {{"battleType", 1}, {"type", 4}, {"idx", 0}}, 1003);
    refusedAlone("the tribulation below its level", "BATTLE", {{"battleType", 1}, {"type", 11}, {"idx", 0}}, 1006);
    refusedAlone("steps of no battle", "BATLLE_ACTION", {{"battleId", 1}}, 1034);
    refusedAlone("rounds of no battle", "BATTLE_DATA", {{"battleId", 1}, {"battleRoundId", 0}}, 1034);
    refusedAlone("a wave info before a win", "RAID_INFO", {}, 1038);
    refusedAlone("a reward before a win", "RAID_MISSION_REWARD", {}, 1039);
    refusedAlone("an unknown mission", "ENTER_RAID", {{"cfgRaidMissionId", 209901}}, 1003);
    refusedAlone("an unknown chapter", "RAID_STARS", {{"cfgRaidId", 2099}}, 1003);
    refusedAlone("a sweep below three stars", "MOP_UP", {{"cfgRaidMissionId", 200101}, {"account", 1}}, 1033);
    EXPECT_EQ(state(), game);

    ASSERT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", 200101}}).code, 200);
    long long computed =
        call("BATTLE", {{"battleType", 1}, {"type", 1}, {"idx", 0}}).data["reply"]["brl"][0]["roundId"];
    EXPECT_EQ(computed, 1);
    // The computed fight stays in the state after its reply, so its id can be read there. It is
    // already decided, and queuing a skill in it is refused as a bad argument.
    long long battleId = state()["battle"]["fight"]["id"];
    nlohmann::json queue = {
        {"battleId", battleId}, {"battleType", 2}, {"battleActionType", 2}, {"battleSkillId", 2001}};
    refusedAlone("a skill queued in a computed battle", "BATTLE_OPERATION", queue, 1003);

    call("RAID_MISSION_REWARD");
    call("ENTER_RAID", {{"cfgRaidMissionId", 200101}});
    battleId = call("BATTLE", {{"battleType", 2}, {"type", 1}, {"idx", 0}}).data["bpd"]["bId"];
    queue["battleId"] = battleId;
    // The same request is reused with one field wrong at a time. Each field is put right before
    // the next is spoiled, so a code can be traced to a single cause.
    queue["battleSkillId"] = 2003;
    refusedAlone("a skill not set", "BATTLE_OPERATION", queue, 1035);
    queue["battleSkillId"] = 2001;
    queue["battleActionType"] = 1;
    refusedAlone("another kind of operation", "BATTLE_OPERATION", queue, 1003);
    queue["battleActionType"] = 2;
    queue["battleId"] = battleId + 1;
    refusedAlone("another battle", "BATTLE_OPERATION", queue, 1034);
}

TEST_F(BattleCommandsTest, AttemptsRunOutEachDayAndANewDayGivesThemBack) {
    // An entry alone uses an attempt, fought or not, so five entries exhaust the mission's day.
    for (int n = 0; n < 5; ++n) ASSERT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", 200101}}).code, 200) << n;
    EXPECT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", 200101}}).code, 1012);
    EXPECT_EQ(call("RAID_COUNT_NUM", {{"cfgRaidMissionId", 200101}}).data["counts"], 0);

    auto game = state();
    EXPECT_EQ(game["roleData"]["raidCount"], 5);
    // With the count for each mission emptied, only the total of 50 challenges can refuse the
    // entry, which gives 1036 and not 1012.
    game["raids"]["used"] = nlohmann::json::object();
    game["roleData"]["raidCount"] = 50;
    setState(game);
    EXPECT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", 200101}}).code, 1036) << "fifty challenges a day in all";

    // Moving the stored day back by one makes it yesterday's, and the next command has to clear
    // both the total and the mission's count.
    game["raids"]["day"] = game["raids"]["day"].get<long long>() - 1;
    setState(game);
    EXPECT_EQ(call("ENTER_GAME").data["roleData"]["raidCount"], 0) << "the new day shows from the entry on";
    EXPECT_EQ(call("RAID_COUNT_NUM", {{"cfgRaidMissionId", 200101}}).data["counts"], 5);
    EXPECT_EQ(call("ENTER_RAID", {{"cfgRaidMissionId", 200101}}).data["raidCount"], 1);
}

TEST_F(BattleCommandsTest, AThreeStarMissionIsSweptForTheAttemptsAskedWithoutAFight) {
    auto game = state();
    game["roleData"]["missionId"] = 200101;
    // Stars are kept by mission id, written as a string key.
    game["raids"]["stars"] = {{"200101", 3}, {"200102", 2}};
    setState(game);

    EXPECT_EQ(call("MOP_UP", {{"cfgRaidMissionId", 200102}, {"account", 1}}).code, 1033) << "two stars";
    EXPECT_EQ(call("MOP_UP", {{"cfgRaidMissionId", 200101}, {"account", 0}}).code, 1003) << "no count known";
    EXPECT_EQ(call("MOP_UP", {{"cfgRaidMissionId", 200101}, {"account", 6}}).code, 1003) << "more than left";

    // Two sweeps bring twice the mission's reward: 400 silver, 120 experience and 2 skill points.
    // Two of five attempts are used, which leaves 3, and 120 experience passes the 100 needed for
    // level 2.
    auto swept = call("MOP_UP", {{"cfgRaidMissionId", 200101}, {"account", 2}});
    ASSERT_EQ(swept.code, 200);
    EXPECT_EQ(swept.data["rewardSilver"], 400);
    EXPECT_EQ(swept.data["rewardExp"], 120);
    EXPECT_EQ(swept.data["rewardSkillPoint"], 2);
    EXPECT_EQ(swept.data["counts"], 3);
    EXPECT_EQ(swept.data["reward"]["itemRewardList"][0]["cfgId"], 10001);
    EXPECT_EQ(swept.data["level"], 2);

    auto after = state();
    EXPECT_EQ(after["roleData"]["silver"], game["roleData"]["silver"].get<long long>() + 400);
    EXPECT_EQ(amountOf(after, 10001), amountOf(game, 10001) + 2) << "a sure drop, twice";
    EXPECT_EQ(after["roleData"]["raidCount"], 0) << "a sweep is no challenge";
    EXPECT_EQ(call("RAID_COUNT_NUM", {{"cfgRaidMissionId", 200101}}).data["counts"], 3);
}

TEST_F(BattleCommandsTest, TheTribulationIsPaidForAndItsWinRaisesTheGrade) {
    auto first = call("DUJIE_INFO").data;
    EXPECT_EQ(first["recordId"], 1);
    EXPECT_EQ(first["recordIdNow"], 0);
    EXPECT_EQ(first["canFight"], false) << "a new hero is far below level 35";
    auto game = state();
    game["hero"]["level"] = 36;
    game["roleData"]["silver"] = 19999;
    setState(game);
    // The flag speaks of the level alone: it is true at level 36 with 19999 silver, although the
    // battle is then refused for the missing coin.
    EXPECT_EQ(call("DUJIE_INFO").data["canFight"], true);
    EXPECT_EQ(call("BATTLE", {{"battleType", 1}, {"type", 11}, {"idx", 0}}).code, 1002) << "the price is 20000";

    game["roleData"]["silver"] = 25000;
    setState(game);
    // The tribulation needs no ENTER_RAID. Its price is taken when the battle starts: 25000 -
    // 20000 = 5000.
    auto battle = call("BATTLE", {{"battleType", 1}, {"type", 11}, {"idx", 0}}).data;
    EXPECT_EQ(battle["type"], 11);
    EXPECT_EQ(battle["reply"]["bpd"]["bhl"].size(), 4u);
    EXPECT_EQ(state()["roleData"]["silver"], 5000) << "paid before the fight";
    ASSERT_EQ(battle["reply"]["brd"]["ws"], 1);
    // The screen asks for the grade as soon as the battle reply is in, before the battle has been played.
    auto next = call("DUJIE_INFO").data;
    // recordId is the grade to try next and recordIdNow the one reached. The win has to be counted
    // already here, before RAID_INFO and the reward are asked for.
    EXPECT_EQ(next["recordId"], 2);
    EXPECT_EQ(next["recordIdNow"], 1);
    EXPECT_EQ(next["canFight"], false) << "the second grade asks level 40";
    EXPECT_EQ(call("RAID_INFO").data["raidEnd"], true);
    EXPECT_EQ(call("RAID_MISSION_REWARD").code, 200);
    EXPECT_EQ(state()["roleData"]["recordId"], 1);

    game = state();
    // In the saved state recordId is the grade reached, so 5 means that none is left and a further
    // battle gives 1037.
    game["roleData"]["recordId"] = 5;
    game["hero"]["level"] = 60;
    setState(game);
    auto last = call("DUJIE_INFO").data;
    EXPECT_EQ(last["recordId"], 5) << "every grade passed: the last one stays shown";
    EXPECT_EQ(last["canFight"], false);
    EXPECT_EQ(call("BATTLE", {{"battleType", 1}, {"type", 11}, {"idx", 0}}).code, 1037);
}
