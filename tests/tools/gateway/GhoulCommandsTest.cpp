/*
 * Plays the palace commands as a client would: ZOMBIE_EVENT makes a move and draws an event,
 * BATTLE settles one of type 1, and ZOMBIE_REWARD settles the other types. The tests compare each
 * stage's replies with the stored state, which give writes afresh and comeNext edits. An event is
 * pending from its move until it is settled, so the order of calls decides whether a command is
 * accepted or refused. Tests that edit the ghoul record make a move first, so that the gateway has
 * filled the record in.
 */
#include <fstream>
#include <set>

#include "GatewayFixture.h"

// The ghoul palace against a real gateway: five moves a reset meeting every kind of event, the monster's fight,
// the rewards, the refusals, and the moves coming back at a reset.
class GhoulCommandsTest : public GatewayFixture {
protected:
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give(0);
    }

    /// A level-20 warrior with 4 skill points, halfway through its level, having used this many moves.
    void give(long long movesUsed) {
        setState({{"roleData", {{"roleId", 7}, {"name", "青衣"}, {"skillPoint", 4}, {"zombieCount", movesUsed}}},
                  {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 20}, {"experience", 12000}}}});
    }
    /// The events still to come in this reset, as the gateway will meet them.
    void comeNext(const nlohmann::json& kinds) {
        // Reads the whole state, changes one key and writes it back, so the move count and the
        // rest of the ghoul record stay as they were.
        auto game = state();
        game["ghoul"]["order"] = kinds;
        setState(game);
    }

    // Mode 1 is the fight the palace accepts; the tests pass 2 to see it refused with 1003.
    static nlohmann::json ghoulFight(int mode = 1) { return {{"type", 6}, {"battleType", mode}, {"idx", 0}}; }
};

TEST_F(GhoulCommandsTest, FiveMovesMeetEveryKindOfEventAndTheSixthIsRefused) {
    auto poll = call("WORLD_INFO").data;
    EXPECT_EQ(poll["zombieCounts"], 0);
    // Entry 8 follows the moves left: 1 while there are some, 0 once the fifth is used, as the
    // poll at the end checks.
    EXPECT_EQ(poll["prompt"][8], 1);
    EXPECT_EQ(poll["prompt"][4], 1);
    refused("a reward before any move", "ZOMBIE_REWARD", {}, 1402);
    refused("a fight before any move", "BATTLE", ghoulFight(), 1401);

    // The order of events is not fixed, so the kinds are gathered in a set. Five moves over four
    // kinds repeat one, and the set still equals {1, 2, 3, 4} only if each kind came up.
    std::set<int> met;
    for (int move = 1; move <= 5; ++move) {
        auto event = call("ZOMBIE_EVENT");
        ASSERT_EQ(event.code, 200);
        EXPECT_EQ(event.data["zombieCount"], move);
        EXPECT_EQ(state()["roleData"]["zombieCount"], move);
        int kind = event.data["type"];
        met.insert(kind);
        // The refused fight must leave the event pending, or the reward asked for next would fail.
        // The second reward then shows that collecting does use it up.
        if (kind != 1) {
            refused("a fight of no monster", "BATTLE", ghoulFight(), 1401);
            ASSERT_EQ(call("ZOMBIE_REWARD").code, 200) << kind;
            refused("the same reward twice", "ZOMBIE_REWARD", {}, 1402);
            continue;
        }
        // Both refusals come before the accepted fight on purpose: that fight succeeds only if
        // neither of them used up the monster.
        refused("a monster's reward", "ZOMBIE_REWARD", {}, 1402);
        refused("a stepped fight", "BATTLE", ghoulFight(2), 1003);
        auto fight = call("BATTLE", ghoulFight());
        ASSERT_EQ(fight.code, 200);
        EXPECT_EQ(fight.data["type"], 6);
        const auto& actors = fight.data["reply"]["bpd"]["bhl"];
        // The size is asserted before indexing, because the const operator[] of nlohmann::json
        // does not check array bounds.
        ASSERT_GE(actors.size(), 2u);
        ASSERT_LE(actors.size(), 4u) << "a leader and at most two followers";
        // The hero stands first, with the role id 7 that give stored, and the monsters follow.
        EXPECT_EQ(actors[0]["rId"], 7);
        EXPECT_EQ(actors[1]["j"], 0);
        EXPECT_NE(actors[1]["rId"], 5901) << "no boss haunts the palace";
        EXPECT_FALSE(fight.data["reply"]["brl"].empty());
        refused("the same monster twice", "BATTLE", ghoulFight(), 1401);
    }
    EXPECT_EQ(met, (std::set<int>{1, 2, 3, 4}));

    refused("a sixth move", "ZOMBIE_EVENT", {}, 1400);
    EXPECT_EQ(state()["roleData"]["zombieCount"], 5);
    poll = call("WORLD_INFO").data;
    EXPECT_EQ(poll["zombieCounts"], 5);
    EXPECT_EQ(poll["prompt"][8], 0);
}

