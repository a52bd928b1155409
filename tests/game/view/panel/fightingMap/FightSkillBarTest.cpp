/*
 * Drives the battle screen's skill bar against the scripted gateway and checks its slots, power
 * pips, grey pictures and the glow of a queued skill. A battle test calls fight(), then taps slots
 * through the stage or sets a unit's power on the panel. The outcome is read back from the bar,
 * from the skin's parts and from the commands the gateway received. The gateway's answer to a tap
 * has to be set before the tap, or the request stays silent.
 */
#include "FightFixture.h"
#include "game/assets/IconLoader.h"
#include "game/data/Fighting/CommonEffectLoadVo.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/manager/GuideManager.h"
#include "game/manager/SkillManager.h"
#include "game/view/guide/FightingGuidePanel.h"
#include "game/view/panel/fightingMap/FightSkillBar.h"
#include "game/view/panel/fightingMap/FtRoleLoadManger.h"
#include "game/view/panel/fightingMap/PreinstallEffectPlay.h"

namespace {
// The icon is the skill's own id, so the picture to expect follows from it: 2001 gives
// assets/icon/skill/2001.png. A shade left at 0 means no effect to load.
Value skill(int id, int type, int power, int castShade = 0, int effectShade = 0) {
    return Value::object({{"cfgSkillId", id},
                          {"skillType", type},
                          {"power", power},
                          {"icon", id},
                          {"castShade1", castShade},
                          {"effectShade", effectShade}});
}
}  // namespace

/// The hero's four preset skills: 2001 (power 2), a passive one, 2002 (power 4) and 2004 (power 0).
class FightSkillBarTest : public FightFixture {
protected:
    FightSkillBarTest() {
        tables({{"cfg_skill", Value::list({skill(2001, 1, 2, 7101, 7001), skill(2003, 2, 0), skill(2002, 1, 4, 7102),
                                           skill(2004, 1, 0)})}});
        SkillManager::inst().skillIdArr = {2001, 2003, 2002, 2004};
        HeroDataNew::inst().enterLevel(30);
        // This reply has no "brd" and so names no winner, which leaves a stepped battle open while
        // a test works on the bar.
        answer("BATTLE_DATA", TestGateway::ok(Value::object({{"brl", Value::list()}})));
        answer("BATLLE_ACTION", TestGateway::ok(Value::object()));
    }

    // Dereferences the current battle's panel unchecked, so it may be called only between fight()
    // and closeFighting().
    FightSkillBar& bar() const { return *panel()->skillBar(); }
    Ref<Clip> part(const std::string& name) const { return panel()->skin()->part<Clip>(name); }
    // Touches a point inside the slot, turned into stage coordinates, then plays six steps of 50
    // ms so that the command and its reply can pass before the caller looks.
    void tapSlot(int n) {
        Point at = part("skillBtn_" + std::to_string(n))->localToGlobal({70, 70});
        stage->touchBegin(0, at);
        stage->touchEnd(0, at);
        play(300);
    }
    int lit() const {
        int count = 0;
        for (int i = 1; i <= FightSkillBar::PIPS; ++i)
            count += part("power_" + std::to_string(i))->part<DisplayObject>("fire")->visible();
        return count;
    }
    // Counts over the whole test so far, so a repeated tap that sends nothing leaves the number as
    // it was.
    long operations() {
        long count = 0;
        for (const auto& name : sent()) count += name == "BATTLE_OPERATION";
        return count;
    }
};

TEST_F(FightSkillBarTest, ActiveSkillsFillTheSlotsInTheirOrderAndBringTheirEffectsToLoad) {
    auto screen = make<FightingPanel>();
    FightSkillBar& built = *screen->skillBar();
    EXPECT_EQ(built.slotPicture(2001)->url(), "assets/icon/skill/2001.png");
    EXPECT_EQ(built.slotPicture(2001)->parent()->name(), "skillBtn_1");
    EXPECT_EQ(built.slotPicture(2002)->parent()->name(), "skillBtn_2");
    EXPECT_EQ(built.slotPicture(2004)->parent()->name(), "skillBtn_3");
    EXPECT_EQ(built.slotPicture(2003), Ref<IconLoader>()) << "a passive skill takes no slot";
    EXPECT_TRUE(screen->skin()->part<Clip>("skillBtnF")->visible()) << "the fourth slot opens at level 40";
    // The list follows the slots: 2001 brings its cast shade and then its effect shade, 2002 just
    // a cast shade, and 2004, with zeros for both, nothing.
    std::vector<std::string> loads;
    for (const auto& e : FtRoleLoadManger::inst().loadList) loads.push_back(e->url + "/" + e->name);
    EXPECT_EQ(loads, (std::vector<std::string>{"skillEffect/7101", "effectShade/7001", "skillEffect/7102"}));

    HeroDataNew::inst().enterLevel(40);
    EXPECT_FALSE(make<FightingPanel>()->skin()->part<Clip>("skillBtnF")->visible());
}

TEST_F(FightSkillBarTest, ThePipsShowThePlayersOwnPowerOnly) {
    fight(stepped(9, 3));
    EXPECT_EQ(lit(), 3);
    // From 3 the power falls to 0, rises to 6 and falls to 2, so pips have to go out as well as
    // light up.
    for (int power : {0, 6, 2}) {
        panel()->setPower(1, power);
        EXPECT_EQ(lit(), power);
    }
    panel()->setPower(2, 5);
    EXPECT_EQ(lit(), 2) << "another unit's power lights nothing";
    // The power is still 2: short of the 4 that 2002 costs, and exactly the 2 that 2001 costs,
    // which is enough.
    EXPECT_TRUE(FightSkillBar::greyed(*bar().slotPicture(2002)));
    EXPECT_FALSE(FightSkillBar::greyed(*bar().slotPicture(2001)));
}

