/*
 * Plays the daily game of three monster slots through the gateway's commands: drawing, fighting
 * and taking the prize. Each test starts from a small state written straight into the account, and
 * give can replace it with a game already under way, so a prize can be tested without winning
 * fights first. A stored game counts only for the day it carries, which is why the helper's day
 * must be reckoned as the gateway does it. The checks follow the yuanbao, the silver and the flags
 * of the slots through the replies and the stored state.
 */
#include <chrono>
#include <fstream>

#include "GatewayFixture.h"

// The slot game against a real gateway, on a level-30 warrior with 40 yuanbao and 1000 silver.
class LandlordCommandsTest : public GatewayFixture {
protected:
    // The base set-up runs first, because the login needs what it prepares.
    void SetUp() override {
        GatewayFixture::SetUp();
        token_ = login("player");
        give(40);
    }

    /// The warrior with this much yuanbao and, when given, today's slot game as it stands.
    void give(long long gold, nlohmann::json landlord = nullptr) {
        // Writes a whole new state, so what an earlier call left behind, such as a prize already
        // taken, does not carry over. Without a landlord value the key is left out and the day
        // starts empty.
        nlohmann::json game = {{"roleData", {{"roleId", 7}, {"name", "青衣"}, {"silver", 1000}, {"gold", gold}}},
                               {"hero", {{"heroId", 7}, {"job", 1001}, {"level", 30}}}};
        if (!landlord.is_null()) {
            // The game is stamped with today's number. With another day the gateway would start
            // afresh and ignore the monsters given.
            landlord["day"] = today();
            game["landlord"] = landlord;
        }
        setState(game);
    }
    // The number of whole days since the epoch, with the day turning at midnight of UTC+8. At
    // 16:00 UTC on day 0 the 16 hours plus the added 8 make 24, so this already gives 1.
    static long long today() {
        using namespace std::chrono;
        return (duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + 8LL * 3600 * 1000) /
               (24LL * 3600 * 1000);
    }
    Reply fight(const nlohmann::json& idx) { return call("BATTLE", {{"type", 5}, {"battleType", 1}, {"idx", idx}}); }
};

TEST_F(LandlordCommandsTest, ADayStartsEmptyAndASlotsFirstDrawIsFreeThenFiveTenAndTwentyYuanbao) {
    auto game = call("LANDLORD");
    ASSERT_EQ(game.code, 200);
    for (const char* slot : {"1", "2", "3"}) {
        EXPECT_EQ(game.data[std::string("monster") + slot], 0);
        EXPECT_EQ(game.data[std::string("pass") + slot], false);
    }
    EXPECT_EQ(game.data["fetch"], false);
    EXPECT_EQ(game.data["luckMonster1"], (nlohmann::json{5001, 5002}));
    EXPECT_EQ(game.data["luckMonster2"], (nlohmann::json{5002, 5004}));
    EXPECT_EQ(game.data["achieve1"], false);

    // All three free draws come first, so that each draw in the next loop is the second one of its
    // slot and has to be paid for.
    for (int slot = 1; slot <= 3; ++slot) {
        auto drawn = call("LANDLORD_REFRESH", {{"type", slot}});
        ASSERT_EQ(drawn.code, 200) << slot;
        EXPECT_EQ(drawn.data["type"], slot);
        EXPECT_EQ(drawn.data["gold"], 40) << "the first draw is free";
        EXPECT_NE(drawn.data["monster"], 0);
    }
    long long gold = 40;
    for (int slot = 1; slot <= 3; ++slot) {
        long long before = call("LANDLORD").data["monster" + std::to_string(slot)];
        auto redrawn = call("LANDLORD_REFRESH", {{"type", slot}});
        // The shift doubles the price from slot to slot, 5, 10 and 20, so the 40 yuanbao go to 35,
        // 25 and 5.
        gold -= 5 << (slot - 1);
        EXPECT_EQ(redrawn.data["gold"], gold) << slot;
        EXPECT_NE(redrawn.data["monster"], before) << "a redraw brings another monster";
        // Asks for the game again, so the new monster must be stored and not only named in the
        // reply.
        EXPECT_EQ(call("LANDLORD").data["monster" + std::to_string(slot)], redrawn.data["monster"]);
    }
    EXPECT_EQ(gold, 5);
    // The 5 yuanbao left are short of the 10 that slot 2 cost above.
    refused("without the yuanbao", "LANDLORD_REFRESH", {{"type", 2}}, 1001);
    refused("slot 0", "LANDLORD_REFRESH", {{"type", 0}}, 1003);
    refused("slot 4", "LANDLORD_REFRESH", {{"type", 4}}, 1003);
    EXPECT_EQ(state()["roleData"]["gold"], 5) << "a refusal charged";
}

