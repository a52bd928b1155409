/*
 * Tests the battle resolver directly, without a gateway, on fighters built from the real tables.
 * heroState and side prepare the hero and its opponents; a Battle then runs to its end with
 * playOut or one round at a time with step. The tests replay the recorded rounds and keep their
 * own account of life, power and turns, which must agree with what the records say. Seeds are
 * fixed throughout, so a failure can be repeated.
 */
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "Battle.h"
#include "Fighters.h"
#include "Starter.h"

// The resolver on its own, with the gateway's tables: repeatable dice, the wire records of its rounds, and the
// rules a round follows.
class BattleTest : public testing::Test {
protected:
    const Tables tables{TAVRIN_GATEWAY_TABLES};

    nlohmann::json heroState(int job, int level, nlohmann::json skills) {
        // A fixed seed gives the same starting hero on every call, so two battles differ only by
        // what the test changes.
        std::mt19937 dice(1);
        auto game = starter::game(tables, {"player", "云中鹤", job, 1, 100001}, dice);
        game["hero"]["level"] = level;
        game["skills"] = std::move(skills);
        return game;
    }

    std::vector<Fighter> side(nlohmann::json game, std::vector<long long> monsters, double ratio, int level) {
        std::vector<Fighter> fighters = {fighters::hero(tables, game, -1)};
        for (long long id : monsters) {
            Fighter monster;
            // The hero is unit 1, so the first monster gets slot 1 and unit id 2, the id by which
            // the tests below look for it.
            int slot = int(fighters.size());
            EXPECT_TRUE(fighters::monster(tables, id, ratio, level, slot + 1, slot, monster)) << id;
            fighters.push_back(monster);
        }
        return fighters;
    }

    static nlohmann::json skill(int id, int idx) { return {{"cfgSkillId", id}, {"idx", idx}, {"level", 1}}; }

    std::vector<Fighter> warriorAgainstThree() {
        return side(heroState(1001, 5, {skill(2001, 1), skill(2002, 2)}), {5001, 5006, 5005}, 1.0, 5);
    }
};

TEST_F(BattleTest, TheSameSeedPlaysTheSameBattleAndAStoredBattleGoesOnAsIfNeverStored) {
    Battle once(1, 42, 1, warriorAgainstThree());
    once.playOut(tables);
    Battle again(1, 42, 1, warriorAgainstThree());
    again.playOut(tables);
    EXPECT_EQ(nlohmann::json(once.rounds()), nlohmann::json(again.rounds()));

    Battle other(1, 43, 1, warriorAgainstThree());
    other.playOut(tables);
    EXPECT_NE(nlohmann::json(once.rounds()), nlohmann::json(other.rounds())) << "another seed, other dice";

    // Stepped through its stored form between every two rounds, as a stepped battle rests in the state.
    nlohmann::json stored = Battle(1, 42, 1, warriorAgainstThree());
    while (!stored.get<Battle>().decided()) {
        Battle resumed = stored.get<Battle>();
        resumed.step(tables);
        stored = resumed;
    }
    EXPECT_EQ(stored["rounds"], nlohmann::json(once.rounds()));
    EXPECT_EQ(stored.get<Battle>().winner(), once.winner());
}

TEST_F(BattleTest, RoundsAreTheWireRecordsAndTurnsFollowTheIntervalsTheActorsCarry) {
    Battle fight(1, 7, 1, warriorAgainstThree());
    fight.playOut(tables);
    ASSERT_TRUE(fight.decided());

    // hp holds the life last reported for a unit, and acts the turns it has had, starting from 0
    // for a unit not seen before.
    std::map<int, long long> interval, hp, acts;
    for (const auto& actor : fight.actors()) {
        for (const char* key : {"n", "hp", "side", "pos", "rId", "uId", "ut", "j", "sex", "level", "spd", "power"})
            EXPECT_TRUE(actor.contains(key)) << key;
        // The client cuts spd × 100 to whole hundredths.
        interval[actor["uId"]] = static_cast<long long>(std::trunc(actor["spd"].get<double>() * 100));
        hp[actor["uId"]] = actor["hp"];
    }
    EXPECT_EQ(fight.actors()[0]["ut"], 1);
    EXPECT_EQ(fight.actors()[0]["j"], 1001);
    EXPECT_EQ(fight.actors()[3]["ut"], 3) << "the tree demon is a chief";

    auto applyPieces = [&](const nlohmann::json& pieces) {
        for (const auto& piece : pieces)
            for (const auto& unit : piece["ets"]) {
                for (const char* key : {"uId", "rId", "thp", "bl", "pos"}) EXPECT_TRUE(unit.contains(key)) << key;
                // thp is the life left after the effect, not the change, so it replaces the old
                // value.
                hp[unit["uId"]] = unit["thp"];
            }
    };
    long long lastId = 0;
    for (const auto& round : fight.rounds()) {
        EXPECT_EQ(round["roundId"], ++lastId);
        // Who acts: the living unit whose next turn comes first, the lower id at a tie.
        int expected = 0;
        // A unit's next turn falls at its interval times its turns so far plus one. With intervals
        // 200 and 300 the first unit acts at 200 and 400, the second at 300, and both are due at
        // 600. The map runs in order of id and the comparison is strict, so the lower id wins that
        // tie.
        for (const auto& [uId, s] : interval)
            if (hp[uId] > 0 && (!expected || s * (acts[uId] + 1) < interval[expected] * (acts[expected] + 1)))
                expected = uId;
        // The turn counts before rad is looked for, because a round without an action still uses
        // up that unit's turn.
        ++acts[expected];
        applyPieces(round["prd"]);
        if (!round.contains("rad")) continue;
        const auto& rad = round["rad"];
        EXPECT_EQ(rad["uId"], expected) << round;
        for (const char* key : {"at", "av", "uId", "name", "ets", "ap", "asp", "pos", "side"})
            EXPECT_TRUE(rad.contains(key)) << key;
        ASSERT_FALSE(rad["ets"].empty());
        EXPECT_EQ(rad["at"] == 1, rad["av"] == 0) << "a skill names itself, a normal attack does not";
        // asp is the side aimed at, told by the first target. Sides are 1 and 2, so 3 - side gives
        // the other one; acting on oneself gives one's own.
        EXPECT_EQ(rad["asp"],
                  rad["ets"][0]["uId"] == rad["uId"] ? rad["side"] : nlohmann::json(3 - rad["side"].get<int>()));
        for (const auto& target : rad["ets"]) {
            EXPECT_TRUE(target["ac"] == 1 || target["ac"] == 3) << target;
            if (target["ac"] == 3) {
                // Code 3 marks a dodge, so the life reported must equal the life tracked so far.
                EXPECT_EQ(target["thp"], hp[target["uId"]]) << "a dodge costs nothing";
            }
            EXPECT_GE(target["thp"], 0);
            hp[target["uId"]] = target["thp"];
        }
        EXPECT_GE(round["power"], 0);
        EXPECT_LE(round["power"], Battle::MOST_POWER);
        applyPieces(round["aad"]);
    }
    int loser = 3 - fight.winner();
    for (const auto& actor : fight.actors())
        if (actor["side"] == loser) {
            EXPECT_EQ(hp[actor["uId"]], 0) << "every unit of the losing side fell";
        }
}