TEST_F(FightSkillBarTest, AComputedBattleTakesNoSkill) {
    fight(computed(9));
    tapSlot(1);
    EXPECT_EQ(operations(), 0);
}

TEST_F(FightSkillBarTest, AQueuedSkillShowsGreyUntilThePowerReachesItThenGlows) {
    runFrames();
    answer("BATTLE_OPERATION", TestGateway::ok(Value::object({{"selectSkillId", 2002}})));
    // Power 1 is below the cost of 2001 and of 2002, so whichever is queued starts grey.
    fight(stepped(9, 1));
    tapSlot(2);
    ASSERT_EQ(operations(), 1);
    Value args = argsOf("BATTLE_OPERATION");
    EXPECT_EQ(args["battleId"], Value(9));
    EXPECT_EQ(args["battleType"], Value(2));
    EXPECT_EQ(args["battleActionType"], Value(2));
    EXPECT_EQ(args["battleSkillId"], Value(2002));
    const Ref<IconLoader>& queued = bar().queued();
    EXPECT_EQ(queued->id, 2002);
    EXPECT_EQ(queued->url(), "assets/icon/skill/2002.png");
    EXPECT_TRUE(FightSkillBar::greyed(*queued));
    EXPECT_EQ(bar().readyEffect(), Ref<PreinstallEffectPlay>());

    tapSlot(2);
    EXPECT_EQ(operations(), 1) << "the skill already queued is not asked again";

    // Held so that the checks after the last power change can tell a recoloured picture from a
    // newly made one.
    Ref<IconLoader> slot = bar().slotPicture(2002);
    panel()->setPower(1, 2);
    EXPECT_FALSE(FightSkillBar::greyed(*bar().slotPicture(2001))) << "another skill is reached";
    EXPECT_TRUE(FightSkillBar::greyed(*queued)) << "the queued one is not";
    // Power 3 is still short of 4, so the picture is greyed over again; a second filter on it
    // would darken it further.
    panel()->setPower(1, 3);
    EXPECT_EQ(slot->filters().size(), 1u) << "a picture is greyed once";
    play(300);
    shot("battle-skill-bar-grey");

    panel()->setPower(1, 4);
    EXPECT_FALSE(FightSkillBar::greyed(*slot));
    EXPECT_FALSE(FightSkillBar::greyed(*queued));
    EXPECT_EQ(queued->id, 2002) << "recolouring keeps the queued skill";
    EXPECT_EQ(bar().slotPicture(2002), slot);
    EXPECT_EQ(slot->url(), "assets/icon/skill/2002.png");
    ASSERT_TRUE(bar().readyEffect());
    EXPECT_EQ(bar().readyEffect()->y(), FightSkillBar::READY_Y);
    play(1000);
    shot("battle-skill-bar");

    turn([&] { panel()->clearPreinstallSkill(); });
    turn([&] { panel()->removePreinstallEffect(); });
    EXPECT_EQ(queued->id, 0);
    EXPECT_EQ(bar().readyEffect(), Ref<PreinstallEffectPlay>());
}

TEST_F(FightSkillBarTest, AnAffordableSkillGlowsAsSoonAsItIsQueued) {
    answer("BATTLE_OPERATION", TestGateway::ok(Value::object({{"selectSkillId", 2001}})));
    // Power 5 already covers the cost of 2, so the glow must come with the queueing, without a
    // later change of power.
    fight(stepped(9, 5));
    tapSlot(1);
    EXPECT_FALSE(FightSkillBar::greyed(*bar().queued()));
    EXPECT_TRUE(bar().readyEffect());
}

// A guide stop shows the card of the guide's step in place of the next step, as long as tapping that card steps
// the battle on; under a step whose card would not, the step goes out.
TEST_F(FightSkillBarTest, AGuideStopWaitsOnlyForACardThatStepsTheBattleOn) {
    auto steps = [&] {
        long count = 0;
        for (const auto& name : sent()) count += name == "BATLLE_ACTION";
        return count;
    };
    auto card = [&]() -> Ref<FightingGuidePanel> {
        for (const auto& child : main->children())
            if (auto found = child.as<FightingGuidePanel>(); found && found->parent()) return found;
        return {};
    };
    for (auto [step, waits] : {std::pair{79, true}, std::pair{16, false}}) {
        SCOPED_TRACE(step);
        GuideManager::inst().currentGuideId_In = step;
        fight(stepped(13));
        FightingManager::inst().isStopFighting = true;
        // The gateway's record runs on through both rounds, so the steps are compared with the
        // count at this point.
        const long before = steps();
        // Half a second past the first step's delay, so a step that was going to be sent has been
        // sent.
        play(FightingPanel::FIRST_STEP_MS + 500);
        EXPECT_EQ(steps() - before, waits ? 0 : 1);
        EXPECT_EQ(bool(card()), waits);
        EXPECT_FALSE(FightingManager::inst().isStopFighting);
        // The battle and the card both go, or the second round would find the first one's card.
        turn([&] {
            FightingManager::inst().closeFighting();
            main->closeFightingGuide();
        });
    }
}