TEST_F(GhoulCommandsTest, EachRewardIsCreditedAndTellsWhatTheHeroHoldsAfterIt) {
    // An opening move of unknown kind, never collected. It spends move 1, leaving the four kinds
    // set next for moves 2 to 5, taken from the front; each new move replaces the event before it.
    ASSERT_EQ(call("ZOMBIE_EVENT").code, 200);
    comeNext({2, 3, 4, 3});

    ASSERT_EQ(call("ZOMBIE_EVENT").data["type"], 2);
    auto items = call("ZOMBIE_REWARD").data;
    EXPECT_EQ(items["type"], 2);
    const auto& reward = items["reward"];
    ASSERT_EQ(reward["itemRewardList"].size(), 1u);
    ASSERT_EQ(reward["equipRewardList"].size(), 1u);
    ASSERT_EQ(reward["cardRewardList"].size(), 1u);
    auto game = state();
    // The hero started without a bag, so the first entry of each stored list can only be the
    // reward, and its amount equals the amount gained.
    EXPECT_EQ(game["itemData"]["items"][0]["amount"], reward["itemRewardList"][0]["amount"]);
    EXPECT_GE(reward["itemRewardList"][0]["amount"], 1);
    EXPECT_EQ(game["equipmentData"]["equipments"][0]["cfgEquipmentId"], reward["equipRewardList"][0]["cfgId"]);
    EXPECT_EQ(game["cardData"]["cards"][0]["cfgCardId"], reward["cardRewardList"][0]["cfgId"]);
    EXPECT_EQ(items["rewardExp"], 0);
    EXPECT_EQ(items["level"], 20);

    // Level 20 needs 24000: half of it brings the hero from halfway up to level 21, with nothing over.
    ASSERT_EQ(call("ZOMBIE_EVENT").data["type"], 3);
    auto experience = call("ZOMBIE_REWARD").data;
    EXPECT_EQ(experience["rewardExp"], 12000);
    EXPECT_EQ(experience["level"], 21);
    EXPECT_EQ(experience["experince"], 0);
    EXPECT_TRUE(experience["reward"]["itemRewardList"].empty());
    EXPECT_EQ(state()["hero"]["level"], 21);

    ASSERT_EQ(call("ZOMBIE_EVENT").data["type"], 4);
    auto points = call("ZOMBIE_REWARD").data;
    // The hero began with 4 points, so a range of 5 to 7 means a reward of 1 to 3.
    EXPECT_GE(points["skillPoint"], 5);
    EXPECT_LE(points["skillPoint"], 7);
    EXPECT_EQ(state()["roleData"]["skillPoint"], points["skillPoint"]);

    // The fifth move's event is gone with the move when the player never collects it.
    ASSERT_EQ(call("ZOMBIE_EVENT").data["zombieCount"], 5);
    refused("a sixth move", "ZOMBIE_EVENT", {}, 1400);
    // A refused move draws no event, so the pending one is left as it was.
    EXPECT_EQ(call("ZOMBIE_REWARD").code, 200) << "the fifth move's own event is still there to collect";
}

TEST_F(GhoulCommandsTest, AResetGivesTheMovesBackFromThePollAndTheEntryOn) {
    give(4);
    ASSERT_EQ(call("ZOMBIE_EVENT").data["zombieCount"], 5) << "a state new to the palace keeps its count";
    auto game = state();
    // Setting the stored reset back by one makes the record belong to the previous reset without
    // waiting for a real one. The move above has to come first: get throws if the number is not
    // there yet.
    game["ghoul"]["reset"] = game["ghoul"]["reset"].get<long long>() - 1;
    setState(game);

    // The poll comes before any new move, so the count must read 0 from the passing of the reset
    // alone.
    auto poll = call("WORLD_INFO").data;
    EXPECT_EQ(poll["zombieCounts"], 0);
    EXPECT_EQ(poll["prompt"][8], 1);
    EXPECT_EQ(call("ENTER_GAME").data["roleData"]["zombieCount"], 0);
    refused("the last reset's event", "ZOMBIE_REWARD", {}, 1402);
    EXPECT_EQ(call("ZOMBIE_EVENT").data["zombieCount"], 1);

    setState({{"account", "nobody"}});
    refused("a move without a hero", "ZOMBIE_EVENT", {}, 1025);
}