// A mage of the ice arrow and the healing spell against a tough tree demon: power pays for skills, armour
// breaks for two of the demon's turns, and a heal lifts life.
TEST_F(BattleTest, SkillsSpendPowerBuffsRunOutAndHealsLiftLife) {
    auto fighters = side(heroState(1002, 10, {skill(2006, 1), skill(2008, 2)}), {5005}, 2.0, 10);
    Battle fight(1, 3, 1, fighters);
    fight.playOut(tables);

    int power = fighters[0].power;
    long long heroHp = fighters[0].hp;
    bool cast = false, healed = false, broken = false, mended = false;
    int brokenTurns = 0;
    for (const auto& round : fight.rounds()) {
        // These pieces come before the action and are read first, so a break that runs out at the
        // start of the demon's turn is already mended when that turn is counted below. Of its two
        // turns, one is therefore counted.
        for (const auto& piece : round["prd"])
            for (const auto& unit : piece["ets"])
                if (unit["uId"] == 2 && broken && unit["bl"].empty()) mended = true;
        if (!round.contains("rad")) continue;
        const auto& rad = round["rad"];
        if (rad["uId"] == 2) {
            if (broken && !mended) ++brokenTurns;
            for (const auto& target : rad["ets"])
                if (target["uId"] == 1) heroHp = target["thp"];
            continue;
        }
        // The ice arrow costs 3 power and the healing spell 2. A normal attack costs nothing and
        // adds 1, up to MOST_POWER.
        int cost = rad["av"] == 2006 ? 3 : rad["av"] == 2008 ? 2 : 0;
        EXPECT_EQ(round["power"], cost ? power - cost : std::min(power + 1, Battle::MOST_POWER)) << round;
        power = round["power"];
        cast = cast || cost > 0;
        if (rad["av"] == 2008) {
            EXPECT_EQ(rad["ets"][0]["uId"], 1) << "the healer heals itself";
            EXPECT_GT(rad["ets"][0]["thp"], heroHp);
            healed = true;
        }
        for (const auto& piece : round["aad"])
            for (const auto& unit : piece["ets"])
                if (unit["uId"] == 2 && unit["bl"] == nlohmann::json::array({8004})) broken = true;
        // Updated only after the comparison above, which needs the life from before the heal.
        heroHp = rad["ets"][0]["uId"] == 1 ? rad["ets"][0]["thp"].get<long long>() : heroHp;
    }
    EXPECT_TRUE(cast);
    EXPECT_TRUE(healed);
    EXPECT_TRUE(broken) << "the ice arrow broke the demon's armour";
    EXPECT_TRUE(mended) << "and the break wore off";
    EXPECT_EQ(brokenTurns, 1) << "two turns: the one it ran out at, and the one before";
}

TEST_F(BattleTest, ASteppedHeroCastsOnlyWhatIsQueuedOnceItsPowerAllows) {
    auto fighters = side(heroState(1001, 5, {skill(2001, 1), skill(2003, 2)}), {5005, 5005}, 1.5, 5);
    // The third argument is the mode: in mode 2 the hero waits for a queued skill, while in mode
    // 1, used above, it casts by itself.
    Battle fight(1, 9, 2, fighters);
    // Plays on from where the last call stopped and keeps the hero's own rounds, skipping the
    // monsters'. It returns fewer than asked if the battle is decided first.
    auto heroRounds = [&](int count) {
        std::vector<nlohmann::json> rounds;
        while (int(rounds.size()) < count && !fight.decided()) {
            auto round = fight.step(tables);
            if (round.contains("rad") && round["rad"]["uId"] == 1) rounds.push_back(round);
        }
        return rounds;
    };
    for (const auto& round : heroRounds(3)) EXPECT_EQ(round["rad"]["at"], 1) << "nothing queued, no skill";
    fight.queue(2003);  // costs four: the hero holds 1 + 3 after three blows
    auto next = heroRounds(1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]["rad"]["av"], 2003);
    EXPECT_EQ(fight.queued(), 0) << "a cast empties the queue";
    // With the queue empty again, the hero goes back to normal attacks.
    EXPECT_EQ(heroRounds(1)[0]["rad"]["at"], 1);
}
