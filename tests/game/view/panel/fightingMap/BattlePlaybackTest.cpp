#include <algorithm>

#include "BattleFixture.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/assets/LoadManager.h"
#include "game/view/panel/fightingMap/HpNumber.h"
#include "game/view/panel/fightingMap/SequencePanel.h"
#include "game/view/panel/fightingMap/TextSprite.h"
#include "platform/clip/Clip.h"
#include "platform/net/EventPump.h"

using namespace battle;

namespace {

class BattlePlaybackTest : public BattleFixture {
protected:
    // Compares whole lines, so `1 plays 1` does not count a line such as `1 plays 11`.
    int count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }
};

}  // namespace

// Each kind of round is followed by the hero striking unit 4 down to 7. The next round starts only once the one
// before has handed over, and the battle ends once, after the last round's hit: a round that hands over twice
// ends the battle before that hit, one that never does stalls it.
TEST_F(BattlePlaybackTest, EveryKindOfRoundHandsOverExactlyOnce) {
    struct Case {
        const char* what;
        Value round;
        int type = 6;
    } cases[] = {
        {"the hero's normal attack with a dash", round(1, 1, 0, 1, Value::list({target(5, 30)}))},
        {"a melee monster's dash", round(1, 1, 0, 4, Value::list({target(1, 80)}))},
        {"a ranged monster in place", round(1, 1, 0, 5, Value::list({target(1, 80)}))},
        {"a dashing skill", round(1, 2, 2001, 1, Value::list({target(5, 30), target(4, 40)}))},
        {"a skill on action 7", round(1, 2, 2002, 1, Value::list({target(5, 30)}))},
        {"a skill on action 8", round(1, 2, 2003, 1, Value::list({target(5, 30)}))},
        {"an unknown skill", round(1, 2, 2999, 1, Value::list({target(5, 30)}))},
        {"an action without targets", round(1, 1, 0, 1, Value::list())},
        {"a round without action", emptyRound(1)},
        {"a dodge", round(1, 1, 0, 1, Value::list({target(5, 50, 3)}))},
        {"a heal", round(1, 1, 0, 1, Value::list({target(5, 60)}))},
        {"an unknown actor", round(1, 1, 0, 6, Value::list({target(5, 30)}))},
        {"an unknown target", round(1, 1, 0, 1, Value::list({target(6, 30)}))},
        {"the last target killed by an after-effect in its reaction",
         round(1, 1, 0, 1, Value::list({target(5, 20)}), piece(5, 0))},
        {"a melee monster at the world boss", round(1, 1, 0, 4, Value::list({target(1, 80)})), 4},
    };
    for (const Case& c : cases) {
        // The log belongs to the fixture and lasts over all the cases; without this the counts
        // below would add up.
        log.clear();
        start(computed(Value::list({c.round, round(2, 1, 0, 1, Value::list({target(4, 7)}))}), 1, c.type));
        ASSERT_TRUE(panel()) << c.what;
        EXPECT_TRUE(until([&] { return panel()->waveOver(); })) << c.what << " stalls";
        EXPECT_EQ(hpOf(4), 7) << c.what << ": the battle ended before the last round's hit";
        // The hero's strike in round 2 gives one line. A first round with a normal attack by the
        // hero adds a second, even with no target or an unknown one; a skill, known or not, and
        // another unit's round add none.
        EXPECT_EQ(count("1 plays 1"), c.round["rad"]["uId"] == Value(1) && c.round["rad"]["at"] == Value(1) ? 2 : 1)
            << c.what;
        turn([] { FightingManager::inst().closeFighting(); });
        step(3000);
    }
}

TEST_F(BattlePlaybackTest, AHitTakesTheHpShowsTheReactionAndADeathLeavesTheTurnBar) {
    // With 0 hit points left, the unit still goes through its reaction and turns to its death only
    // when it settles, hence one line of each below.
    start(computed(Value::list({round(1, 1, 0, 1, Value::list({target(4, 0)}))})));
    step(300);
    shot("battle-loading");
    ASSERT_TRUE(until([&] { return panel()->waveOver(); }));
    shot("battle-end");
    EXPECT_EQ(hpOf(4), 0);
    EXPECT_EQ(count("4 plays 2"), 1) << "the hit reaction";
    EXPECT_EQ(count("4 plays 3"), 1) << "then the death";
    // The forecast is the queue behind the units on the bar: a 4 left there would slide in on a
    // later turn.
    const auto& forecast = panel()->sequencePanel()->forecast();
    EXPECT_EQ(std::count(forecast.begin(), forecast.end(), 4), 0);
}