TEST_F(LandlordCommandsTest, AWonFightBeatsItsSlotWhichThenNeitherRedrawsNorFightsAgain) {
    // Puts a known monster into slot 1 only, which leaves slot 2 empty for the first refusal.
    give(40, {{"monster1", 5004}});
    refused("an empty slot", "BATTLE", {{"type", 5}, {"battleType", 1}, {"idx", 2}}, 1353);
    refused("stepped", "BATTLE", {{"type", 5}, {"battleType", 2}, {"idx", 1}}, 1003);
    refused("a slot as text", "BATTLE", {{"type", 5}, {"battleType", 1}, {"idx", "1"}}, 1003);
    refused("slot 4", "BATTLE", {{"type", 5}, {"battleType", 1}, {"idx", 4}}, 1003);

    auto won = fight(1);
    ASSERT_EQ(won.code, 200);
    EXPECT_EQ(won.data["idx"], 1);
    EXPECT_EQ(won.data["reply"]["bpd"]["bhl"].back()["rId"], 5004) << won.data.dump();
    // Asserted, because everything after it, the pass flag and the refusals with 1350, needs the
    // fight to be won.
    ASSERT_EQ(won.data["reply"]["brd"]["ws"], 1) << "a level-30 hero beats a slot's monster";
    EXPECT_EQ(call("LANDLORD").data["pass1"], true);
    // The battle ends as a dungeon's does, with nothing given.
    EXPECT_EQ(call("RAID_INFO").data["raidEnd"], true);
    EXPECT_EQ(call("RAID_MISSION_REWARD").data["rewardData"]["rewardSilver"], 0);

    refused("a beaten slot's redraw", "LANDLORD_REFRESH", {{"type", 1}}, 1350);
    refused("a beaten slot's fight", "BATTLE", {{"type", 5}, {"battleType", 1}, {"idx", 1}}, 1350);
    // Neither the fight nor the refused redraw costs yuanbao.
    EXPECT_EQ(state()["roleData"]["gold"], 40);
}

// Slots 1 and 3 beaten with digits 4 and 2 make 204 times the money of level 30, 60 silver; the lucky sets
// double, triple, or both.
TEST_F(LandlordCommandsTest, ThePrizeIsTheBeatenDigitsTimesTheMoneyOnceADay) {
    refused("nothing beaten", "LANDLORD_REWARD", {}, 1352);
    // Slot 1 gives the units, slot 2 the tens and slot 3 the hundreds, and an unbeaten slot counts
    // as 0. The digit depends on the slot as well as the monster: 5004 is 4 in slot 1 but 2 in
    // slot 3. In the first row slot 2 holds a monster that is not beaten, hence 204 and 204 * 60 =
    // 12240 silver.
    const struct {
        const char* name;
        nlohmann::json landlord;
        long long prize;
    } cases[] = {
        {"digits 4 and 2",
         {{"monster1", 5004}, {"pass1", true}, {"monster2", 5003}, {"monster3", 5004}, {"pass3", true}},
         204 * 60},
        {"the first set", {{"monster1", 5001}, {"pass1", true}, {"monster2", 5002}, {"pass2", true}}, 51 * 60 * 2},
        {"both sets",
         {{"monster1", 5001},
          {"pass1", true},
          {"monster2", 5002},
          {"pass2", true},
          {"monster3", 5004},
          {"pass3", true}},
         251 * 60 * 6},
    };
    for (const auto& c : cases) {
        // Resets the silver to 1000 and the prize to not taken, so each row is judged by itself.
        give(40, c.landlord);
        auto game = call("LANDLORD").data;
        // This entry of the prompt list is 1 while a prize waits and falls back to 0 once it is
        // taken.
        EXPECT_EQ(call("WORLD_INFO").data["prompt"][10], 1) << c.name;
        auto prize = call("LANDLORD_REWARD");
        ASSERT_EQ(prize.code, 200) << c.name;
        EXPECT_EQ(prize.data["silver"], 1000 + c.prize) << c.name << " " << game.dump();
        EXPECT_EQ(call("LANDLORD").data["fetch"], true);
        EXPECT_EQ(call("WORLD_INFO").data["prompt"][10], 0) << c.name;
    }
    // Rests on the last row, where both sets are beaten.
    EXPECT_EQ(call("LANDLORD").data["achieve2"], true);
    refused("a second prize", "LANDLORD_REWARD", {}, 1351);
    refused("a redraw after the prize", "LANDLORD_REFRESH", {{"type", 1}}, 1351);
    EXPECT_EQ(state()["roleData"]["silver"], 1000 + 251 * 60 * 6);

    // A new day starts the game again.
    auto stored = state();
    // Only the day is moved back. The taken prize and the beaten slots stay in the stored game, so
    // the empty answer below must come from the change of day.
    stored["landlord"]["day"] = today() - 1;
    setState(stored);
    auto fresh = call("LANDLORD").data;
    EXPECT_EQ(fresh["fetch"], false);
    EXPECT_EQ(fresh["monster1"], 0);
}