// A hit's number and the dodge are whole in the very frame the hit lands: their pictures come with the battle.
// Fetched only at the first hit, they would show a frame or more after it.
TEST_F(BattlePlaybackTest, AHitsNumberIsWholeInTheFrameOfTheHit) {
    // Unit 4 is hit and unit 5 dodges in the same round, which gives the two floating sprites
    // expected below.
    start(computed(Value::list({round(1, 1, 0, 1, Value::list({target(4, 7), target(5, 50, 3)}))})));
    std::vector<std::string> pictures = HpNumber::pictures();
    pictures.push_back(TextSprite::picture(TextSprite::DODGE));
    auto fetched = [&] {
        return std::all_of(pictures.begin(), pictures.end(), [](const std::string& path) {
            Ref<MyLoader> loader = Assets::loadManager().loaderFor(Assets::validatePath(path));
            // No loader at all means that the picture was not asked for, which counts as not
            // fetched.
            return loader && loader->isComplete();
        });
    };
    // Waits before `until` plays on to the hit, so the hit itself cannot be what asked for the
    // pictures.
    ASSERT_TRUE(EventPump::runUntil(fetched, patienceMs)) << "the battle did not fetch the pictures of its numbers";
    std::vector<Ref<FloatUp>> shown;
    ASSERT_TRUE(until([&] {
        // The search runs before each step, so the sprites are gathered on the first frame that
        // has any, and the clock stops there. Earlier frames add nothing, so none is collected
        // twice.
        for (int i = 0; i < panel()->numChildren(); ++i)
            if (auto number = panel()->childAt(i).as<FloatUp>()) shown.push_back(number);
        return !shown.empty();
    }));
    ASSERT_EQ(shown.size(), 2u) << "the hit's number and the dodge";
    for (const Ref<FloatUp>& number : shown)
        for (int i = 0; i < number->numChildren(); ++i)
            EXPECT_TRUE(number->childAt(i).as<IconLoader>()->content().pixels()) << "picture " << i << " missing";
}

TEST_F(BattlePlaybackTest, EffectPiecesComeThreeHundredMillisecondsApartAndSetTheBuffs) {
    // The buff list of a piece replaces the one before it: 8001, then both, then 8002 alone, which
    // drops 8001.
    Value pieces = Value::list({piece(4, 45, Value::list({8001}))[0], piece(4, 40, Value::list({8001, 8002}))[0],
                                piece(4, 40, Value::list({8002}))[0]});
    start(computed(Value::list({Value{{"roundId", 1}, {"prd", pieces}}}), 1, 6));
    ASSERT_TRUE(until([&] { return hpOf(4) == 45; }));
    auto unit = panel()->getRoleByUid(4);
    EXPECT_EQ(unit->buffIdDic.size(), 1u);
    step(300);
    EXPECT_EQ(hpOf(4), 40);
    EXPECT_EQ(unit->buffIdDic.size(), 2u);
    step(300);
    EXPECT_EQ(unit->buffIdDic.size(), 1u);
    EXPECT_EQ(unit->buffIdDic.count(8002), 1u);
}

TEST_F(BattlePlaybackTest, ADelayedStepIsDroppedAtANewWave) {
    Value pieces = Value::list({piece(4, 45)[0], piece(4, 40)[0], piece(4, 35)[0], piece(4, 30)[0]});
    Value wave = computed(Value::list({Value{{"roundId", 1}, {"prd", pieces}}}), 1, 6);
    start(wave);
    ASSERT_TRUE(until([&] { return hpOf(4) == 45; }));
    Value next = computed(Value::list(), 1, 6);
    // Puts the new wave on the open screen without closing the battle, so the later pieces of the
    // old wave are still pending.
    turn([&] { panel()->setFight(FightingReply::parse(next)); });
    // The three pieces left were due 300, 600 and 900 ms after the first, so 2000 ms outlasts
    // them. The new wave's units start at 50.
    step(2000);
    EXPECT_EQ(hpOf(4), 50) << "a piece of the earlier wave reached the new one";
}

TEST_F(BattlePlaybackTest, TheSpeedToggleKeepsItsChoiceAndAStepedBattleForcesNormal) {
    start(computed(Value::list()));
    auto speedMc = panel()->skin()->part<Clip>("speedMc");
    // Frame 2 of the switch goes with speed 1, frame 1 with speed 0.
    EXPECT_EQ(speedMc->currentFrame(), 2);
    // The tap finds the switch by its place on the stage, so moving it in the skin means changing
    // these numbers.
    tap(588, 144);
    EXPECT_EQ(FightingManager::inst().fightingSpeed, 0);
    EXPECT_EQ(speedMc->currentFrame(), 1);
    turn([] { FightingManager::inst().closeFighting(); });
    start(computed(Value::list()));
    EXPECT_EQ(FightingManager::inst().fightingSpeed, 0) << "the next computed battle stays fast";
    turn([] { FightingManager::inst().closeFighting(); });
    // Starts while the speed is still 0 from the battles before, so the 1 below has to come from
    // the stepped battle itself.
    start(Value{{"battleType", 2}, {"type", 4}, {"bpd", Value{{"bId", 9}, {"bhl", actors()}}}});
    EXPECT_EQ(FightingManager::inst().fightingSpeed, 1);
    EXPECT_FALSE(panel()->skin()->part<Clip>("speedMc")->visible());
}
